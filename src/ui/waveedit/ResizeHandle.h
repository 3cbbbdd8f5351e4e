// One of the eight handles of a selection frame: dragging it moves one or two of the frame's
// edges, or with Alt scales the frame about its centre.
#pragma once

#include "ui/waveedit/SelectionGeometry.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace qn
{

class Selection;

// A child of its frame; hidden from a press until the release. Message thread only.
class ResizeHandle : public juce::Component
{
public:
    ResizeHandle (Selection& frame, SelectionGeometry::Handle handle);

    SelectionGeometry::Handle getHandle() const noexcept { return handle; }
    bool isHovered() const noexcept { return hovered; }

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;

private:
    Selection& selection;
    const SelectionGeometry::Handle handle;
    juce::Rectangle<int> pressBounds;
    juce::Colour colour = juce::Colours::white;
    bool hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ResizeHandle)
};

} // namespace qn
