// The selection frame's arithmetic: inner box and scale, handle places, moving the body and
// resizing by a handle inside the limits.
#include "ui/waveedit/SelectionGeometry.h"

#include <gtest/gtest.h>

namespace
{

using qn::SelectionGeometry;
using Rect = juce::Rectangle<int>;

const SelectionGeometry geometry (7, 9, 8);
const Rect limits (-12, -1, 398, 160);

TEST (SelectionGeometry, TheInnerBoxLiesTwelvePixelsInsideTheBounds)
{
    const Rect frame (100, 50, 124, 64);
    EXPECT_EQ (geometry.getHandleMargin(), 4);
    EXPECT_EQ (geometry.getOutset(), 12);
    EXPECT_EQ (geometry.getMinimumSize(), 24);
    EXPECT_EQ (geometry.origin (frame), juce::Point<int> (112, 62));
    EXPECT_EQ (geometry.innerSize (frame), juce::Point<int> (100, 40));
    EXPECT_EQ (geometry.scale (frame, frame), juce::Point<float> (1.0f, 1.0f));
    EXPECT_EQ (geometry.scale (frame.withWidth (224), frame).x, 2.0f);

    // All points at one height: the reference's inner height is 0, the scale stays 1.
    const Rect flat (100, 50, 124, 24);
    EXPECT_EQ (geometry.scale (flat.withHeight (80), flat).y, 1.0f);
    EXPECT_EQ (geometry.scale (flat.withHeight (24), flat).y, 1.0f);

    EXPECT_EQ (SelectionGeometry::mapOffset (30, 2.0f, 112), 172);
    EXPECT_EQ (SelectionGeometry::mapOffset (33, 0.5f, 112), 128); // 128.5 truncated
}

TEST (SelectionGeometry, HandlesSitOnTheCornersAndEdgeMiddles)
{
    using H = SelectionGeometry::Handle;
    struct Case
    {
        H handle;
        int x;
        int y;
    };
    const Case cases[] = {{H::topLeft, 0, 0},     {H::top, 57, 0},           {H::topRight, 114, 0},
                          {H::right, 114, 28},    {H::bottomRight, 114, 56}, {H::bottom, 57, 56},
                          {H::bottomLeft, 0, 56}, {H::left, 0, 28}};
    for (const auto& c : cases)
        EXPECT_EQ (geometry.handleBounds (c.handle, 123, 65), Rect (c.x, c.y, 9, 9)) << c.handle;
}

TEST (SelectionGeometry, TheBodyMovesWithinTheLimitsAndOnOneAxisWithAlt)
{
    const Rect press (100, 50, 124, 64);
    EXPECT_EQ (geometry.moveBody (press, press, 10, -5, limits, false, false),
               Rect (110, 45, 124, 64));
    // Far beyond every edge: stops at the limits.
    EXPECT_EQ (geometry.moveBody (press, press, 1000, 1000, limits, false, false),
               Rect (386 - 124, 159 - 64, 124, 64));
    EXPECT_EQ (geometry.moveBody (press, press, -1000, -1000, limits, false, false),
               Rect (-12, -1, 124, 64));
    // Alt: only vertical, x stays where the frame is now.
    const Rect current (105, 52, 124, 64);
    EXPECT_EQ (geometry.moveBody (press, current, 30, 20, limits, true, false),
               Rect (105, 70, 124, 64));
    // Alt and Shift: only horizontal.
    EXPECT_EQ (geometry.moveBody (press, current, 30, 20, limits, true, true),
               Rect (130, 52, 124, 64));
}

TEST (SelectionGeometry, HandlesResizeTheFrameDownToItsMinimumSize)
{
    using H = SelectionGeometry::Handle;
    const Rect press (100, 50, 124, 64);
    struct Case
    {
        H handle;
        int dx;
        int dy;
        Rect result;
    };
    const Case cases[] = {
        {H::right, 20, 7, {100, 50, 144, 64}},
        {H::right, -500, 0, {100, 50, 24, 64}}, // left beyond the width: 24 wide
        {H::right, 500, 0, {100, 50, 286, 64}}, // stops at the limits' right edge
        {H::left, -20, 0, {80, 50, 144, 64}},
        {H::left, 500, 0, {192, 50, 24, 64}},   // 32 before the pressed right edge
        {H::left, -500, 0, {-12, 50, 236, 64}}, // at the limits, to the current right edge
        {H::bottom, 0, 500, {100, 50, 124, 109}},
        {H::top, 0, -10, {100, 40, 124, 74}},
        {H::topLeft, 10, 10, {110, 60, 114, 54}},
        {H::bottomRight, -10, -10, {100, 50, 114, 54}},
    };
    for (const auto& c : cases)
        EXPECT_EQ (geometry.resize (c.handle, press, press, c.dx, c.dy, limits, false), c.result)
            << c.handle << " by " << c.dx << ", " << c.dy;
}

TEST (SelectionGeometry, AltScalesAboutThePressedFramesCentre)
{
    using H = SelectionGeometry::Handle;
    const Rect press (100, 50, 124, 64);
    // Right by 10 widens by 20 about the centre 162.
    EXPECT_EQ (geometry.resize (H::right, press, press, 10, 0, limits, true),
               Rect (90, 50, 144, 64));
    EXPECT_EQ (geometry.resize (H::bottom, press, press, 0, 6, limits, true),
               Rect (100, 44, 124, 76));
    // Squeezed below the minimum: 24 about the centre.
    EXPECT_EQ (geometry.resize (H::left, press, press, 200, 0, limits, true),
               Rect (150, 50, 24, 64));
    // Grown past the limits: clipped to the nearer limit, symmetrically about the centre 82.
    EXPECT_EQ (geometry.resize (H::top, press, press, 0, -100, limits, true),
               Rect (100, 5, 124, 154));
}

} // namespace
