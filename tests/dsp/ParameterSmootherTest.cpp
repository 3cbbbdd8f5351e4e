// The "Mix" smoother: idle spans stay constant, a jump becomes a third-order low-pass ramp.
#include "dsp/ParameterSmoother.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace
{

using qn::ParameterSmoother;

constexpr float mixSpeed = -0.25f;
constexpr double threshold = 1.0 / 16384.0;

// The processor's root with a smoother on the arena's smoothed "Mix" port; spans are fed as
// the product feeds them: the control value in sample 0, the port marked constant.
class SmoothedMix
{
public:
    explicit SmoothedMix (double sampleRate = 44100.0) { root.math->setSampleRate (sampleRate); }

    // Renders one span and returns its samples, or an empty vector if it stayed constant.
    std::vector<float> span (float control, int count)
    {
        port.data[0] = control;
        port.perSample = false;
        smoother.process (count);
        if (!port.perSample)
            return {};
        return std::vector<float> (port.data, port.data + count);
    }

    qn::AudioNode root{nullptr};
    qn::PortBase<1, 512>& port = root.ports->mix.smoothed;
    ParameterSmoother smoother{&root, &port, mixSpeed};
};

// The response of three cascaded one-pole stages with pole a, all starting at 1, to input 0.
double stepDown (double a, int k)
{
    const double b = 1.0 - a;
    return std::pow (a, k) * (1.0 + k * b + b * b * k * (k + 1) / 2.0);
}

class Smoothing : public testing::Test, public SmoothedMix
{
};

TEST_F (Smoothing, AConstantControlAfterResetStaysConstant)
{
    smoother.reset();
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE (span (0.7f, 512).empty());
    EXPECT_EQ (port.data[0], 0.7f);
}

TEST_F (Smoothing, AJumpFollowsTheThirdOrderResponseOfAbout11Point46Hz)
{
    const double cutoff = 50.0 * std::exp2 (8.5 * mixSpeed);
    EXPECT_NEAR (cutoff, 11.46, 0.01);
    const double a = std::exp (-2.0 * M_PI * cutoff / 44100.0);
    EXPECT_NEAR (a, 0.998368, 1.0e-6);

    smoother.reset();
    ASSERT_TRUE (span (1.0f, 512).empty());

    // Odd span sizes: the ramp runs on across them.
    int k = 0;
    float previous = 1.0f;
    for (int count : {512, 37, 1, 300, 512})
    {
        const auto ramp = span (0.0f, count);
        ASSERT_EQ ((int) ramp.size(), count);
        for (float y : ramp)
        {
            ++k;
            ASSERT_NEAR (y, stepDown (a, k), 1.0e-6) << "sample " << k;
            ASSERT_LE (y, previous);
            previous = y;
        }
    }
}

TEST_F (Smoothing, SettlesToTheExactControlValueWithinTheThreshold)
{
    smoother.reset();
    span (1.0f, 512);
    float last = 1.0f;
    int spans = 0;
    for (;; ++spans)
    {
        ASSERT_LT (spans, 1000);
        const auto ramp = span (0.0f, 512);
        if (ramp.empty())
            break;
        last = ramp.back();
    }
    // Settled: the span keeps the control value exactly, one small final jump.
    EXPECT_EQ (port.data[0], 0.0f);
    EXPECT_GT (last, 0.0f);
    EXPECT_LE (last, threshold * 1.0001);
    // The ramp ends with the first span whose end comes within 2^-14: about 0.2 s.
    const double a = std::exp (-2.0 * M_PI * 50.0 * std::exp2 (8.5 * mixSpeed) / 44100.0);
    int expectedSpans = 1;
    while (stepDown (a, expectedSpans * 512) > threshold)
        ++expectedSpans;
    EXPECT_EQ (spans, expectedSpans);
    EXPECT_NEAR (spans * 512 / 44100.0, 0.2, 0.02);
    EXPECT_TRUE (span (0.0f, 512).empty());
}

TEST_F (Smoothing, ACountOfZeroMarksThePortButWritesNothing)
{
    smoother.reset();
    span (1.0f, 512);
    port.data[1] = 0.123f;
    port.data[0] = 0.0f;
    port.perSample = false;
    smoother.process (0);
    EXPECT_TRUE (port.perSample);
    EXPECT_EQ (port.data[0], 0.0f);
    EXPECT_EQ (port.data[1], 0.123f);
}

TEST_F (Smoothing, PerSampleInputIsFilteredInPlace)
{
    smoother.reset();
    span (0.0f, 512);
    for (int n = 0; n < 512; ++n)
        port.data[n] = 1.0f;
    port.perSample = true;
    smoother.process (512);
    EXPECT_GT (port.data[0], 0.0f);
    EXPECT_LT (port.data[511], 0.5f);
    for (int n = 1; n < 512; ++n)
        ASSERT_GT (port.data[n], port.data[n - 1]);
}

TEST_F (Smoothing, WithoutResetTheStagesStartFromZero)
{
    const auto ramp = span (1.0f, 512);
    ASSERT_EQ (ramp.size(), 512u);
    EXPECT_LT (ramp.front(), 1.0e-6f);
    EXPECT_GT (ramp.back(), ramp.front());
}

// The time constant is the same in seconds at any rate.
TEST (Smoothing48k, TakesProportionallyMoreSamples)
{
    auto secondsToFall = [] (double rate)
    {
        SmoothedMix mix (rate);
        mix.smoother.reset();
        mix.span (1.0f, 512);
        for (int n = 0;;)
        {
            for (float y : mix.span (0.0f, 512))
            {
                if (y < 0.01f)
                    return n / rate;
                ++n;
            }
        }
    };

    const double seconds44 = secondsToFall (44100.0);
    EXPECT_NEAR (secondsToFall (48000.0), seconds44, 1.0 / 44100.0);
    EXPECT_GT (seconds44, 0.1);
}

} // namespace
