/*
 * Works out what one drag event does to a point, time and level separately, without changing the
 * shape. The caller keeps the last pointer position and the count of events to skip, and sets a
 * parameter only when send is true. In timeStep the order of the tests matters: locks come first,
 * then an unmoved pointer, the grid, the neighbours and last the free position.
 */
#include "ui/waveedit/WavePointDrag.h"

#include "ui/waveedit/WaveGeometry.h"
#include "ui/waveedit/WaveHitTest.h"

#include <algorithm>

namespace qn
{

int WavePointDrag::confineTime (int t) noexcept
{
    return std::clamp (t, WaveGeometry::timeMargin - overshoot,
                       WaveGeometry::width + overshoot - WaveGeometry::timeMargin);
}

int WavePointDrag::confineValue (int v) noexcept
{
    // Allows 10 to 148, one pixel past the rows of level 1 and level 0; levelAt clamps the excess.
    return std::clamp (v, WaveGeometry::valueMargin - 1,
                       WaveGeometry::height - WaveGeometry::valueMargin + 1);
}

WavePointDrag::TimeStep WavePointDrag::timeStep (const WaveShape& shape, int slot,
                                                 WaveSlotLocks locks, int t, int lastT, bool shift,
                                                 Grid grid) noexcept
{
    if (slot == 0 && locks.slot0)
        return {0, false, 0};
    if (slot == 1 && locks.slot1)
        return {WaveGeometry::largestStep, false, 0};
    // One pixel spans about 22 steps, so recomputing X on a purely vertical move could shift the
    // point.
    if (t == lastT)
        return {shape.x[slot], false, 0};
    // Shift inverts the snap setting. This returns before the neighbour tests, so a snapped point
    // is not stopped by its neighbours.
    if (shift != grid.snapToGrid)
        return {WaveGeometry::gridStepAt (t, grid.triplets), true, 0};

    const int right = WaveHitTest::nearestRight (shape, slot);
    if (right >= 0)
    {
        const int rightX = shape.x[right];
        const int rightPixel = WaveGeometry::timePixelOfPoint (rightX);
        if (t >= rightPixel)
        {
            // With a neighbour at X 4096, pixel 187, t from 187 to 237 holds the point at 4095 and
            // 238 hops it to 4097. A neighbour on the last step leaves no room beyond it, so the
            // point stays before it.
            if (t <= rightPixel + overshoot || rightX == WaveGeometry::largestStep)
                return {rightX - 1, true, 0};
            return {rightX + 1, true, skipAfterHop};
        }
    }

    const int left = WaveHitTest::nearestLeft (shape, slot);
    if (left >= 0)
    {
        const int leftX = shape.x[left];
        const int leftPixel = WaveGeometry::timePixelOfPoint (leftX);
        if (t <= leftPixel)
        {
            // The same stop mirrored: a neighbour at X 0 has no step below it, so the point stays
            // at 1.
            if (t >= leftPixel - overshoot || leftX == 0)
                return {leftX + 1, true, 0};
            return {leftX - 1, true, skipAfterHop};
        }
    }

    return {WaveGeometry::clampedStepAt (t), true, 0};
}

WavePointDrag::LevelStep WavePointDrag::levelStep (const WaveShape& shape, int slot, int v,
                                                   int lastV, bool shift, Grid grid) noexcept
{
    if (v == lastV)
        return {shape.y[slot], false};

    float level = WaveGeometry::levelAt (v);
    // The value grid takes precedence, and the snap setting then has no effect on the level.
    if (grid.valueGrid)
    {
        if (!shift)
            level = WaveGeometry::roundDownToTwentyFourth (level);
    }
    else if (shift != grid.snapToGrid)
    {
        level = WaveGeometry::roundDownToTwentieth (level);
    }
    return {level, true};
}

} // namespace qn
