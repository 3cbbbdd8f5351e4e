// The built plug-in end to end through the test host: the gain curve's period, phase and values
// in each speed type, the note timing, the one-shot hold, the wave choice, "Mix" 0, and the
// same output whatever the host's block size.
#include "HostedPlugin.h"
#include "Signals.h"
#include "dsp/WaveArithmetic.h"
#include "graph/AllPorts.h"
#include "product/AudioProcessor.h"
#include "product/ParameterIndices.h"
#include "support/ChunkLayout.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace
{

constexpr double rate = 48000.0;
constexpr double bpm = 120.0;
constexpr int cubicSize = 262144; // level 0 of a cubic table: every rate here is below 5.38 Hz

struct Setting
{
    int index;
    float value;
};

class VolumeShaping : public ::testing::Test
{
protected:
    // The wave tables as the processor renders them from the default bank: the reference that
    // the rendered gain must follow.
    static void SetUpTestSuite() { reference = std::make_unique<qn::AudioProcessor>(); }
    static void TearDownTestSuite() { reference.reset(); }

    // The cubic table that the oscillator reads while `wave` is in use.
    static const float* cubicTable (int wave)
    {
        static std::vector<float> tables[qn::waveCount];
        auto& table = tables[wave];
        if (table.empty())
        {
            table.resize ((size_t) qn::WaveArithmetic::cubicTableSize);
            qn::WaveArithmetic::renderCubicTable (reference->ports->waves[wave].mipChain.data,
                                                  table.data());
        }
        return table.data();
    }

    // The gain for a curve value at "Mix" 1.0, as the volume shaper computes it.
    static float gainFor (float shape) { return shape * 0.5f + 0.5f; }

    // The gain of `wave` at a phase in cycles, read from the table as the oscillator reads it.
    static float gainAt (int wave, double phase)
    {
        phase -= std::floor (phase);
        const auto index = (int) std::nearbyint (phase * cubicSize) & (cubicSize - 1);
        return gainFor (cubicTable (wave)[index]);
    }

    // Loads the plug-in and stores the settings in its program through a bank chunk, so they
    // reach the ports at the first block whatever the host's process level.
    static std::unique_ptr<vsthost::HostedPlugin> load (const std::vector<Setting>& settings)
    {
        juce::String error;
        auto plugin = vsthost::HostedPlugin::load (testpaths::plugin(), rate, 4096, error);
        EXPECT_NE (plugin, nullptr) << error;
        if (plugin == nullptr || settings.empty())
            return plugin;
        auto chunk = plugin->getChunk (false);
        EXPECT_EQ (chunk.getSize(), 7808u);
        for (const auto& s : settings)
            testsupport::setValueAt (chunk, testsupport::bankValueOffset (s.index), s.value);
        EXPECT_TRUE (plugin->setChunk (chunk, false));
        return plugin;
    }

    // A real-time stream unless the options say otherwise: the settings reach the ports at the
    // first block either way.
    static vsthost::RenderOptions realtime()
    {
        vsthost::RenderOptions options;
        options.realtime = true;
        return options;
    }

    static juce::AudioBuffer<float> render (const std::vector<Setting>& settings,
                                            vsthost::RenderOptions options, int samples,
                                            const juce::String& signal = "const:1")
    {
        auto plugin = load (settings);
        if (plugin == nullptr)
            return {};
        juce::AudioBuffer<float> input;
        EXPECT_TRUE (vsthost::makeSignal (signal, rate, samples, input).isEmpty());
        options.bpm = bpm;
        return plugin->render (input, options);
    }

    // At most one sample in 100,000 (and at least one) may differ by more than 1e-5.
    static void expectSame (const float* actual, const float* expected, int n,
                            const std::string& what)
    {
        int above = 0;
        int first = -1;
        for (int i = 0; i < n; ++i)
            if (!(std::abs (actual[i] - expected[i]) <= 1e-5f))
            {
                if (first < 0)
                    first = i;
                ++above;
            }
        EXPECT_LE (above, 1 + n / 100000)
            << what << ": first at " << first << ", " << (first >= 0 ? actual[first] : 0.0f)
            << " against " << (first >= 0 ? expected[first] : 0.0f);
    }

    // The wave (0..15) whose Synced curve the output follows from sample `from` on, or -1.
    static int matchingWave (const juce::AudioBuffer<float>& out, int from, int division)
    {
        for (int wave = 0; wave < 16; ++wave)
        {
            bool all = true;
            for (int i = from; i < out.getNumSamples() && all; i += 7)
                all = std::abs (out.getSample (0, i) -
                                gainAt (wave, i * bpm / (60.0 * rate) * 32.0 / division)) <= 1e-5f;
            if (all)
                return wave;
        }
        return -1;
    }

    static inline std::unique_ptr<qn::AudioProcessor> reference;
};

constexpr float speedSynced = 0.0f;
constexpr float speedRetriggered = 0.5f;
constexpr float speedOneShot = 1.0f;

TEST_F (VolumeShaping, SyncedPeriodIsTheLoopLengthAndFollowsTheTable)
{
    struct Case
    {
        float loopLength;
        int division; // 128th notes per cycle
        int period;   // samples at 120 bpm and 48 kHz
    };
    const Case cases[] = {
        {0.0f, 16, 12000}, {0.25f, 32, 24000}, {0.5f, 64, 48000}, {1.0f, 128, 96000}};
    for (const auto& c : cases)
    {
        const int n = 2 * c.period + 1000;
        const auto out = render ({{qn::paramLoopLength, c.loopLength}}, realtime(), n);
        ASSERT_EQ (out.getNumSamples(), n);

        std::vector<float> expected ((size_t) n);
        for (int i = 0; i < n; ++i)
            expected[(size_t) i] = gainAt (0, i * bpm / (60.0 * rate) * 32.0 / c.division);
        const std::string what = "loop " + std::to_string (c.division);
        expectSame (out.getReadPointer (0), expected.data(), n, what + " left");
        expectSame (out.getReadPointer (1), expected.data(), n, what + " right");
        expectSame (out.getReadPointer (0) + c.period, out.getReadPointer (0), n - c.period,
                    what + " period");
        EXPECT_GT (std::abs (out.getSample (0, c.period / 4) - out.getSample (0, 0)), 0.1f) << what;
    }
}

TEST_F (VolumeShaping, SyncedStartsInPhaseWithTheBeat)
{
    auto fromZero = realtime();
    auto fromHalf = realtime();
    fromHalf.ppqStart = 0.5; // 12000 samples later at 120 bpm
    const auto a = render ({}, fromZero, 48000);
    const auto b = render ({}, fromHalf, 36000);
    expectSame (b.getReadPointer (0), a.getReadPointer (0) + 12000, 36000, "half a beat on");
}

TEST_F (VolumeShaping, RetriggeredRestartsAtTheNoteSample)
{
    auto options = realtime();
    options.notes = {{7777, 60, 100}, {30001, 64, 90}};
    const int n = 50000;
    const auto out = render ({{qn::paramSpeedType, speedRetriggered}}, options, n);
    const double inc = 2.0 / rate; // 1/4 note at 120 bpm: 2 cycles per second

    std::vector<float> expected ((size_t) n);
    for (int i = 7777; i < n; ++i)
        expected[(size_t) i] = gainAt (0, (i - (i < 30001 ? 7777 : 30001)) * inc);
    expectSame (out.getReadPointer (0) + 7777, expected.data() + 7777, n - 7777, "after notes");
    EXPECT_EQ (out.getSample (0, 7777), gainFor (cubicTable (0)[0]));
    EXPECT_EQ (out.getSample (1, 30001), gainFor (cubicTable (0)[0]));
    // The curve was elsewhere just before each note.
    EXPECT_GT (std::abs (out.getSample (0, 30000) - out.getSample (0, 30001)), 0.05f);
}

TEST_F (VolumeShaping, OneShotRunsOneCycleThenRampsToTheHoldLevel)
{
    struct Case
    {
        float usedWave;
        int wave;
        float hold;
    };
    const Case cases[] = {{0.0f, 0, 1.0f}, {0.5f, 8, -1.0f}, {14.0f / 16.0f, 14, -1.0f}};
    const int note = 1000;
    const int cycleEnd = note + 23625; // 63/64 of 24000 samples
    const int rampEnd = cycleEnd + 9600;
    for (const auto& c : cases)
    {
        auto options = realtime();
        options.notes = {{note, 60, 100}, {60000, 60, 100}};
        const auto out = render (
            {{qn::paramSpeedType, speedOneShot}, {qn::paramUsedWave, c.usedWave}}, options, 62000);
        const std::string what = "wave " + std::to_string (c.wave + 1);
        std::vector<float> expected ((size_t) cycleEnd);
        for (int i = note; i < cycleEnd - 4; ++i)
            expected[(size_t) i] = gainAt (c.wave, (i - note) * 2.0 / rate);
        expectSame (out.getReadPointer (0) + note, expected.data() + note, cycleEnd - 4 - note,
                    what);

        const float holdGain = gainFor (c.hold);
        for (int i = rampEnd + 4; i < 60000; ++i)
            ASSERT_EQ (out.getSample (0, i), holdGain) << what << " at " << i;
        for (int i = cycleEnd + 8; i < rampEnd - 4; i += 100)
        {
            const float before = out.getSample (0, i - 100);
            const float now = out.getSample (0, i);
            ASSERT_LE (std::abs (now - holdGain), std::abs (before - holdGain) + 1e-4f)
                << what << " at " << i;
        }
        // The next note starts a new cycle from rest.
        EXPECT_EQ (out.getSample (0, 60000), gainFor (cubicTable (c.wave)[0])) << what;
    }
}

TEST_F (VolumeShaping, UsedWaveChangesTheCurve)
{
    std::vector<juce::AudioBuffer<float>> outputs;
    for (int wave : {0, 1, 15})
    {
        const int n = 24000;
        outputs.push_back (
            render ({{qn::paramUsedWave, wave == 15 ? 1.0f : wave / 16.0f}}, realtime(), n));
        std::vector<float> expected ((size_t) n);
        for (int i = 0; i < n; ++i)
            expected[(size_t) i] = gainAt (wave, i * 2.0 / rate);
        expectSame (outputs.back().getReadPointer (0), expected.data(), n,
                    "wave " + std::to_string (wave + 1));
    }
    for (size_t a = 0; a < outputs.size(); ++a)
        for (size_t b = a + 1; b < outputs.size(); ++b)
        {
            float largest = 0.0f;
            for (int i = 0; i < 24000; ++i)
                largest = std::max (
                    largest, std::abs (outputs[a].getSample (0, i) - outputs[b].getSample (0, i)));
            EXPECT_GT (largest, 0.1f) << a << " against " << b;
        }
}

TEST_F (VolumeShaping, MixZeroLeavesTheAudioUnchanged)
{
    for (const char* signal : {"const:0.7", "sine:440"})
    {
        const int n = 48000;
        const auto out = render ({{qn::paramMix, 0.0f}}, realtime(), n, signal);
        juce::AudioBuffer<float> input;
        ASSERT_TRUE (vsthost::makeSignal (signal, rate, n, input).isEmpty());
        // The depth glides down from the bank's 1.0 first.
        for (int ch = 0; ch < 2; ++ch)
            for (int i = 19200; i < n; ++i)
                ASSERT_EQ (out.getSample (ch, i), input.getSample (ch, i))
                    << signal << " " << ch << ", " << i;
    }
}

TEST_F (VolumeShaping, BlockSizesGiveTheSameOutput)
{
    struct Scenario
    {
        const char* name;
        std::vector<Setting> settings;
        std::vector<vsthost::NoteAt> notes;
    };
    const Scenario scenarios[] = {
        {"synced", {{qn::paramLoopLength, 0.0f}}, {{5000, 60, 100}}},
        {"retriggered",
         {{qn::paramSpeedType, speedRetriggered}},
         {{3001, 60, 100}, {40000, 62, 100}, {40000, 63, 0}}},
        {"1-shot",
         {{qn::paramSpeedType, speedOneShot}, {qn::paramUsedWave, 0.5f}},
         {{511, 60, 100}, {52000, 60, 100}}},
    };
    const int n = 100000;
    for (const auto& s : scenarios)
    {
        auto options = realtime();
        options.notes = s.notes;
        options.blockSize = 512;
        const auto base = render (s.settings, options, n);
        for (int block : {1, 64, 511, 513, 4096})
        {
            options.blockSize = block;
            const auto out = render (s.settings, options, n);
            for (int ch = 0; ch < 2; ++ch)
                expectSame (out.getReadPointer (ch), base.getReadPointer (ch), n,
                            std::string (s.name) + " block " + std::to_string (block));
        }
    }
}

TEST_F (VolumeShaping, SteppedValuesThatAreNotFiniteSelectAWaveInRange)
{
    struct Case
    {
        float value;
        int wave; // -1: any of the 16
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {{nan, -1}, {inf, -1}, {-inf, -1}, {1.0e30f, 15}, {-3.0f, 0}};
    for (const auto& c : cases)
    {
        // Offline from the first block on: the host's changes apply at once before the second.
        vsthost::RenderOptions options;
        options.parameters = {{512, qn::paramUsedWave, c.value},
                              {512, qn::paramSpeedType, nan},
                              {512, qn::paramLoopLength, nan}};
        const auto hosted = render ({{qn::paramUsedWave, 0.25f}}, options, 8192);
        // The same values in a stored program.
        const auto stored = render (
            {{qn::paramUsedWave, c.value}, {qn::paramSpeedType, nan}, {qn::paramLoopLength, nan}},
            realtime(), 8192);
        for (const auto* out : {&hosted, &stored})
        {
            // Synced at a 1/8 note: the speed type and the loop length fall to their first steps.
            const int wave = matchingWave (*out, 512, 16);
            const char* path = out == &hosted ? " from the host" : " stored";
            EXPECT_GE (wave, 0) << c.value << path;
            if (c.wave >= 0)
            {
                EXPECT_EQ (wave, c.wave) << c.value << path;
            }
        }
    }
}

} // namespace
