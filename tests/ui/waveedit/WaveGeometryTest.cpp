// The wave view's coordinates: pixels of X steps and levels, the way back, the time grid, the
// level snaps and the selection limits.
#include "ui/waveedit/WaveGeometry.h"

#include <gtest/gtest.h>

namespace
{

using qn::WaveGeometry;

// Checks the pure conversions between wave data and view pixels against tables of worked values.
// Time runs over 375 pixels for 8192 steps, and level runs downwards from pixel 11 at 1.0 to pixel
// 147 at 0.0. The reverse conversions truncate, and the grid and level snaps build on the same
// scales.
TEST (WaveGeometry, XStepsAndLevelsMapOntoTheViewsPixels)
{
    struct Case
    {
        int x;
        float time;
    };
    const Case times[] = {{0, 0.0f}, {4096, 187.5f}, {8191, 374.954224f}, {1, 0.0457763672f}};
    for (const auto& c : times)
        EXPECT_FLOAT_EQ (WaveGeometry::timePixel (c.x), c.time) << c.x;

    struct LevelCase
    {
        float level;
        float value;
    };
    const LevelCase values[] = {{1.0f, 11.0f}, {0.0f, 147.0f}, {0.5f, 79.0f}, {0.25f, 113.0f}};
    for (const auto& c : values)
        EXPECT_FLOAT_EQ (WaveGeometry::valuePixel (c.level), c.value) << c.level;

    // Whole pixels drop the fraction: 4096 * 375 / 8192 is 187.5 and becomes 187.
    EXPECT_EQ (WaveGeometry::timePixelOfPoint (4096), 187);
    EXPECT_EQ (WaveGeometry::handleTimePixel (4096.0f / 8192.0f), 187);
    EXPECT_EQ (WaveGeometry::handleTimePixel (1.0f), 375);
}

TEST (WaveGeometry, PixelsMapBackOntoStepsAndClampedLevels)
{
    struct Case
    {
        int t;
        int step;
        int clamped;
    };
    // One pixel covers about 21.85 steps, so a round trip loses precision: step 4096 gives pixel
    // 187, which gives 4085. stepAt runs past the cycle on both sides, while clampedStepAt stays
    // within 0 to 8191.
    const Case steps[] = {{0, 0, 0},         {1, 21, 21},       {187, 4085, 4085},
                          {188, 4106, 4106}, {374, 8170, 8170}, {375, 8192, 8191},
                          {-5, -109, 0},     {425, 9284, 8191}};
    for (const auto& c : steps)
    {
        EXPECT_EQ (WaveGeometry::stepAt (c.t), c.step) << c.t;
        EXPECT_EQ (WaveGeometry::clampedStepAt (c.t), c.clamped) << c.t;
    }

    struct LevelCase
    {
        int v;
        float level;
    };
    const LevelCase levels[] = {{11, 1.0f}, {147, 0.0f}, {79, 0.5f}, {0, 1.0f}, {158, 0.0f}};
    for (const auto& c : levels)
        EXPECT_FLOAT_EQ (WaveGeometry::levelAt (c.v), c.level) << c.v;
}

TEST (WaveGeometry, TheTimeGridSnapsDownToItsDivisions)
{
    struct Case
    {
        int t;
        bool triplets;
        int step;
    };
    // Straight divisions are 128 steps wide and triplets 8192 / 48, about 170.67. Pixel 187 is
    // step 4085, so it falls to 31 * 128 = 3968, or to 23 * 170.67 = 3925 with triplets. Pixel 375
    // would give 8192 and is held at 8191.
    const Case cases[] = {{188, false, 4096}, {187, false, 3968}, {0, false, 0},
                          {5, false, 0},      {6, false, 128},    {374, false, 8064},
                          {375, false, 8191}, {-40, false, 0},    {188, true, 4096},
                          {187, true, 3925},  {8, true, 170},     {7, true, 0}};
    for (const auto& c : cases)
        EXPECT_EQ (WaveGeometry::gridStepAt (c.t, c.triplets), c.step)
            << c.t << (c.triplets ? " triplets" : "");
}

TEST (WaveGeometry, LevelSnapsTruncateTowardsZero)
{
    // 0.099 * 20 is 1.98, which truncates to 1 and gives 0.05; rounding to nearest would give 0.1.
    EXPECT_FLOAT_EQ (WaveGeometry::roundDownToTwentieth (0.099f), 0.05f);
    EXPECT_FLOAT_EQ (WaveGeometry::roundDownToTwentieth (0.1f), 0.1f);
    EXPECT_FLOAT_EQ (WaveGeometry::roundDownToTwentieth (1.0f), 1.0f);
    EXPECT_FLOAT_EQ (WaveGeometry::roundDownToTwentyFourth (0.5f), 0.5f);
    EXPECT_FLOAT_EQ (WaveGeometry::roundDownToTwentyFourth (0.08f), 1.0f / 24.0f);
    EXPECT_FLOAT_EQ (WaveGeometry::roundDownToTwentyFourth (0.04f), 0.0f);
}

TEST (WaveGeometry, SelectionLimitsFollowTheMarginsAndTheOrientation)
{
    EXPECT_EQ (WaveGeometry::selectionLimits (false), juce::Rectangle<int> (-12, -1, 398, 160));
    // Turning the view swaps the axes, so position and size both trade places.
    EXPECT_EQ (WaveGeometry::selectionLimits (true), juce::Rectangle<int> (-1, -12, 160, 398));
}

} // namespace
