// The arithmetic of the selection frame: its inner box and scale, where its eight handles sit,
// and the bounds that a drag of its body or of a handle gives it inside its limits.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qn
{

// The frame's bounds exceed the box spanned by its points by handleMargin + pointMargin on
// every side; offsets recorded against the inner box, scaled and added to the origin, give
// the points' positions after a move or resize.
class SelectionGeometry
{
public:
    // The eight handles, in the order the frame creates them.
    enum Handle
    {
        topLeft,
        top,
        topRight,
        right,
        bottomRight,
        bottom,
        bottomLeft,
        left,
        handleCount
    };

    // The edges of the frame that a handle drags.
    struct Edges
    {
        bool left = false;
        bool right = false;
        bool top = false;
        bool bottom = false;
    };

    SelectionGeometry (int handleSize, int handleBoxSize, int pointMargin) noexcept;

    int getHandleSize() const noexcept { return handleSize; }
    int getHandleBoxSize() const noexcept { return handleBoxSize; }
    int getHandleMargin() const noexcept { return handleMargin; }
    // Distance from the bounds to the inner box on every side.
    int getOutset() const noexcept { return handleMargin + pointMargin; }
    // The smallest width and height of a frame: an empty inner box.
    int getMinimumSize() const noexcept { return 2 * getOutset(); }

    juce::Point<int> origin (juce::Rectangle<int> bounds) const noexcept;
    juce::Point<int> innerSize (juce::Rectangle<int> bounds) const noexcept;
    // Inner size over the reference's, per axis; 1 on an axis whose reference inner size is 0.
    juce::Point<float> scale (juce::Rectangle<int> bounds,
                              juce::Rectangle<int> reference) const noexcept;
    // trunc (offset * scale + origin): where a recorded point lies now.
    static int mapOffset (int offset, float scale, int origin) noexcept;

    static Edges edgesOf (Handle handle) noexcept;
    // A handle's bounds inside a frame of the given size.
    juce::Rectangle<int> handleBounds (Handle handle, int frameWidth,
                                       int frameHeight) const noexcept;

    // The body dragged by (dx, dy) from where it was pressed, kept inside the limits: only
    // vertically with Alt, only horizontally with Alt and Shift. The size stays.
    juce::Rectangle<int> moveBody (juce::Rectangle<int> pressBounds, juce::Rectangle<int> current,
                                   int dx, int dy, juce::Rectangle<int> limits, bool alt,
                                   bool shift) const noexcept;
    // A handle dragged by (dx, dy): its edges follow, the frame keeps its minimum size and
    // stays inside the limits; with Alt the frame scales about the pressed frame's centre.
    juce::Rectangle<int> resize (Handle handle, juce::Rectangle<int> pressBounds,
                                 juce::Rectangle<int> current, int dx, int dy,
                                 juce::Rectangle<int> limits, bool alt) const noexcept;

private:
    struct Span
    {
        int start;
        int size;
    };

    // One axis of a resize, before the Alt scaling.
    Span resizeAxis (bool movesStart, bool movesEnd, int pressStart, int pressSize, int currentEnd,
                     int delta, int limitStart, int limitSize) const noexcept;
    // One axis of the Alt scaling about the centre of the pressed span.
    Span scaleAxis (bool moves, Span span, int pressStart, int pressSize, int limitStart,
                    int limitSize) const noexcept;

    int handleSize;
    int handleBoxSize;
    int handleMargin;
    int pointMargin;
};

} // namespace qn
