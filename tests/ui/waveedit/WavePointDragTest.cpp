// One step of a point drag: the neighbour stop, the hop past a neighbour, the grids, locked
// slots and the confined pointer.
#include "ui/waveedit/WavePointDrag.h"
#include "WaveEditTestShapes.h"

#include <gtest/gtest.h>

namespace
{

using qn::WavePointDrag;
using waveedit_test::shapeWith;

// Slot 0 is dragged; slot 1 sits at pixel 187 to its right, slot 2 at pixel 45 to its left.
const qn::WaveShape shape =
    shapeWith ({{0, 2000, 0.5f, 1}, {1, 4096, 0.8f, 1}, {2, 1000, 0.2f, 3}});
// Every snap is off in a default grid, so without Shift a drag moves freely and the neighbour
// stops apply.
const WavePointDrag::Grid free;

// Neighbours are compared by pixel, not by step. Pixel 187 alone would give step 4085, still short
// of 4096, yet the point is held at 4095 because the neighbour's pixel is 187 as well. More than
// 50 pixels past, it lands one step beyond the neighbour, not under the pointer, and skip becomes
// 8.
TEST (WavePointDrag, AFreePointStopsAtItsNeighboursUnlessDraggedFarPast)
{
    struct Case
    {
        int t;
        int x;
        int skip;
    };
    const Case cases[] = {
        {100, 2184, 0},      // between the neighbours
        {186, 4063, 0},      // just before the right neighbour
        {187, 4095, 0},      // on it: one step short
        {187 + 49, 4095, 0}, // 49 past
        {187 + 50, 4095, 0}, // 50 past
        {187 + 51, 4097, 8}, // 51 past: hops over it
        {45, 1001, 0},       // on the left neighbour
        {45 - 50, 1001, 0},  {45 - 51, 999, 8},
    };
    for (const auto& c : cases)
    {
        // The 90 is the pointer pixel that t is compared with; since no case uses it, each one
        // counts as a move and is sent.
        const auto step = WavePointDrag::timeStep (shape, 0, {}, c.t, 90, false, free);
        EXPECT_EQ (step.x, c.x) << c.t;
        EXPECT_EQ (step.skip, c.skip) << c.t;
        EXPECT_TRUE (step.send);
    }
}

TEST (WavePointDrag, NeighboursAtTheEndsOfTheCycleAreNeverPassed)
{
    const qn::WaveShape ends =
        shapeWith ({{0, 4000, 0.5f, 1}, {1, 8191, 0.5f, 1}, {2, 0, 0.5f, 1}});
    // Step 8191 lies at pixel 374, so 425 is 51 past it and would normally hop. No step is left
    // beyond the end of the cycle, so the point stays at 8190.
    EXPECT_EQ (WavePointDrag::timeStep (ends, 0, {}, 425, 90, false, free).x, 8190);
    EXPECT_EQ (WavePointDrag::timeStep (ends, 0, {}, -50, 90, false, free).x, 1);
}

TEST (WavePointDrag, SnappedMovesLandOnTheTimeGridAndPassNeighbours)
{
    struct Case
    {
        bool shift;
        bool snapToGrid;
        bool triplets;
        int t;
        int x;
    };
    // Snapping is on when exactly one of Shift and snapToGrid is set. Pixel 300 is step 6553,
    // which falls to 51 * 128 = 6528. The last case is free again, so the neighbour at 4096 holds
    // it at 4095.
    const Case cases[] = {
        {true, false, false, 188, 4096}, {true, false, false, 187, 3968},
        {false, true, false, 188, 4096}, {true, false, true, 187, 3925},
        {true, false, false, 300, 6528}, // beyond the right neighbour, no stop
        {true, true, false, 188, 4095},  // Shift with snap on moves freely again
    };
    for (const auto& c : cases)
    {
        const WavePointDrag::Grid grid{c.snapToGrid, c.triplets, false};
        const auto step = WavePointDrag::timeStep (shape, 0, {}, c.t, 90, c.shift, grid);
        EXPECT_EQ (step.x, c.x) << c.t << " shift " << c.shift << " snap " << c.snapToGrid;
        EXPECT_EQ (step.skip, 0);
    }
}

TEST (WavePointDrag, AnUnmovedPointerAndLockedSlotsSendNoPosition)
{
    // The stored 2000 is returned, not the 1966 that pixel 90 would convert to, so a click without
    // movement can't shift the point.
    auto step = WavePointDrag::timeStep (shape, 0, {}, 90, 90, false, free);
    EXPECT_EQ (step.x, 2000);
    EXPECT_FALSE (step.send);

    // The first flag pins slot 0 to step 0 and the second pins slot 1 to 8191, wherever the
    // pointer is.
    step = WavePointDrag::timeStep (shape, 1, {false, true}, 10, 90, false, free);
    EXPECT_EQ (step.x, 8191);
    EXPECT_FALSE (step.send);
    step = WavePointDrag::timeStep (shape, 0, {true, false}, 300, 90, false, free);
    EXPECT_EQ (step.x, 0);
    EXPECT_FALSE (step.send);
}

// The value grid takes precedence over twentieths and applies even with snapToGrid off; Shift
// releases it. Level 0.3456 becomes 6 / 20 = 0.3 or 8 / 24. Pixel 5 lies above the top of the
// scale and is clamped to 1.0.
TEST (WavePointDrag, LevelsSnapToTheValueGridOrToTwentieths)
{
    struct Case
    {
        bool shift;
        bool snapToGrid;
        bool valueGrid;
        int v;
        float level;
    };
    // Pixel 100 is level 0.345588...
    const Case cases[] = {
        {false, false, false, 100, 0.34558824f}, {true, false, false, 100, 0.3f},
        {false, true, false, 100, 0.3f},         {true, true, false, 100, 0.34558824f},
        {false, false, true, 100, 8.0f / 24.0f}, {true, false, true, 100, 0.34558824f},
        {false, true, true, 100, 8.0f / 24.0f},  {false, false, false, 5, 1.0f},
    };
    for (const auto& c : cases)
    {
        const WavePointDrag::Grid grid{c.snapToGrid, false, c.valueGrid};
        const auto step = WavePointDrag::levelStep (shape, 0, c.v, 90, c.shift, grid);
        EXPECT_FLOAT_EQ (step.level, c.level)
            << "shift " << c.shift << " snap " << c.snapToGrid << " grid " << c.valueGrid;
        EXPECT_TRUE (step.send);
    }
    // As with time, an unmoved pointer keeps the stored level, here 0.8 instead of the 0.419 at
    // pixel 90.
    const auto unmoved = WavePointDrag::levelStep (shape, 1, 90, 90, false, free);
    EXPECT_FLOAT_EQ (unmoved.level, 0.8f);
    EXPECT_FALSE (unmoved.send);
}

// Time may leave the 0 to 375 range by 50 pixels on either side, which leaves room for hopping
// past neighbours. Values get a single pixel beyond 11 to 147, enough to reach both full levels.
TEST (WavePointDrag, ThePointerStaysNearTheView)
{
    EXPECT_EQ (WavePointDrag::confineTime (-51), -50);
    EXPECT_EQ (WavePointDrag::confineTime (425), 425);
    EXPECT_EQ (WavePointDrag::confineTime (426), 425);
    EXPECT_EQ (WavePointDrag::confineValue (9), 10);
    EXPECT_EQ (WavePointDrag::confineValue (148), 148);
    EXPECT_EQ (WavePointDrag::confineValue (149), 148);
}

} // namespace
