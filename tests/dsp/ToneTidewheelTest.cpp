// The volume shaper's gain from shape and depth, and the product's voice around it.
#include "dsp/ToneTidewheel.h"
#include "dsp/GaincarverModulation.h"
#include "dsp/Osc.h"
#include "graph/AudioNode.h"

#include <gtest/gtest.h>

namespace
{

// Feeds the modulation through the arena's ports and compares its output sample by sample with
// input times gain.
class GaincarverFixture : public ::testing::Test
{
protected:
    GaincarverFixture()
        : modulation (&root, &p.audioIn, &p.oscOutput, &p.mix.smoothed, &p.audioOut)
    {
        // The channels differ in sign and slope and no sample is zero, so swapped channels or a
        // wrong gain show up at any position.
        for (int n = 0; n < 512; ++n)
        {
            p.audioIn.channel[0][n] = 0.5f + (float) n / 1024.0f;
            p.audioIn.channel[1][n] = -0.25f - (float) n / 4096.0f;
        }
    }

    // The order of these members matters: p refers into root, and modulation is built from the
    // addresses of both.
    qn::AudioNode root{nullptr};
    qn::AllPorts& p = *root.ports;
    qn::GaincarverModulation modulation;
};

TEST_F (GaincarverFixture, ConstantDepthGain)
{
    struct Case
    {
        float depth, shape, gain;
    };
    // The gains follow 1 + (0.5 * shape - 0.5) * depth. Depth 0.25 with shape 0.5 gives 1 - 0.25 *
    // 0.25 = 0.9375, and depth 0 gives 1 whatever the shape.
    const Case cases[] = {{1.0f, -1.0f, 0.0f},   {1.0f, 0.0f, 0.5f}, {1.0f, 1.0f, 1.0f},
                          {0.0f, -1.0f, 1.0f},   {0.0f, 0.3f, 1.0f}, {0.5f, -1.0f, 0.5f},
                          {0.25f, 0.5f, 0.9375f}};
    for (const auto& c : cases)
    {
        p.mix.smoothed.perSample = false;
        p.mix.smoothed.data[0] = c.depth;
        p.oscOutput.perSample = true;
        std::fill (p.oscOutput.data, p.oscOutput.data + 512, c.shape);
        modulation.process (512);
        for (int n = 0; n < 512; ++n)
        {
            ASSERT_EQ (p.audioOut.channel[0][n], p.audioIn.channel[0][n] * c.gain)
                << c.depth << ", " << c.shape;
            ASSERT_EQ (p.audioOut.channel[1][n], p.audioIn.channel[1][n] * c.gain)
                << c.depth << ", " << c.shape;
        }
    }
}

TEST_F (GaincarverFixture, PerSampleDepthGain)
{
    p.mix.smoothed.perSample = true;
    p.oscOutput.perSample = true;
    for (int n = 0; n < 512; ++n)
    {
        p.mix.smoothed.data[n] = (float) n / 511.0f;
        p.oscOutput.data[n] = -1.0f + (float) n / 256.0f;
    }
    // The span is shorter than the filled ports, so the comparison stops at 300 as well.
    modulation.process (300);
    for (int n = 0; n < 300; ++n)
    {
        const float d = p.mix.smoothed.data[n];
        // Exact equality needs this very order of float operations; the expanded form checked last
        // rounds differently and gets a tolerance.
        const float gain = 1.0f + (0.5f * p.oscOutput.data[n] - 0.5f) * d;
        ASSERT_EQ (p.audioOut.channel[0][n], p.audioIn.channel[0][n] * gain) << n;
        ASSERT_EQ (p.audioOut.channel[1][n], p.audioIn.channel[1][n] * gain) << n;
        ASSERT_NEAR (gain, 1.0f - d / 2 + d * p.oscOutput.data[n] / 2, 1e-6f) << n;
    }
}

TEST_F (GaincarverFixture, ConstantShapeIsExpandedAndFlagged)
{
    p.oscOutput.perSample = false;
    p.oscOutput.data[0] = -1.0f;
    // A leftover value that must be overwritten: with the flag off only sample 0 counts, and its
    // -1 has to be spread over the span.
    p.oscOutput.data[100] = 7.0f;
    p.mix.smoothed.perSample = false;
    p.mix.smoothed.data[0] = 1.0f;
    modulation.process (200);
    EXPECT_TRUE (p.oscOutput.perSample);
    EXPECT_EQ (p.oscOutput.data[100], -1.0f);
    EXPECT_EQ (p.audioOut.channel[0][150], 0.0f);
}

TEST (ToneTidewheel, WiresTheOscillatorToTheArenaAndNeverFinishes)
{
    qn::AudioNode root (nullptr);
    auto& p = *root.ports;
    qn::ToneTidewheel voice (&root);
    EXPECT_EQ (p.interpolation.getStep(), 2);
    EXPECT_FLOAT_EQ (p.interpolation.getValue(), 0.4f);
    EXPECT_FALSE (voice.isFinished());

    // Retriggered, 1/4 note at 120 bpm; wave 0 flat at -1 and "Mix" 1: the input is silenced.
    p.oscMode.setStep (qn::oscModeRetriggered);
    p.syncDivision.setStep (6);
    auto& wave = p.waves[0];
    wave.curve.perSample = true;
    // With the same value everywhere the result does not depend on the phase: shape -1 at depth 1
    // gives gain 0.
    std::fill (std::begin (p.cubicTable.data), std::end (p.cubicTable.data), -1.0f);
    p.mix.smoothed.data[0] = 1.0f;
    std::fill (p.audioIn.data, p.audioIn.data + 1024, 0.5f);
    voice.render (128);
    EXPECT_EQ (p.audioOut.channel[0][127], 0.0f);
    EXPECT_EQ (p.audioOut.channel[1][0], 0.0f);

    // A phase away from 0 makes an unwanted restart visible, and a render of zero samples does not
    // move it.
    voice.getOsc()->reset (60, 0.5f);
    voice.noteOff (-1, 0);
    voice.render (0);
    EXPECT_DOUBLE_EQ (voice.getOsc()->getPhase(), 0.5); // note-offs change nothing
    // In the retriggered mode a note-on puts the phase back to 0, and the note number must reach
    // both the voice and its oscillator.
    voice.noteOn (62, 90, 1, -1);
    EXPECT_EQ (voice.getNote(), 62);
    EXPECT_EQ (voice.getOsc()->getPhase(), 0.0);
    EXPECT_EQ (voice.getOsc()->getNote(), 62);
}

} // namespace
