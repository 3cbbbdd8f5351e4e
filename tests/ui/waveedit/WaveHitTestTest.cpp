// Finding the point under the pointer and a point's neighbours in time.
#include "ui/waveedit/WaveHitTest.h"
#include "WaveEditTestShapes.h"

#include <gtest/gtest.h>

namespace
{

using qn::WaveHitTest;
using waveedit_test::shapeWith;

// X 4096 and level 0.5 lie at the pixel (187, 79).
TEST (WaveHitTest, APointIsHitOnlyBelowADistanceOfSix)
{
    const qn::WaveShape shape = shapeWith ({{3, 4096, 0.5f, 1}});
    struct Case
    {
        int t;
        int v;
        int slot;
    };
    const Case cases[] = {
        {187, 79, 3},  // on the point
        {187, 73, -1}, // 6 straight above: distance 6
        {187, 74, 3},  // 5 above
        {192, 76, 3},  // 5 right and 3 up: 5.83 counts as 5
        {191, 83, 3},  // 4 right and 4 down: 5.66
        {192, 75, -1}, // 5 right and 4 up: 6.4
        {181, 79, -1}, // 6 left
    };
    for (const auto& c : cases)
        EXPECT_EQ (WaveHitTest::pointAt (shape, c.t, c.v), c.slot) << c.t << ", " << c.v;
}

TEST (WaveHitTest, TheNearestPointWinsAndTheLowerSlotOnATie)
{
    // Pixels 187 and 191 at level 0.5; an empty slot right on the pointer is never hit.
    const qn::WaveShape shape =
        shapeWith ({{7, 4096, 0.5f, 2}, {2, 4183, 0.5f, 3}, {0, 4139, 0.5f, 0}});
    EXPECT_EQ (WaveHitTest::pointAt (shape, 188, 79), 7);
    EXPECT_EQ (WaveHitTest::pointAt (shape, 190, 79), 2);
    EXPECT_EQ (WaveHitTest::pointAt (shape, 189, 79), 2); // 2 from each: the lower slot
}

TEST (WaveHitTest, NeighboursAreTheClosestPointsOnEachSideInTime)
{
    const qn::WaveShape shape = shapeWith ({{0, 1000, 0.5f, 1},
                                            {1, 3000, 0.5f, 1},
                                            {2, 2000, 0.5f, 0}, // empty: never a neighbour
                                            {3, 1000, 0.2f, 2}, // same X as slot 0
                                            {4, 5000, 0.9f, 3},
                                            {5, 3000, 0.1f, 1}});
    EXPECT_EQ (WaveHitTest::nearestRight (shape, 0), 1); // ties with slot 5: the lower slot
    EXPECT_EQ (WaveHitTest::nearestLeft (shape, 0), -1); // slot 3 sits at the same X
    EXPECT_EQ (WaveHitTest::nearestLeft (shape, 4), 1);
    EXPECT_EQ (WaveHitTest::nearestRight (shape, 4), -1);
    EXPECT_EQ (WaveHitTest::nearestLeft (shape, 1), 0);
    EXPECT_EQ (WaveHitTest::nearestRight (shape, 2), 1); // an empty slot still has neighbours
}

} // namespace
