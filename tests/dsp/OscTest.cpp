// The oscillator's rendering: mip levels, interpolation modes, table reads, the one-shot end
// and its ramp, the empty wave.
#include "OscFixture.h"

#include <cmath>

namespace osctest
{

TEST_F (OscFixture, MipLevelFollowsTheRate)
{
    const std::pair<double, int> cases[] = {{2.0, 0},  {5.38, 0},   {6.67, 0}, {10.77, 1},
                                            {21.6, 2}, {1.0e6, 10}, {-3.0, 0}};
    for (const auto& [rate, level] : cases)
        EXPECT_EQ (qn::Osc::mipLevel (rate), level) << rate;
}

TEST_F (OscFixture, CrossfadeModesFallBackAtLowRates)
{
    struct Case
    {
        int step;
        double rate;
        int mode;
    };
    const Case cases[] = {{3, 4.0, 1},  {4, 4.0, 2}, {3, 20.0, 3},
                          {4, 20.0, 4}, {0, 4.0, 0}, {2, 4.0, 2}};
    for (const auto& c : cases)
    {
        ports().interpolation.setStep (c.step);
        EXPECT_EQ (osc->pickInterpolation (qn::Osc::mipLevel (c.rate), c.rate), c.mode)
            << c.step << " at " << c.rate;
    }
}

// Every table value is its index, so the output shows the position read for each sample.
TEST_F (OscFixture, TableReadsPerInterpolationMode)
{
    math().bpm = 120.0; // 2 cycles per second at 1/4 note
    math().ppqPosition = 0.3;
    const double inc = 2.0 / 44100.0;
    const double start = 0.3 * 32.0 / 32.0;

    for (int mode : {0, 1, 2})
    {
        ports().interpolation.setStep (mode);
        osc->render (512);
        ASSERT_TRUE (ports().oscOutput.perSample);
        double p = start;
        for (int n = 0; n < 512; ++n, p += inc)
        {
            const double expected =
                mode == 0 ? std::trunc (p * 8192.0) : std::nearbyint (p * 262144.0);
            ASSERT_EQ (out()[n], (float) expected) << "mode " << mode << " sample " << n;
        }
    }
}

TEST_F (OscFixture, FastRatesReadCoarserLevels)
{
    math().bpm = 120.0;
    ports().syncDivision.setStep (0); // 64 cycles per second: level 3
    math().ppqPosition = 0.0;
    ports().interpolation.setStep (2);
    osc->render (64);
    const int offset = math().levelOffset32[3];
    EXPECT_EQ (out()[0], (float) offset);
    EXPECT_EQ (out()[1], (float) offset + (float) std::nearbyint (64.0 / 44100.0 * 32768.0));
}

TEST_F (OscFixture, PositionsWrapInsideASpan)
{
    math().bpm = 120.0;
    math().ppqPosition = 0.999; // phase 0.999: the span passes the end of the cycle
    ports().interpolation.setStep (2);
    osc->render (512);
    for (int n = 0; n < 512; ++n)
    {
        ASSERT_GE (out()[n], 0.0f) << n;
        ASSERT_LT (out()[n], 262144.0f) << n;
    }
    EXPECT_LT (out()[511], 10000.0f);
}

TEST_F (OscFixture, PhaseAHairBelowZeroReadsTheFirstValue)
{
    math().ppqPosition = 3.0 - 1e-9; // 1/4 note: the phase reduces to about -1e-9
    for (int mode : {0, 1, 2, 3})
    {
        ports().interpolation.setStep (mode);
        osc->render (1);
        EXPECT_EQ (out()[0], 0.0f) << mode;
    }
}

TEST_F (OscFixture, TempoOutOfRangeHoldsTheCurve)
{
    fillConstant (0.25f);
    ports().oscMode.setStep (qn::oscModeRetriggered);
    for (double bpm : {1.0e300, -1.0e300, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()})
    {
        math().bpm = bpm;
        osc->render (512);
        for (int n = 0; n < 512; ++n)
            ASSERT_EQ (out()[n], 0.25f) << bpm << " sample " << n;
        EXPECT_TRUE (std::isfinite (osc->getPhase())) << bpm;
    }
}

TEST_F (OscFixture, OneShotEndsRampsToTheHoldLevelThenRests)
{
    fillConstant (0.5f);
    osc->setHoldLevel (-1.0f);
    ports().oscMode.setStep (qn::oscModeOneShot);
    math().bpm = 120.0;
    ports().syncDivision.setStep (4); // 1/8 note: 4 cycles per second
    osc->render (0);                  // the preparation picks the one-shot loop for next spans
    osc->noteOn (60, 100, 0.0f);

    // The cycle ends once the phase reaches 63/64.
    const int endSample = (int) std::ceil (0.984375 / (4.0 / 44100.0)) - 1;
    std::vector<float> rendered;
    for (int span = 0; span < 40; ++span)
    {
        osc->render (512);
        if (ports().oscOutput.perSample)
            rendered.insert (rendered.end(), out(), out() + 512);
        else
            rendered.insert (rendered.end(), 512, out()[0]);
    }
    EXPECT_TRUE (osc->isFinished());
    EXPECT_FALSE (ports().oscOutput.perSample);
    EXPECT_EQ (out()[0], -1.0f);

    ASSERT_GT ((int) rendered.size(), endSample + 8821);
    EXPECT_EQ (rendered[(size_t) endSample], 0.5f);
    const float step = (-1.0f - 0.5f) / 8820.0f;
    EXPECT_NEAR (rendered[(size_t) endSample + 1], 0.5f + step, 1e-6f);
    EXPECT_NEAR (rendered[(size_t) endSample + 8820], -1.0f, 1e-4f);
    EXPECT_EQ (rendered[(size_t) endSample + 8821], -1.0f);
    for (int n = 1; n <= 8820; ++n)
        ASSERT_LT (rendered[(size_t) (endSample + n)], rendered[(size_t) (endSample + n - 1)]) << n;

    // A note starts a new cycle from rest.
    osc->noteOn (60, 100, 0.0f);
    osc->render (512);
    EXPECT_TRUE (ports().oscOutput.perSample);
    EXPECT_EQ (out()[0], 0.5f);
    EXPECT_FALSE (osc->isFinished());
}

TEST_F (OscFixture, OneShotEndingLateInASpanContinuesTheRampInTheNext)
{
    fillConstant (1.0f);
    osc->setHoldLevel (0.0f);
    ports().oscMode.setStep (qn::oscModeOneShot);
    osc->render (0);
    osc->noteOn (60, 100, 0.0f);
    // Start so that the end is crossed with 10 samples of the span left.
    const double inc = 2.0 / 44100.0;
    osc->reset (60, (float) (0.984375 - 501.5 * inc));
    osc->render (512);
    EXPECT_TRUE (osc->isFinished());
    EXPECT_EQ (osc->getRampRemaining(), 8820 - 10);
    EXPECT_EQ (out()[501], 1.0f);
    EXPECT_NEAR (out()[502], 1.0f - 1.0f / 8820.0f, 1e-6f);
    osc->render (512);
    EXPECT_EQ (osc->getRampRemaining(), 8820 - 10 - 512);
    EXPECT_NEAR (out()[0], 1.0f - 11.0f / 8820.0f, 1e-5f);
}

TEST_F (OscFixture, RampLengthFollowsTheSampleRate)
{
    fillConstant (1.0f);
    math().setSampleRate (48000.0);
    ports().oscMode.setStep (qn::oscModeOneShot);
    osc->render (0);
    osc->noteOn (60, 100, 0.0f);
    osc->reset (60, 0.984);
    osc->render (64);
    EXPECT_TRUE (osc->isFinished());
    EXPECT_GT (osc->getRampRemaining(), 9600 - 64);
    EXPECT_LE (osc->getRampRemaining(), 9600);
}

TEST_F (OscFixture, SwitchingToOneShotTakesEffectFromTheSecondSpan)
{
    fillConstant (1.0f);
    math().ppqPosition = 0.98; // phase 0.98: the cycle end falls in the first span
    osc->render (512);         // Synced prepares the running loop
    ports().oscMode.setStep (qn::oscModeOneShot);
    osc->render (512);
    EXPECT_FALSE (osc->isFinished());
    osc->reset (60, 0.98f);
    osc->render (512);
    EXPECT_TRUE (osc->isFinished());

    // Leaving the one-shot modes leaves the rest state at the next render; that span still
    // runs the one-shot loop, the one after it runs on.
    ports().oscMode.setStep (qn::oscModeRetriggered);
    osc->render (16);
    osc->render (16);
    EXPECT_FALSE (osc->isFinished());
    EXPECT_TRUE (ports().oscOutput.perSample);
}

TEST_F (OscFixture, CurveEndLevelSnapsWithoutAHoldLevel)
{
    const std::pair<float, float> cases[] = {
        {0.98f, 1.0f}, {0.01f, 0.0f}, {0.5f, 0.5f}, {-0.99f, -1.0f}, {-0.3f, -0.3f}};
    for (const auto& [end, level] : cases)
    {
        ports().waves[0].curve.data[32764] = end;
        EXPECT_EQ (osc->curveEndLevel(), level) << end;
        EXPECT_EQ (osc->getHoldLevel(), level) << end;
    }
    ports().waves[0].curve.perSample = false;
    EXPECT_EQ (osc->curveEndLevel(), 0.0f);
    osc->setHoldLevel (1.0f);
    EXPECT_EQ (osc->getHoldLevel(), 1.0f);
}

TEST_F (OscFixture, EmptyWaveGivesZeroWhileThePhaseRuns)
{
    ports().waves[0].curve.perSample = false;
    ports().oscMode.setStep (qn::oscModeRetriggered);
    osc->noteOn (60, 100, 0.0f);
    osc->render (441);
    EXPECT_FALSE (ports().oscOutput.perSample);
    EXPECT_EQ (out()[0], 0.0f);
    EXPECT_NEAR (osc->getPhase(), 0.02, 1e-12);
}

TEST_F (OscFixture, SetWavePointsTheReadsAtAnotherRecord)
{
    // Wave 0 is empty and wave 5 is not: the render follows wave 5's curve into the cubic
    // table, which holds the values of the wave in use.
    ports().waves[0].curve.perSample = false;
    auto& other = ports().waves[5];
    other.curve.perSample = true;
    std::fill (std::begin (ports().cubicTable.data), std::end (ports().cubicTable.data), -0.75f);
    osc->setWave (&other);
    osc->render (32);
    for (int n = 0; n < 32; ++n)
        ASSERT_EQ (out()[n], -0.75f);
}

} // namespace osctest
