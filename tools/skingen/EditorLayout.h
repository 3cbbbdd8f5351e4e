// The places of the controls that the face and the panel draw wells and captions under, read
// from the rows of the editor's own layout.
#pragma once

#include "product/AudioEditorLayout.h"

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

constexpr Spot spotOf (const editorLayout::Bounds& bounds)
{
    return {bounds.x, bounds.y, bounds.width, bounds.height};
}

constexpr Spot spotOf (editorLayout::Part part, int n = 0)
{
    return spotOf (editorLayout::row (part, n).bounds);
}

// The background and the panels are the window's size.
constexpr int windowWidth = skinLayout (skinBackground).width;
constexpr int windowHeight = skinLayout (skinBackground).height();

// Main face. The knob draws its square frame inside itself; its value label lies inside it too.
constexpr Spot knob = spotOf (editorLayout::Part::mixKnob);
constexpr Spot knobFrame{knob.x + FilmStrip::knobFrameX, knob.y, skinLayout (skinKnobStrip).width,
                         skinLayout (skinKnobStrip).frameHeight};
constexpr Spot knobValueLabel = []
{
    const auto label = editorLayout::row (editorLayout::Part::mixKnob).valueLabel;
    return Spot{knob.x + label.x, knob.y + label.y, label.width, label.height};
}();
constexpr Spot waveView = spotOf (editorLayout::Part::waveView);
constexpr int waveViewValueMargin = WaveGeometry::valueMargin;
constexpr Spot tipView = spotOf (editorLayout::Part::tipView);

constexpr Spot waveButton (int n)
{
    return spotOf (editorLayout::Part::waveButton, n);
}

// Advanced panel.
constexpr Spot syncMenu = spotOf (editorLayout::Part::syncMenu);
constexpr Spot midiInMenu = spotOf (editorLayout::Part::midiInMenu);
constexpr Spot octaveMenu = spotOf (editorLayout::Part::midiInOctaveMenu);
constexpr Spot advancedTipView = spotOf (editorLayout::Part::advancedTipView);
// The "Check for updates" link: its width follows its text.
constexpr Spot updateLink{spotOf (editorLayout::Part::updateLink).x,
                          spotOf (editorLayout::Part::updateLink).y, 120,
                          spotOf (editorLayout::Part::updateLink).height};

} // namespace qn::skingen::layout
