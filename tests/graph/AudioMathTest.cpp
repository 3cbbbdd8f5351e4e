// The tables, the sample rate, the play-head reading and the advance of the transport.
#include "graph/AudioMath.h"
#include "dsp/WaveArithmetic.h"
#include "support/FakePlayHead.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

namespace
{

using qn::AudioMath;

using testsupport::FakePlayHead;
// Checks the numbers an AudioMath object holds and how its transport moves. The first tests
// compare the start values and tables with literals, closed formulas and the wave arithmetic. The
// later ones call setSampleRate, advance and readPlayHead in sequence and read tempo, beats and
// seconds back after a step, so the order of calls inside a test matters. Values that are stored
// or divided once are compared exactly or within a few units in the last place; sums and powers
// get a tolerance.
constexpr auto positionAt = &FakePlayHead::positionAt;

class Maths : public testing::Test
{
protected:
    // GoogleTest builds a new fixture for each TEST_F, so a rate, tempo or position changed in one
    // test cannot reach the next.
    std::unique_ptr<AudioMath> math = std::make_unique<AudioMath>();
};

TEST_F (Maths, StartsAt44100HzAnd120BpmAtZero)
{
    EXPECT_EQ (math->sampleRate, 44100.0);
    EXPECT_EQ (math->sampleRateFloat, 44100.0f);
    EXPECT_DOUBLE_EQ (math->smoothingBase, 50.0 * M_PI / 44100.0);
    // Table samples to step per output sample for a 1 Hz tone over the 8192 samples of level 0:
    // about 0.186.
    EXPECT_DOUBLE_EQ (math->tableRate, 8192.0 / 44100.0);
    EXPECT_EQ (math->getBpm(), 120.0);
    EXPECT_EQ (math->getPpqPosition(), 0.0);
    EXPECT_EQ (math->getSeconds(), 0.0);
}

// The oscillator reads the wave tables through these: they must give the layout in which the
// wave arithmetic writes the mip chain and the cubic table.
TEST_F (Maths, LevelTablesIndexTheWaveTablesAsTheWaveArithmeticLaysThemOut)
{
    using WA = qn::WaveArithmetic;
    // Each level is half as long as the one before and starts where that one ends: 8192, then 8192
    // + 4096 = 12288, then 12288 + 2048 = 14336.
    const int offsets[] = {0,     8192,  12288, 14336, 15360, 15872,
                           16128, 16256, 16320, 16352, 16368, 16376};
    // Stops the test on a mismatch, because the loop uses numLevels to index the twelve offsets
    // above.
    ASSERT_EQ (AudioMath::numLevels, WA::levelCount);
    for (int level = 0; level < AudioMath::numLevels; ++level)
    {
        SCOPED_TRACE (level);
        EXPECT_EQ (math->pow2[level], 1 << level);
        EXPECT_EQ (math->levelSize[level], WA::levelSize (level));
        EXPECT_EQ (math->levelSize32[level], WA::levelSize (level) * WA::cubicFactor);
        EXPECT_EQ (math->levelOffset[level], offsets[level]);
        EXPECT_EQ (math->levelOffset[level], WA::levelOffset (level));
        EXPECT_EQ (math->levelOffset32[level], WA::levelOffset (level) * WA::cubicFactor);
        // The 1 Hz step again, but for the shorter level: level 3 has 1024 samples, so its scale
        // is 1024 / 44100, about 0.0232.
        EXPECT_DOUBLE_EQ (math->levelScale[level], 8192.0 / ((1 << level) * 44100.0));
    }
    // The last level must end exactly where the buffer does: 16376 + 4 = 16380 samples, and 32
    // times that, 524160, in the cubic table.
    EXPECT_EQ (math->levelOffset[11] + math->levelSize[11], WA::mipChainSize);
    EXPECT_EQ (math->levelOffset32[11] + math->levelSize32[11], WA::cubicTableSize);
    EXPECT_EQ (WA::mipChainSize, 16380);
    EXPECT_EQ (WA::cubicTableSize, 524160);
}

TEST_F (Maths, NoteAndPowerTables)
{
    // Equal temperament around note 69: note 81 lies 12 semitones higher and so has twice the
    // frequency.
    EXPECT_NEAR (math->noteHz[69], 440.0f, 440.0f * 1.0e-6f);
    EXPECT_NEAR (math->noteHz[0], 8.1758f, 1.0e-4f);
    EXPECT_NEAR (math->noteHz[127], 12543.85f, 0.05f);
    EXPECT_NEAR (math->noteHz[81], 880.0f, 880.0f * 1.0e-6f);

    EXPECT_EQ (math->pow2Fine[0], 1.0f);
    // Entry i is 2^(i / 512), so entry 256 is 2^0.5.
    EXPECT_NEAR (math->pow2Fine[256], std::sqrt (2.0f), 1.0e-6f);
    EXPECT_NEAR (math->pow2Fine[511], std::exp2 (511.0f / 512.0f), 1.0e-6f);
    // The finer table splits one 1/512 step into 512 slices and holds the power at the middle of a
    // slice, 2^((2i + 1) / 524288). Its last exponent, 1023 / 524288, therefore stays just below
    // the next entry of the coarse table.
    EXPECT_NEAR (math->pow2Finer[0], std::exp2 (1.0 / 524288.0), 1.0e-7);
    EXPECT_NEAR (math->pow2Finer[511], std::exp2 (1023.0 / 524288.0), 1.0e-6);
}

TEST_F (Maths, Exp2Mantissa)
{
    // An entry is the 23-bit mantissa of 2^x at the middle of its slot: (2^(0.5 / 65536) - 1) *
    // 2^23 is about 44.4, stored as 44.
    EXPECT_EQ (math->exp2Mantissa[0], 44);
    EXPECT_EQ (math->exp2Mantissa[65535], 8388519);
    // The table must never fall, or the exponential built from it could drop while its input
    // rises.
    for (int i = 1; i < 65536; ++i)
        ASSERT_GE (math->exp2Mantissa[i], math->exp2Mantissa[i - 1]);

    // The fast exponential that the oscillator builds from the table.
    for (float y : {-3.3f, -1.0f, 0.0f, 0.001f, 0.5f, 1.25f, 7.9f})
    {
        // Adding the float exponent bias and scaling by 2^23 puts the whole part of y in the
        // exponent bits and its fraction below them. For y = 1.25 the exponent field is 128 and
        // the top 16 fraction bits are 16384, which looks up the mantissa of 2^0.25; the result is
        // 2 * 1.189 = 2.378.
        const auto o = (std::int32_t) ((y + 127.0f) * 8388608.0f);
        const std::int32_t bits = (o & ~0x7fffff) | math->exp2Mantissa[(o >> 7) & 65535];
        float result;
        std::memcpy (&result, &bits, sizeof (result));
        // The bound is relative: half a table slot costs about 5.3e-6, and rounding y + 127 to a
        // float adds a similar amount.
        EXPECT_NEAR (result, std::exp2 (y), std::exp2 (y) * 2.0e-5) << y;
    }
}

TEST_F (Maths, SampleRateChangesOnlyTheRateConstants)
{
    math->setSampleRate (48000.0);
    EXPECT_EQ (math->sampleRate, 48000.0);
    EXPECT_EQ (math->sampleRateFloat, 48000.0f);
    EXPECT_DOUBLE_EQ (math->smoothingBase, 50.0 * M_PI / 48000.0);
    EXPECT_DOUBLE_EQ (math->tableRate, 8192.0 / 48000.0);
    // The level scales keep the 44100 they were built with, whatever rate is set later.
    EXPECT_DOUBLE_EQ (math->levelScale[3], 8192.0 / (8.0 * 44100.0));

    // A rate that is zero, negative or not finite is ignored.
    for (double bad : {0.0, -44100.0, std::numeric_limits<double>::infinity(),
                       std::numeric_limits<double>::quiet_NaN()})
    {
        // NaN compares false with everything, so a plain test for rates at or below zero would let
        // it through.
        math->setSampleRate (bad);
        EXPECT_EQ (math->sampleRate, 48000.0);
        EXPECT_DOUBLE_EQ (math->smoothingBase, 50.0 * M_PI / 48000.0);
    }
}

TEST_F (Maths, AdvanceMovesBeatsAndSeconds)
{
    // At 120 bpm a second holds two beats, so 44100 samples move the position by 2 beats. A
    // negative count moves it back by the same rule.
    math->advance (44100);
    EXPECT_DOUBLE_EQ (math->getPpqPosition(), 2.0);
    EXPECT_DOUBLE_EQ (math->getSeconds(), 1.0);
    math->advance (-22050);
    EXPECT_DOUBLE_EQ (math->getPpqPosition(), 1.0);
    EXPECT_DOUBLE_EQ (math->getSeconds(), 0.5);

    // Odd chunks add up to the whole.
    AudioMath chunked;
    chunked.setSampleRate (48000.0);
    for (int n : {512, 512, 37, 0, 1, 511})
        chunked.advance (n);
    // The chunks sum to 1573 samples, with the 0 adding nothing. Repeated addition rounds, hence
    // the tolerance.
    EXPECT_NEAR (chunked.getPpqPosition(), 1573.0 * 2.0 / 48000.0, 1.0e-12);
    EXPECT_NEAR (chunked.getSeconds(), 1573.0 / 48000.0, 1.0e-12);
}

TEST_F (Maths, WithoutAPlayHeadTheTempoIs120AndThePositionRuns)
{
    math->advance (1000);
    const double ppq = math->getPpqPosition();
    // A tempo other than the default makes the return to 120 visible, just as the advance above
    // makes a reset of the position visible.
    math->bpm = 90.0;
    math->readPlayHead (nullptr);
    EXPECT_EQ (math->getBpm(), 120.0);
    EXPECT_EQ (math->getPpqPosition(), ppq);

    // A play head that was given no position counts like no play head at all.
    FakePlayHead silent;
    math->bpm = 90.0;
    math->readPlayHead (&silent);
    EXPECT_EQ (math->getBpm(), 120.0);
    EXPECT_EQ (math->getPpqPosition(), ppq);
}

TEST_F (Maths, APlayingHostSetsThePositionAStoppedOneOnlyTheTempo)
{
    FakePlayHead host;
    math->advance (12345);
    host.position = positionAt (140.0, 16.0, 6.5, true);
    math->readPlayHead (&host);
    EXPECT_EQ (math->getBpm(), 140.0);
    EXPECT_EQ (math->getPpqPosition(), 16.0);
    EXPECT_EQ (math->getSeconds(), 6.5);

    // The 99s would show up below if a stopped host's position were taken over.
    host.position = positionAt (100.0, 99.0, 99.0, false);
    math->readPlayHead (&host);
    EXPECT_EQ (math->getBpm(), 100.0);
    EXPECT_EQ (math->getPpqPosition(), 16.0);
    EXPECT_EQ (math->getSeconds(), 6.5);

    // Playing, but with neither position nor tempo given.
    juce::AudioPlayHead::PositionInfo bare;
    bare.setIsPlaying (true);
    host.position = bare;
    // Unlike a missing play head, a playing host without a position sets beats and seconds to 0
    // instead of leaving them.
    math->readPlayHead (&host);
    EXPECT_EQ (math->getBpm(), 120.0);
    EXPECT_EQ (math->getPpqPosition(), 0.0);
    EXPECT_EQ (math->getSeconds(), 0.0);
}

// Whatever the host reports, the position stays finite.
TEST_F (Maths, UnusableHostValuesCountAsNone)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    FakePlayHead host;
    for (double bpm : {0.0, -120.0, inf, -inf, nan})
    {
        SCOPED_TRACE (bpm);
        host.position = positionAt (bpm, 8.0, 4.0, true);
        // Only the tempo is replaced; the valid position of 8 beats is still taken. Reading it on
        // each pass also undoes the previous advance, so the sums below don't build up.
        math->readPlayHead (&host);
        EXPECT_EQ (math->getBpm(), 120.0);
        math->advance (512);
        EXPECT_TRUE (std::isfinite (math->getPpqPosition()));
        EXPECT_NEAR (math->getPpqPosition(), 8.0 + 512.0 * 2.0 / 44100.0, 1.0e-12);
    }
    for (double position : {inf, nan})
    {
        host.position = positionAt (120.0, position, position, true);
        math->readPlayHead (&host);
        EXPECT_EQ (math->getPpqPosition(), 0.0);
        EXPECT_EQ (math->getSeconds(), 0.0);
    }
}

} // namespace
