// The curve and table arithmetic on plain buffers: control points, spline samples, mip chain
// and cubic table.
#include "dsp/WaveArithmetic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace
{

using qn::WaveArithmetic;

using WA = WaveArithmetic;

// A point in the editor's units: a step 0..8191, a level 0..1, and a type 1..3 that is also the
// number of copies inserted.
struct Point
{
    int xStep;
    float y;
    int type;
};

// Control points of the given slots, shaped for a cyclic wave.
struct ControlPoints
{
    int32_t x[WA::maxControlPoints] = {};
    float y[WA::maxControlPoints] = {};
    int count = 0;

    // Steps become curve samples (times 4) and levels become -1..1, so {3000, 0.3, 3} enters as
    // three entries at 12000 with level -0.4. Each insertion returns the new count, and shaping
    // comes last because it needs the complete list.
    explicit ControlPoints (std::initializer_list<Point> points)
    {
        for (const auto& p : points)
            count = WA::insertControlPoint (x, y, count, 4 * p.xStep, 2.0f * p.y - 1.0f, p.type);
        count = WA::shapeControlPoints (x, y, count, true);
    }
};

// The curve of the control points over NaN, which the serial loop writes alike, bit for bit.
std::vector<float> curveOfBothLoops (const ControlPoints& cp)
{
    std::vector<float> curve ((size_t) WA::curveSize, NAN);
    std::vector<float> serial ((size_t) WA::curveSize, NAN);
    WA::sampleSpline (cp.x, cp.y, cp.count, curve.data());
    WA::sampleSpline (cp.x, cp.y, cp.count, serial.data(), WA::SplineLoop::serial);
    EXPECT_EQ (std::memcmp (curve.data(), serial.data(), sizeof (float) * curve.size()), 0);
    return curve;
}

// The buffer starts as NaN, so a sample that the spline leaves out can be told from every real
// level.
std::vector<float> curveOf (std::initializer_list<Point> points)
{
    const ControlPoints cp (points);
    std::vector<float> curve ((size_t) WA::curveSize, NAN);
    WA::sampleSpline (cp.x, cp.y, cp.count, curve.data());
    return curve;
}

// Points arrive out of order and must come out sorted by position. The two points at 400 keep
// their order of insertion, first the two copies of 0.1, then the three of 0.3. The total is 2 + 1
// + 3 + 1 + 1 = 8 entries.
TEST (WaveArithmetic, InsertsCopiesByTypeAndKeepsSlotOrderAtEqualPositions)
{
    int32_t x[WA::maxControlPoints];
    float y[WA::maxControlPoints];
    int n = 0;
    n = WA::insertControlPoint (x, y, n, 400, 0.1f, 2);
    n = WA::insertControlPoint (x, y, n, 100, 0.2f, 1);
    n = WA::insertControlPoint (x, y, n, 400, 0.3f, 3);
    n = WA::insertControlPoint (x, y, n, 32764, 0.4f, 1);
    n = WA::insertControlPoint (x, y, n, 0, 0.5f, 1);

    const int32_t expectedX[] = {0, 100, 400, 400, 400, 400, 400, 32764};
    const float expectedY[] = {0.5f, 0.2f, 0.1f, 0.1f, 0.3f, 0.3f, 0.3f, 0.4f};
    ASSERT_EQ (n, 8);
    for (int k = 0; k < n; ++k)
    {
        EXPECT_EQ (x[k], expectedX[k]) << k;
        EXPECT_EQ (y[k], expectedY[k]) << k;
    }
}

TEST (WaveArithmetic, ShapesTheControlPointList)
{
    {
        // One position only: six flat entries over the cycle.
        for (const auto& points :
             {std::vector<Point>{{300, 0.75f, 1}}, std::vector<Point>{{300, 0.75f, 2}},
              std::vector<Point>{{300, 0.75f, 1}, {300, 0.0f, 2}}})
        {
            int32_t x[WA::maxControlPoints];
            float y[WA::maxControlPoints];
            int n = 0;
            for (const auto& p : points)
                n = WA::insertControlPoint (x, y, n, 4 * p.xStep, 2 * p.y - 1, p.type);
            n = WA::shapeControlPoints (x, y, n, true);
            ASSERT_EQ (n, 6);
            const int32_t expectedX[] = {0, 0, 0, 32768, 32768, 32768};
            for (int k = 0; k < 6; ++k)
            {
                EXPECT_EQ (x[k], expectedX[k]);
                EXPECT_EQ (y[k], 0.5f);
            }
        }
    }
    {
        // Two positions: two periods on each side, alternating levels.
        const ControlPoints cp ({{100, 1.0f, 1}, {2000, 0.0f, 1}});
        // Steps 100 and 2000 sit at samples 400 and 8000, and a period is 32768 samples. Even
        // entries are copies of the bottom point, odd ones of the full-level point.
        const int32_t expectedX[] = {8000 - 65536, 400 - 32768, 8000 - 32768, 400,
                                     8000,         400 + 32768, 8000 + 32768, 400 + 65536};
        ASSERT_EQ (cp.count, 8);
        for (int k = 0; k < 8; ++k)
        {
            EXPECT_EQ (cp.x[k], expectedX[k]);
            EXPECT_EQ (cp.y[k], k % 2 == 0 ? -1.0f : 1.0f);
        }
    }
    {
        // Three or more: wrapped by three entries at each end.
        const ControlPoints cp ({{10, 0.5f, 1}, {20, 1.0f, 1}, {30, 0.0f, 1}, {40, 0.25f, 1}});
        // Four entries become 3 + 4 + 3 = 10. The last three go in front, one period earlier, and
        // the first three follow one period later. So entry 0 has the level of step 20 and entry 9
        // that of step 30.
        const int32_t expectedX[] = {80 - 32768, 120 - 32768, 160 - 32768, 40,         80,
                                     120,        160,         40 + 32768,  80 + 32768, 120 + 32768};
        ASSERT_EQ (cp.count, 10);
        for (int k = 0; k < 10; ++k)
            EXPECT_EQ (cp.x[k], expectedX[k]) << k;
        EXPECT_EQ (cp.y[0], 1.0f);
        EXPECT_EQ (cp.y[9], -1.0f);
    }
    {
        // A list that is not cyclic keeps its count, and an empty one stays empty even when
        // cyclic.
        int32_t x[WA::maxControlPoints] = {5, 9, 12};
        float y[WA::maxControlPoints] = {0, 1, 0};
        EXPECT_EQ (WA::shapeControlPoints (x, y, 3, false), 3);
        EXPECT_EQ (WA::shapeControlPoints (x, y, 0, true), 0);
    }
}

// Two type-3 points, full level at step 0 and bottom at step 8191: a falling straight line.
// Sample 32766 takes the level at u = 0.75 of its segment (about 0.36) only because the
// position at u = 0.5, 32765.9993, is evaluated in double and truncates to 32765; in single
// precision it rounds to 32766.0 and the sample would take the level at u = 0.5 (0.0).
TEST (WaveArithmetic, FallingLineHasItsExactSamples)
{
    const auto curve = curveOf ({{0, 1.0f, 3}, {8191, 0.0f, 3}});

    struct Case
    {
        int index;
        float value;
    };
    // Along the line the level is close to 1 - 2 * i / 32764, so sample 2 is about 0.999878.
    // Sample 0 does not lie on it: 0.6667 is 5/6 of the full level plus 1/6 of the bottom, because
    // the wave wraps there.
    const Case cases[] = {{0, 0.666666627f},
                          {1, 1.0f},
                          {2, 0.99987793f},
                          {8192, 0.499932796f},
                          {16382, -1.14217401e-05f},
                          {32763, -0.999938965f},
                          {32764, -1.0f},
                          {32765, -1.0f},
                          {32766, 0.364583313f},
                          {32767, 0.666666627f}};
    for (const auto& c : cases)
        EXPECT_EQ (curve[(size_t) c.index], c.value) << c.index;

    EXPECT_EQ (std::count_if (curve.begin(), curve.end(), [] (float v) { return std::isnan (v); }),
               0);
    // The check leaves out the rise from sample 0 to 1 and the samples from 32764 on, where the
    // curve climbs back to its start.
    for (int i = 2; i < 32764; ++i)
        ASSERT_LE (curve[(size_t) i], curve[(size_t) i - 1]) << i;
}

TEST (WaveArithmetic, SinglePointIsFlat)
{
    // The first step, the last step and one between, each with another type: neither position nor
    // number of copies may bend a lone point's curve.
    for (const Point p : {Point{0, 0.8f, 1}, Point{8191, 0.8f, 3}, Point{4000, 0.8f, 2}})
    {
        const auto curve = curveOf ({p});
        for (float v : curve)
            ASSERT_NEAR (v, 2.0f * 0.8f - 1.0f, 1.0e-6);
    }
}

TEST (WaveArithmetic, TwoPointsStayInTheMiddleThird)
{
    const auto curve = curveOf ({{0, 1.0f, 1}, {4096, 0.0f, 1}});
    const auto [low, high] = std::minmax_element (curve.begin(), curve.end());
    // The points are half a period apart, so each has the opposite level on both sides. Weights of
    // 1/6, 4/6 and 1/6 give (4 - 1 - 1) / 6 = 1/3 at the upper point.
    EXPECT_NEAR (*high, 1.0f / 3.0f, 1.0e-4);
    EXPECT_NEAR (*low, -1.0f / 3.0f, 1.0e-4);
    EXPECT_GE (*low, -1.0f / 3.0f - 1.0e-6f);
    EXPECT_LE (*high, 1.0f / 3.0f + 1.0e-6f);
    // Periodic: the two ends meet.
    EXPECT_NEAR (curve.front(), curve.back(), 1.0e-3);
    EXPECT_NEAR (curve[0], 1.0f / 3.0f, 1.0e-4);
    EXPECT_NEAR (curve[16384], -1.0f / 3.0f, 1.0e-4);
}

TEST (WaveArithmetic, TypeThreePointIsPassedThrough)
{
    const auto curve = curveOf (
        {{500, 0.1f, 1}, {2000, 0.9f, 1}, {3000, 0.3f, 3}, {5000, 1.0f, 1}, {7000, 0.0f, 1}});
    // Step 3000 is sample 12000, where three copies pull the curve onto -0.4. The single copy at
    // step 2000 only attracts it, so the curve must miss 0.8 by more than 0.05.
    EXPECT_NEAR (curve[4 * 3000], 2.0f * 0.3f - 1.0f, 1.0e-3);
    EXPECT_GT (std::fabs (curve[4 * 2000] - (2.0f * 0.9f - 1.0f)), 0.05f);
}

// Every sample of a cyclic curve is written, and the runs of u give the samples of the serial
// loop bit for bit; without the wrap, the samples no segment reaches keep their content.
TEST (WaveArithmetic, EveryCurveSampleIsWrittenForRandomWavesAlikeByBothLoops)
{
    uint32_t seed = 12345;
    const auto next = [&seed] (uint32_t range)
    {
        seed = seed * 1664525u + 1013904223u;
        return (seed >> 8) % range;
    };
    // Positions anywhere, and crowded: at both ends, within a few steps of them, on thirds.
    // A wave not in use relies on it: its curve follows from its points alone.
    const auto position = [&next] (int round) -> int32_t
    {
        switch (round % 4)
        {
            case 0:
                return (int32_t) next (8192);
            case 1:
                return next (2) == 0 ? 0 : 8191;
            case 2:
                return next (2) == 0 ? (int32_t) next (4) : 8188 + (int32_t) next (4);
            default:
                return 2730 * (int32_t) next (3);
        }
    };
    for (int round = 0; round < 400; ++round)
    {
        ControlPoints cp ({});
        cp.count = 0;
        const int slots = 1 + (int) next (40);
        for (int s = 0; s < slots; ++s)
            cp.count =
                WA::insertControlPoint (cp.x, cp.y, cp.count, 4 * position (round),
                                        (float) next (1001) / 500.0f - 1.0f, 1 + (int) next (3));
        const bool cyclic = round % 10 != 9;
        cp.count = WA::shapeControlPoints (cp.x, cp.y, cp.count, cyclic);
        SCOPED_TRACE (round);
        const auto curve = curveOfBothLoops (cp);
        if (!cyclic)
            continue;
        const auto unwritten =
            std::count_if (curve.begin(), curve.end(), [] (float v) { return std::isnan (v); });
        ASSERT_EQ (unwritten, 0);
        for (float v : curve)
            ASSERT_LE (std::fabs (v), 1.0f + 1.0e-6f);
    }
}

// Points at equal distances: the position grows by about one sample per value of u, so nearly
// every value writes a sample with its own level, and the runs must take exactly the values of
// u += step, at the ends of the binades too.
TEST (WaveArithmetic, EvenlySpacedPointsGiveTheSerialSamplesAtEverySpacing)
{
    for (int points = 3; points <= 40; ++points)
        for (const int offset : {0, 1, 7})
        {
            ControlPoints cp ({});
            cp.count = 0;
            for (int p = 0; p < points; ++p)
                cp.count = WA::insertControlPoint (cp.x, cp.y, cp.count,
                                                   4 * (offset + p * (8192 - offset) / points),
                                                   p % 2 == 0 ? 0.9f : -0.7f, 1);
            cp.count = WA::shapeControlPoints (cp.x, cp.y, cp.count, true);
            SCOPED_TRACE (std::to_string (points) + " points from " + std::to_string (offset));
            curveOfBothLoops (cp);
        }
}

TEST (WaveArithmetic, MipLevelsAverageAndCubicLevelsPassThroughThem)
{
    const auto curve = curveOf ({{0, 0.1f, 2}, {1500, 1.0f, 3}, {6000, 0.4f, 1}, {7000, 0.9f, 1}});
    std::vector<float> mip ((size_t) WA::mipChainSize, NAN);
    std::vector<float> cubic ((size_t) WA::cubicTableSize, NAN);
    WA::renderMipChain (curve.data(), mip.data());
    WA::renderCubicTable (mip.data(), cubic.data());

    for (int k = 0; k < 8192; ++k)
    {
        // Level 0 has one value per step, the mean of that step's four curve samples. Exact
        // equality relies on the same order of additions.
        const float* c = curve.data() + 4 * k;
        ASSERT_EQ (mip[(size_t) k], (c[0] + c[1] + c[2] + c[3]) * 0.25f);
    }
    for (int level = 1; level < WA::levelCount; ++level)
    {
        const float* lower = mip.data() + WA::levelOffset (level - 1);
        const float* upper = mip.data() + WA::levelOffset (level);
        for (int k = 0; k < WA::levelSize (level); ++k)
            ASSERT_EQ (upper[k], (lower[2 * k] + lower[2 * k + 1]) * 0.5f) << level << ":" << k;
    }
    // Sizes halve from 8192 down to 4 at level 11, and the chain ends right behind that level: 2 *
    // 8192 - 4 = 16380 values.
    EXPECT_EQ (WA::levelSize (11), 4);
    EXPECT_EQ (WA::levelOffset (11) + 4, WA::mipChainSize);

    for (int level = 0; level < WA::levelCount; ++level)
    {
        const int size = WA::levelSize (level);
        const float* s = mip.data() + WA::levelOffset (level);
        // Each mip value spans 32 table entries, so the table's offsets are the chain's times 32,
        // and every 32nd entry must equal a mip value exactly.
        const float* table = cubic.data() + 32 * WA::levelOffset (level);
        for (int j = 0; j < size; ++j)
            ASSERT_EQ (table[32 * j], s[j]) << level << ":" << j;

        // A value inside the last segment of the level, which wraps to its start.
        const double p0 = s[size - 2], p1 = s[size - 1], p2 = s[0], p3 = s[1];
        // Entry 21 of 32 lies at e = 0.65625 between p1 and p2. The cubic gives p1 at e = 0 and p2
        // at e = 1. It is evaluated in double here, hence the tolerance.
        const double e = 21 * 0.03125;
        const double expected =
            p1 + e * (0.5 * (p2 - p0) + e * (p0 + 2 * p2 - 0.5 * (p3 + 5 * p1) +
                                             e * 0.5 * (p3 + 3 * (p1 - p2) - p0)));
        EXPECT_NEAR (table[32 * (size - 1) + 21], expected, 1.0e-6) << level;
    }
    EXPECT_EQ (std::count_if (cubic.begin(), cubic.end(), [] (float v) { return std::isnan (v); }),
               0);
}

} // namespace
