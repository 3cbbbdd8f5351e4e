// The built plug-in through the VST 2 ABI beside a trivial gain plug-in built with the same
// wrapper: both loaded through the test host's library and run interleaved, block for block,
// in Synced, Retriggered with a note every block and 1-Shot (a note every second), at 44.1 and
// 96 kHz in blocks of 64, 512 and 2048 samples. Prints ns per stereo frame of each and their
// ratio.
#include "product/ParameterIndices.h"

#include "BenchClocks.h"
#include "HostPlayHead.h"
#include "HostedPlugin.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

using benchclocks::threadSeconds;

enum class Mode
{
    synced,
    retriggered,
    oneShot
};

// JUCE's hosting logs every load; the report stays readable without it.
class QuietLogger : public juce::Logger
{
    void logMessage (const juce::String&) override {}
};

// One loaded plug-in with its play head, rendering block after block.
class Runner
{
public:
    Runner (const char* path, double rate, int blockSize, float speedType)
        : block (blockSize)
        , playHead (rate, 120.0, 0.0, true)
        , buffer (2, blockSize)
    {
        juce::String error;
        plugin = vsthost::HostedPlugin::load (path, rate, blockSize, error);
        if (plugin == nullptr)
            return;
        auto& instance = plugin->instance();
        instance.setPlayHead (&playHead);

        // The wrapper learns the process level at a block; offline, a parameter applies at
        // once instead of waiting out the hold-off that follows the program load.
        instance.setNonRealtime (true);
        instance.prepareToPlay (rate, blockSize);
        render (false);
        if (speedType >= 0.0f)
            plugin->setParameter (qn::paramSpeedType, speedType);
        instance.setNonRealtime (false);
        render (false);
    }

    ~Runner()
    {
        if (plugin != nullptr)
            plugin->instance().setPlayHead (nullptr);
    }

    bool isLoaded() const { return plugin != nullptr; }

    void setInput (const juce::AudioBuffer<float>& noise) { input = &noise; }

    void render (bool note)
    {
        for (int ch = 0; ch < 2; ++ch)
            if (input != nullptr)
                buffer.copyFrom (ch, 0, *input, ch, 0, block);
            else
                buffer.clear (ch, 0, block);
        midi.clear();
        if (note)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), block / 3);
        playHead.setSamplePosition (position);
        plugin->instance().processBlock (buffer, midi);
        position += block;
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }

private:
    int block;
    vsthost::HostPlayHead playHead;
    std::unique_ptr<vsthost::HostedPlugin> plugin;
    juce::AudioBuffer<float> buffer;
    const juce::AudioBuffer<float>* input = nullptr;
    juce::MidiBuffer midi;
    juce::int64 position = 0;
};

juce::AudioBuffer<float> makeNoise (int samples)
{
    juce::AudioBuffer<float> noise (2, samples);
    juce::Random random (7);
    for (int ch = 0; ch < 2; ++ch)
        for (int n = 0; n < samples; ++n)
            noise.setSample (ch, n, random.nextFloat() - 0.5f);
    return noise;
}

void productBesideGain (benchmark::State& state, Mode mode)
{
    const double rate = (double) state.range (0);
    const int block = (int) state.range (1);
    const float speedType = mode == Mode::synced ? 0.0f : mode == Mode::retriggered ? 0.5f : 1.0f;

    Runner product (TW_PLUGIN_PATH, rate, block, speedType);
    Runner gain (TW_GAIN_PLUGIN_PATH, rate, block, -1.0f);
    if (!product.isLoaded() || !gain.isLoaded())
    {
        state.SkipWithError ("a plug-in did not load");
        return;
    }
    const auto noise = makeNoise (block);
    product.setInput (noise);
    gain.setInput (noise);

    // Each timed run covers at least 4096 frames, so the clock's own cost stays small.
    const int blocksPerRun = std::max (1, 4096 / block);
    const int blocksPerSecond = std::max (1, (int) (rate / block));
    int blockIndex = 0;
    double productSeconds = 0.0, gainSeconds = 0.0;
    for (auto _ : state)
    {
        auto start = threadSeconds();
        for (int b = 0; b < blocksPerRun; ++b)
        {
            const bool note = mode == Mode::retriggered ||
                              (mode == Mode::oneShot && (blockIndex + b) % blocksPerSecond == 0);
            product.render (note);
        }
        const double productRun = threadSeconds() - start;

        start = threadSeconds();
        for (int b = 0; b < blocksPerRun; ++b)
            gain.render (mode != Mode::synced);
        const double gainRun = threadSeconds() - start;

        blockIndex += blocksPerRun;
        productSeconds += productRun;
        gainSeconds += gainRun;
        state.SetIterationTime (productRun + gainRun);
    }

    const double frames = (double) state.iterations() * blocksPerRun * block;
    state.counters["product_ns"] = productSeconds / frames * 1.0e9;
    state.counters["gain_ns"] = gainSeconds / frames * 1.0e9;
    state.counters["ratio"] = gainSeconds > 0.0 ? productSeconds / gainSeconds : 0.0;
}

void applyCases (benchmark::internal::Benchmark* b)
{
    for (const int rate : {44100, 96000})
        for (const int block : {64, 512, 2048})
            b->Args ({rate, block});
    b->ArgNames ({"rate", "block"})->UseManualTime()->MinTime (0.3);
}

void synced (benchmark::State& state)
{
    productBesideGain (state, Mode::synced);
}
BENCHMARK (synced)->Apply (applyCases);

void retriggeredNoteEveryBlock (benchmark::State& state)
{
    productBesideGain (state, Mode::retriggered);
}
BENCHMARK (retriggeredNoteEveryBlock)->Apply (applyCases);

void oneShotNoteEverySecond (benchmark::State& state)
{
    productBesideGain (state, Mode::oneShot);
}
BENCHMARK (oneShotNoteEverySecond)->Apply (applyCases);

// Shows every run as usual and prints the table of ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && run.counters.count ("ratio") != 0)
                rows.push_back ({run.benchmark_name(), run.counters.at ("product_ns").value,
                                 run.counters.at ("gain_ns").value,
                                 run.counters.at ("ratio").value});
    }

    struct Row
    {
        std::string name;
        double product, gain, ratio;
    };
    std::vector<Row> rows;
};

} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    QuietLogger quiet;
    juce::Logger::setCurrentLogger (&quiet);
    benchmark::Initialize (&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);

    std::printf ("\nns per stereo frame through the VST 2 ABI (targets: Synced within 4x the gain "
                 "plug-in, Retriggered with a note every block within 5x)\n");
    std::printf ("%-56s %10s %10s %8s\n", "case", "Tidewheel", "gain", "ratio");
    for (const auto& row : reporter.rows)
        std::printf ("%-56s %10.3f %10.3f %7.2fx\n", row.name.c_str(), row.product, row.gain,
                     row.ratio);
    benchmark::Shutdown();
    juce::Logger::setCurrentLogger (nullptr);
    return 0;
}
