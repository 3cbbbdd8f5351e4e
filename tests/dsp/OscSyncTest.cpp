// The oscillator's timing: rates and phases of the modes, the division table, phase reduction.
#include "OscFixture.h"

namespace osctest
{

TEST_F (OscFixture, SyncedTakesRateAndPhaseFromTempoAndBeat)
{
    struct Case
    {
        int divisionStep;
        double bpm, ppq, rate, phase;
    };
    const Case cases[] = {
        {6, 120.0, 1.25, 2.0, 0.25},        // 1/4 note
        {10, 120.0, 6.0, 0.5, 0.5},         // 1 bar
        {4, 120.0, 1.5, 4.0, 0.0},          // 1/8 note
        {8, 90.0, 3.0, 0.75, 0.5},          // 1/2 note: 2 beats per cycle
        {17, 120.0, 64.0, 1.0 / 64.0, 0.5}, // 128 beats per cycle
        {0, 120.0, 1.0 / 64.0, 64.0, 0.5},  // 1/32 beat per cycle
    };
    for (const auto& c : cases)
    {
        ports().syncDivision.setStep (c.divisionStep);
        math().bpm = c.bpm;
        math().ppqPosition = c.ppq;
        EXPECT_DOUBLE_EQ (osc->getRate(), c.rate) << c.divisionStep;
        EXPECT_DOUBLE_EQ (osc->getPhase(), c.phase) << c.divisionStep;
    }
}

TEST_F (OscFixture, DivisionTableHasItsIrregularStep)
{
    const int expected[] = {1,  2,   4,   8,   16,  24,  32,   48,   64,
                            96, 128, 192, 256, 392, 512, 1024, 2048, 4096};
    for (int step = 0; step < 18; ++step)
    {
        ports().syncDivision.setStep (step);
        EXPECT_EQ (osc->getDivision(), expected[step]) << step;
    }
}

TEST_F (OscFixture, SyncedIgnoresNotesRetriggeredRunsOnFromThem)
{
    math().ppqPosition = 1.25;
    osc->noteOn (60, 100, 0.0f);
    osc->getRate();
    EXPECT_DOUBLE_EQ (osc->getPhase(), 0.25);

    ports().oscMode.setStep (qn::oscModeRetriggered);
    osc->noteOn (60, 100, 0.0f);
    EXPECT_DOUBLE_EQ (osc->getRate(), 2.0);
    EXPECT_DOUBLE_EQ (osc->getPhase(), 0.0);
    osc->advance (44100); // a second at 2 cycles per second, wrapped at the next span
    osc->advance (11025);
    osc->getRate();
    EXPECT_NEAR (osc->getPhase(), 0.5, 1e-12);
}

TEST_F (OscFixture, PhaseReductionKeepsTheFraction)
{
    EXPECT_EQ (qn::OscSync::reducePhase (3.0), 0.0);
    EXPECT_EQ (qn::OscSync::reducePhase (2.75), 0.75);
    EXPECT_EQ (qn::OscSync::reducePhase (0.5), 0.5);
    EXPECT_NEAR (qn::OscSync::reducePhase (-0.25), 0.75, 1e-15);
    // Within 1.5e-8 below an integer the rounding lands a hair below 0.
    const double hair = qn::OscSync::reducePhase (3.0 - 1e-9);
    EXPECT_LT (hair, 0.0);
    EXPECT_GT (hair, -2e-9);
}

TEST_F (OscFixture, FreeAndNoteRates)
{
    ports().freeRate.setValue (0.5f);
    EXPECT_NEAR (osc->getFreeRate(), 10.24f, 1e-4f);
    ports().freeRate.setValue (0.0f);
    EXPECT_NEAR (osc->getFreeRate(), 0.02f, 1e-7f);

    ports().oscMode.setStep (qn::oscModeNote);
    osc->noteOn (69, 100, 0.0f);
    EXPECT_NEAR (osc->getRate(), 440.0, 1e-3);

    // Free timed: the phase follows the running time.
    ports().freeRate.setValue (0.5f);
    ports().oscMode.setStep (qn::oscModeFreeTimed);
    math().seconds = 1.0;
    const double rate = osc->getRate();
    EXPECT_NEAR (osc->getPhase(), rate - std::floor (rate), 1e-6);
}

} // namespace osctest
