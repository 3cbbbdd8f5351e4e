/*
 * Passes the mouse events of one handle on to its selection frame. A press stores the frame's
 * bounds, each drag asks the geometry for new bounds from that stored state, and the release goes
 * to the frame, which brings the pointer and handles back and decides whether the click ends the
 * selection.
 */
#include "ui/waveedit/ResizeHandle.h"

#include "ui/waveedit/Selection.h"

namespace qn
{

ResizeHandle::ResizeHandle (Selection& frame, SelectionGeometry::Handle which)
    : selection (frame)
    , handle (which)
{
    const int box = selection.getGeometry().getHandleBoxSize();
    setSize (box, box);
}

void ResizeHandle::mouseEnter (const juce::MouseEvent&)
{
    selection.postStatus (selection.getResizeHelp());
    hovered = true;
    repaint();
}

void ResizeHandle::mouseExit (const juce::MouseEvent&)
{
    selection.postStatus ({});
    hovered = false;
    repaint();
}

void ResizeHandle::mouseDown (const juce::MouseEvent&)
{
    // Above its sibling handles, without taking the keyboard focus.
    toFront (false);
    selection.beginPress();
    pressBounds = selection.getBounds();
}

void ResizeHandle::mouseDrag (const juce::MouseEvent& event)
{
    // The offset counts from the press, so it is applied to pressBounds; adding it to the current
    // bounds would count earlier movement again.
    const auto offset = event.getOffsetFromDragStart();
    selection.setBounds (selection.getGeometry().resize (handle, pressBounds, selection.getBounds(),
                                                         offset.x, offset.y, selection.getLimits(),
                                                         event.mods.isAltDown()));
}

void ResizeHandle::mouseUp (const juce::MouseEvent& event)
{
    selection.pressReleased (event);
}

void ResizeHandle::paint (juce::Graphics& g)
{
    const auto& geometry = selection.getGeometry();
    const int box = geometry.getHandleBoxSize();
    const int size = geometry.getHandleSize();
    // Hovering fills the whole box; otherwise the square is centred, so a size of 5 in a box of 9
    // is inset by 2.
    const auto square =
        hovered ? juce::Rectangle<float> (0.0f, 0.0f, (float) box, (float) box)
                : juce::Rectangle<float> ((float) ((box - size) / 2), (float) ((box - size) / 2),
                                          (float) size, (float) size);
    g.setColour (colour);
    g.fillRect (square);
    g.setColour (juce::Colours::black);
    g.drawRect (square, 1.0f);
}

} // namespace qn
