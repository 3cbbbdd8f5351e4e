// The port arena: every member's shape and starting state, and its one-block size.
#include "graph/AllPorts.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using qn::AllPorts;

// Checks the state that ports of any channel count and length share when new: base and index are
// -1 until they are assigned, and the value is 0. A step count of 0 is expected for ports without
// steps.
template <int C, int N>
void expectNew (const qn::PortBase<C, N>& port, int steps)
{
    EXPECT_EQ (port.steps, steps);
    EXPECT_EQ (port.base, -1.0f);
    EXPECT_EQ (port.index, -1);
    EXPECT_FALSE (port.perSample);
    EXPECT_EQ (port.getValue(), 0.0f);
}

class Arena : public testing::Test
{
protected:
    // The arena takes several megabytes, so it is built once on the heap and shared by the suite.
    // The tests only read it; one that wrote to it would make the results depend on their order.
    static void SetUpTestSuite() { arena.reset (new AllPorts); }
    static void TearDownTestSuite() { arena.reset(); }
    static std::unique_ptr<AllPorts> arena;
};

// The definition that the static member needs outside the class; it stays empty until
// SetUpTestSuite runs.
std::unique_ptr<AllPorts> Arena::arena;

TEST_F (Arena, EveryMemberStartsUnsetWithItsStepCount)
{
    expectNew (arena->audioIn, 0);
    expectNew (arena->audioOut, 0);
    expectNew (arena->spare, 0);
    expectNew (arena->interpolation, 5);
    expectNew (arena->loopLength, 4);
    expectNew (arena->syncDivision, 18);
    expectNew (arena->freeRate, 0);
    expectNew (arena->speedType, 3);
    expectNew (arena->oscMode, 7);
    expectNew (arena->oscOutput, 0);
    expectNew (arena->scopeZoom, 0);
    expectNew (arena->mix.control, 0);
    expectNew (arena->mix.smoothed, 0);
    EXPECT_NE (arena->audioIn.channel[1], nullptr);

    for (const auto& wave : arena->waves)
    {
        for (const auto& point : wave.points)
        {
            expectNew (point.x, 8192);
            expectNew (point.y, 0);
            expectNew (point.type, 4);
            // A stepped port must also start at step 0, in line with its value of 0.
            EXPECT_EQ (point.x.getStep(), 0);
            EXPECT_EQ (point.type.getStep(), 0);
        }
        expectNew (wave.curve, 0);
        expectNew (wave.mipChain, 0);
    }
    expectNew (arena->cubicTable, 0);
}

TEST_F (Arena, WaveTablesHaveTheirSizesAndStartSilent)
{
    const auto& wave = arena->waves[qn::waveCount - 1];
    // sizeof counts the samples only because the arrays lie inside the objects. Moving them behind
    // pointers would break these checks and the total below.
    EXPECT_EQ (sizeof (wave.curve.data) / sizeof (float), 32768u);
    EXPECT_EQ (sizeof (wave.mipChain.data) / sizeof (float), 16380u);
    EXPECT_EQ (sizeof (arena->cubicTable.data) / sizeof (float), 524160u);
    EXPECT_EQ (sizeof (wave.points) / sizeof (wave.points[0]), 40u);
    for (float sample : arena->cubicTable.data)
        ASSERT_EQ (sample, 0.0f);

    // 16 curves and mip chains and one cubic table: about 1.3 million sample floats, 5.3 MB.
    EXPECT_GT (sizeof (AllPorts), 1'310'000u * sizeof (float));
    // The samples alone make 16 * (32768 + 16380) + 524160 = 1310528 floats, just above the lower
    // bound. The upper bound leaves about 89000 floats for points, controls and everything else.
    EXPECT_LT (sizeof (AllPorts), 1'400'000u * sizeof (float));
}

} // namespace
