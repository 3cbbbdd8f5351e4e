/*
 * Computes the frame's bounds during drags and the mapping from recorded offsets to points,
 * without keeping any drag state. Callers pass the bounds at the press, the current bounds and the
 * total offset since the press, so a result does not accumulate rounding from earlier events. A
 * resize is split into two independent axes: resizeAxis moves the dragged edge, then scaleAxis
 * mirrors the change about the pressed centre when Alt is held. The origin and scale of the
 * resulting bounds feed mapOffset.
 */
#include "ui/waveedit/SelectionGeometry.h"

#include <algorithm>

namespace qn
{

// A box of 9 gives a handle margin of 4; with a point margin of 2 the outset is 6 and the minimum
// size 12. The examples below use these numbers.
SelectionGeometry::SelectionGeometry (int handle, int handleBox, int margin) noexcept
    : handleSize (handle)
    , handleBoxSize (handleBox)
    , handleMargin ((handleBox - 1) / 2)
    , pointMargin (margin)
{
}

juce::Point<int> SelectionGeometry::origin (juce::Rectangle<int> bounds) const noexcept
{
    // Bounds at (10, 20) have their origin at (16, 26).
    return bounds.getPosition() + juce::Point<int> (getOutset(), getOutset());
}

juce::Point<int> SelectionGeometry::innerSize (juce::Rectangle<int> bounds) const noexcept
{
    // A frame of 112 by 62 has an inner size of 100 by 50. Bounds smaller than the minimum give
    // negative values, which scale treats like 0 in a reference.
    return {bounds.getWidth() - getMinimumSize(), bounds.getHeight() - getMinimumSize()};
}

juce::Point<float> SelectionGeometry::scale (juce::Rectangle<int> bounds,
                                             juce::Rectangle<int> reference) const noexcept
{
    const auto inner = innerSize (bounds);
    const auto referenceInner = innerSize (reference);
    // A reference without an inner extent (all points on one line, or no reference yet)
    // leaves that axis unscaled.
    return {referenceInner.x > 0 ? (float) inner.x / (float) referenceInner.x : 1.0f,
            referenceInner.y > 0 ? (float) inner.y / (float) referenceInner.y : 1.0f};
}

int SelectionGeometry::mapOffset (int offset, float scale, int origin) noexcept
{
    // An offset of 40 at scale 1.5 from origin 16 lands on 76. The cast truncates toward zero
    // after the origin is added, not before.
    return (int) ((float) offset * scale + (float) origin);
}

SelectionGeometry::Edges SelectionGeometry::edgesOf (Handle handle) noexcept
{
    // The flags are left, right, top, bottom. Opposite edges are never set together, which lets
    // resizeAxis test the start before the end.
    switch (handle)
    {
        case topLeft:
            return {true, false, true, false};
        case top:
            return {false, false, true, false};
        case topRight:
            return {false, true, true, false};
        case right:
            return {false, true, false, false};
        case bottomRight:
            return {false, true, false, true};
        case bottom:
            return {false, false, false, true};
        case bottomLeft:
            return {true, false, false, true};
        case left:
            return {true, false, false, false};
        case handleCount:
            break;
    }
    // No edges: without Alt, resize then returns the pressed bounds.
    return {};
}

juce::Rectangle<int> SelectionGeometry::handleBounds (Handle handle, int w, int h) const noexcept
{
    // In a frame 112 wide the middle handle starts at 52 and the far one at 103, so the outer
    // handles end flush with the bounds.
    const int middleX = w / 2 - handleMargin;
    const int middleY = h / 2 - handleMargin;
    const int farX = w - handleBoxSize;
    const int farY = h - handleBoxSize;
    juce::Point<int> at;
    switch (handle)
    {
        case topLeft:
            at = {0, 0};
            break;
        case top:
            at = {middleX, 0};
            break;
        case topRight:
            at = {farX, 0};
            break;
        case right:
            at = {farX, middleY};
            break;
        case bottomRight:
            at = {farX, farY};
            break;
        case bottom:
            at = {middleX, farY};
            break;
        case bottomLeft:
            at = {0, farY};
            break;
        case left:
            at = {0, middleY};
            break;
        case handleCount:
            break;
    }
    return {at.x, at.y, handleBoxSize, handleBoxSize};
}

juce::Rectangle<int> SelectionGeometry::moveBody (juce::Rectangle<int> press,
                                                  juce::Rectangle<int> current, int dx, int dy,
                                                  juce::Rectangle<int> limits, bool alt,
                                                  bool shift) const noexcept
{
    // The inner max keeps the upper bound from falling below the lower one, which std::clamp
    // requires. A frame wider than the limits therefore sits at their start; one 50 wide in limits
    // 0..200 may start at 0..150.
    const int x = std::clamp (press.getX() + dx, limits.getX(),
                              std::max (limits.getX(), limits.getRight() - press.getWidth()));
    const int y = std::clamp (press.getY() + dy, limits.getY(),
                              std::max (limits.getY(), limits.getBottom() - press.getHeight()));
    // Shift matters only together with Alt. The held axis takes the current coordinate, not the
    // pressed one, so pressing Alt during a drag does not throw the frame back.
    const bool horizontal = !alt || shift;
    const bool vertical = !alt || !shift;
    return {horizontal ? x : current.getX(), vertical ? y : current.getY(), press.getWidth(),
            press.getHeight()};
}

SelectionGeometry::Span SelectionGeometry::resizeAxis (bool movesStart, bool movesEnd,
                                                       int pressStart, int pressSize,
                                                       int currentEnd, int delta, int limitStart,
                                                       int limitSize) const noexcept
{
    const int minimum = getMinimumSize();
    if (movesStart)
    {
        // The start edge stops this far before the pressed end edge.
        const int maxStart = pressStart + pressSize - 2 * pointMargin - 4 * handleMargin;
        const int start = std::min (pressStart + delta, maxStart);
        // At the limit the size comes from the current end edge, so that edge stays put while the
        // start rests on the limit.
        if (start < limitStart)
            return {limitStart, currentEnd - limitStart};
        // A span at 100 of size 50 dragged by 10 becomes 110 with size 40; the end stays at 150.
        return {start, std::max (pressSize - delta, minimum)};
    }
    if (movesEnd)
    {
        const int size = std::max (pressSize + delta, minimum);
        // The limit is applied after the minimum and so wins. With limits 0..200, a span at 100 of
        // size 50 dragged by 80 would be 130 but is cut to 100.
        return {pressStart, std::min (size, limitStart + limitSize - pressStart)};
    }
    return {pressStart, pressSize};
}

SelectionGeometry::Span SelectionGeometry::scaleAxis (bool moves, Span span, int pressStart,
                                                      int pressSize, int limitStart,
                                                      int limitSize) const noexcept
{
    // Doubles the change in size, because both edges move: 50 stretched to 60 becomes 70. An axis
    // the handle does not drag still has its pressed size, and 2 * 50 - 50 leaves it at 50.
    span.size = std::max (2 * span.size - pressSize, getMinimumSize());
    if (!moves)
        return span;

    const int centre = pressStart + pressSize / 2;
    const int limitEnd = limitStart + limitSize;
    // For a press at 100 of size 50 the centre is 125, so size 70 starts at 90 and ends at 160.
    span.start = centre - span.size / 2;
    if (span.start < limitStart || span.start > limitEnd)
    {
        span.start = span.start < limitStart ? limitStart : limitEnd;
        // Clipping one edge shortens the other side equally to keep the centre: with a limit
        // starting at 95, the span 90..160 becomes 95..155.
        span.size = 2 * (centre - span.start);
    }
    const int end = span.start + span.size;
    // Checked with the start already clipped. With a limit ending at 155, the span 90..160 gets
    // size 60 and starts at 95.
    if (end < limitStart || end > limitEnd)
    {
        const int clipped = end < limitStart ? limitStart : limitEnd;
        span.size = 2 * (clipped - centre);
        span.start = clipped - span.size;
    }
    return span;
}

juce::Rectangle<int> SelectionGeometry::resize (Handle handle, juce::Rectangle<int> press,
                                                juce::Rectangle<int> current, int dx, int dy,
                                                juce::Rectangle<int> limits,
                                                bool alt) const noexcept
{
    // A side handle sets edges on one axis only; the other axis passes through with its pressed
    // start and size.
    const Edges edges = edgesOf (handle);
    Span h = resizeAxis (edges.left, edges.right, press.getX(), press.getWidth(),
                         current.getRight(), dx, limits.getX(), limits.getWidth());
    Span v = resizeAxis (edges.top, edges.bottom, press.getY(), press.getHeight(),
                         current.getBottom(), dy, limits.getY(), limits.getHeight());
    // Scaling works on the result of resizeAxis, so it has to come second.
    if (alt)
    {
        h = scaleAxis (edges.left || edges.right, h, press.getX(), press.getWidth(), limits.getX(),
                       limits.getWidth());
        v = scaleAxis (edges.top || edges.bottom, v, press.getY(), press.getHeight(), limits.getY(),
                       limits.getHeight());
    }
    return {h.start, v.start, h.size, v.size};
}

} // namespace qn
