// Value ports: the step rule in both directions, setValue clamping, and a new port's state.
#include "graph/Port.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{

using qn::Port;
using qn::PortBase;

// Checks how a port turns a value in 0..1 into one of S steps and back, and how its stored value,
// base and offset relate. The step table is run against both stepFor and the stored data, then
// each step is written and read back. The last tests cover what setValue and setStep change, and
// the state of a port nobody has written to.
struct StepCase
{
    int steps;
    float value;
    int step;
};

TEST (Port, StepRule)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Steps are equal slices of the range: with 4 steps, 0.7499 * 4 = 2.9996 gives step 2, while
    // 1.0 * 4 = 4 is held at 3. Finite values beyond the range go to the nearer end step;
    // infinities and NaN go to 0.
    const StepCase cases[] = {
        {4, 0.0f, 0},
        {4, 0.25f, 1},
        {4, 0.5f, 2},
        {4, 0.7499f, 2},
        {4, 0.75f, 3},
        {4, 1.0f, 3},
        {3, 1.0f / 3.0f, 1},
        {3, 2.0f / 3.0f, 2},
        {8192, 8191.0f / 8192.0f, 8191},
        {8192, 8190.0f / 8192.0f, 8190},
        {8192, 1.0f, 8191},
        // Outside [0, 1] and not finite: never a step outside 0..S-1.
        {4, 1.5f, 3},
        {4, 1.0e30f, 3},
        {4, -0.5f, 0},
        {4, -1.0e30f, 0},
        {4, inf, 0},
        {4, -inf, 0},
        {4, nan, 0},
        {1, 0.7f, 0},
        // A continuous port has no steps; it reads as step 0.
        {0, 0.7f, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (testing::Message() << "S " << c.steps << " v " << c.value);
        PortBase<1, 1> port (c.steps);
        EXPECT_EQ (port.stepFor (c.value), c.step);
        // Written straight into the data, because setValue would clamp the value before getStep
        // could see it.
        port.data[0] = c.value;
        EXPECT_EQ (port.getStep(), c.step);
        EXPECT_TRUE (port.isStep (c.step));
    }
}

// Every step written reads back as itself, for every step count in use.
TEST (Port, EveryStepReadsBackAsWritten)
{
    for (int steps : {3, 4, 5, 7, 18, 8192})
    {
        PortBase<1, 1> port (steps);
        for (int i = 0; i < steps; ++i)
        {
            port.setStep (i);
            ASSERT_EQ (port.getStep(), i) << "S " << steps;
            // The last step is stored as 1 and not as (S - 1) / S: three steps give 0, 1/3 and 1.
            // The others sit on the lower edge of their slice, where a rounding error downwards
            // would read back as the step before.
            ASSERT_EQ (port.getValue(), i == steps - 1 ? 1.0f : (float) i / (float) steps);
        }
    }
}

TEST (Port, SetValueClampsAndKeepsBase)
{
    Port<1, 1, 0> port;
    port.setValue (1.7f);
    EXPECT_EQ (port.base, 1.0f);
    EXPECT_EQ (port.getValue(), 1.0f);
    port.setValue (-0.2f);
    EXPECT_EQ (port.base, 0.0f);
    EXPECT_EQ (port.getValue(), 0.0f);
    port.setValue (std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ (port.base, 0.0f);
    EXPECT_EQ (port.getValue(), 0.0f);

    port.offset = 0.25f;
    port.setValue (0.5f);
    EXPECT_EQ (port.base, 0.5f);
    // The offset is added to the value only, 0.5 + 0.25, so the base still holds what the caller
    // set.
    EXPECT_EQ (port.getValue(), 0.75f);
}

TEST (Port, SetStepLeavesBaseAndOffset)
{
    Port<1, 1, 4> port;
    port.setValue (0.3f);
    port.offset = 0.1f;
    port.setStep (3);
    // A step replaces the value outright: the offset of 0.1 is not added, and the base stays at
    // 0.3.
    EXPECT_EQ (port.getValue(), 1.0f);
    EXPECT_EQ (port.base, 0.3f);
    EXPECT_EQ (port.offset, 0.1f);
    port.setStep (1);
    EXPECT_EQ (port.getValue(), 0.25f);
    EXPECT_EQ (port.getStep(), 1);
}

TEST (Port, NewPortsStartUnsetAndSilent)
{
    Port<1, 1, 8192> value;
    EXPECT_EQ (value.steps, 8192);
    // No call of setValue can leave -1 in the base, as it clamps to 0..1, so -1 marks a port that
    // was never set.
    EXPECT_EQ (value.base, -1.0f);
    EXPECT_EQ (value.offset, 0.0f);
    EXPECT_EQ (value.getStep(), 0);
    EXPECT_EQ (value.index, -1);
    EXPECT_EQ (value.kind, qn::portKindParameter);
    EXPECT_EQ (value.tag, 0);
    EXPECT_TRUE (value.getName().isEmpty());
    EXPECT_FALSE (value.perSample);
    // The channel pointers lead into the port's own data, one block after the other; a mono port
    // has no second channel.
    EXPECT_EQ (value.channel[0], value.data);
    EXPECT_EQ (value.channel[1], nullptr);

    value.setName ("Wave 1 Point 1 X");
    EXPECT_EQ (value.getName(), "Wave 1 Point 1 X");

    Port<2, 512, 0> stereo;
    EXPECT_EQ (stereo.steps, 0);
    EXPECT_EQ (stereo.channel[0], stereo.data);
    EXPECT_EQ (stereo.channel[1], stereo.data + 512);
    for (float sample : stereo.data)
        ASSERT_EQ (sample, 0.0f);
}

} // namespace
