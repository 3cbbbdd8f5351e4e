// Where the product editor places the controls that the face and the panel draw wells and
// captions under, taken from the editor's own layout, with the sizes the controls have.
#pragma once

#include "product/AudioEditorLayout.h"
#include "ui/waveedit/WaveGeometry.h"

#include <juce_graphics/juce_graphics.h>

namespace qn::skingen::layout
{

struct Spot
{
    int x, y, width, height;

    juce::Rectangle<float> area() const
    {
        return {(float) x, (float) y, (float) width, (float) height};
    }
};

constexpr Spot spotOf (const int (&bounds)[4])
{
    return {bounds[0], bounds[1], bounds[2], bounds[3]};
}

constexpr Spot spotAt (editorLayout::Position at, int width, int height)
{
    return {at.x, at.y, width, height};
}

constexpr int windowWidth = 600;
constexpr int windowHeight = 308;

// Main face. The knob lands 9 pixels left and 2 up of where it is asked for, and draws its
// 165-pixel frame 6 pixels right of its own origin; its value label lies inside it.
constexpr Spot knobFrame{editorLayout::mixKnobAsked.x - 9 + 6, editorLayout::mixKnobAsked.y - 2,
                         165, 165};
constexpr Spot knobValueLabel{editorLayout::mixKnobAsked.x - 9 + editorLayout::mixValueLabel[0],
                              editorLayout::mixKnobAsked.y - 2 + editorLayout::mixValueLabel[1],
                              editorLayout::mixValueLabel[2], editorLayout::mixValueLabel[3]};
constexpr Spot waveView =
    spotAt (editorLayout::waveViewAt, WaveGeometry::width, WaveGeometry::height);
constexpr int waveViewValueMargin = WaveGeometry::valueMargin;
constexpr Spot tipView = spotOf (editorLayout::tipViewBounds);

constexpr Spot waveButton (int n)
{
    return spotAt (editorLayout::waveButtonAt (n), 47, 39);
}

// Advanced panel.
constexpr Spot syncMenu = spotAt (editorLayout::syncMenuAt, 84, 15);
constexpr Spot midiInMenu = spotAt (editorLayout::midiInMenuAt, 84, 15);
constexpr Spot octaveMenu = spotAt (editorLayout::midiInOctaveMenuAt, 84, 15);
constexpr Spot advancedTipView = spotOf (editorLayout::advancedTipViewBounds);
// The "Check for updates" link: its width follows its text.
constexpr Spot updateLink{editorLayout::updateLinkBounds[0], editorLayout::updateLinkBounds[1], 120,
                          editorLayout::updateLinkBounds[3]};

} // namespace qn::skingen::layout
