// The product's processBlock per stereo sample at 48 kHz in 512-sample blocks, Synced and
// Retriggered with notes, beside the plain loop out = in x gain over the same buffers (the
// memory-speed floor); prints how many times the floor each costs.
#include "product/AudioProcessor.h"
#include "product/ParameterIndices.h"

#include "HostPlayHead.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace
{

constexpr int blockSize = 512;
constexpr double sampleRate = 48000.0;

juce::AudioBuffer<float> makeInput()
{
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::Random random (7);
    for (int ch = 0; ch < 2; ++ch)
        for (int n = 0; n < blockSize; ++n)
            buffer.setSample (ch, n, random.nextFloat() - 0.5f);
    return buffer;
}

void processBlock (benchmark::State& state, float speedType, bool notes)
{
    qn::AudioProcessor processor;
    vsthost::HostPlayHead playHead (sampleRate, 120.0, 0.0, true);
    juce::int64 position = 0;
    processor.setPlayHead (&playHead);
    processor.setNonRealtime (true);
    processor.setParameter (qn::paramSpeedType, speedType);
    processor.setNonRealtime (false);
    processor.prepareToPlay (sampleRate, blockSize);

    const auto input = makeInput();
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::MidiBuffer noteEvents;
    noteEvents.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 100);
    noteEvents.addEvent (juce::MidiMessage::noteOff (1, 60), 300);

    for (auto _ : state)
    {
        for (int ch = 0; ch < 2; ++ch)
            buffer.copyFrom (ch, 0, input, ch, 0, blockSize);
        midi.clear();
        if (notes)
            midi.addEvents (noteEvents, 0, blockSize, 0);
        processor.processBlock (buffer, midi);
        playHead.setSamplePosition (position += blockSize);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    state.SetItemsProcessed (state.iterations() * blockSize);
    processor.setPlayHead (nullptr);
}

void processBlockSynced (benchmark::State& state)
{
    processBlock (state, 0.0f, false);
}
BENCHMARK (processBlockSynced);

void processBlockRetriggeredWithNotes (benchmark::State& state)
{
    processBlock (state, 0.5f, true);
}
BENCHMARK (processBlockRetriggeredWithNotes);

// The floor: the same copy in, then each sample of both channels times a per-sample gain.
void plainGainLoop (benchmark::State& state)
{
    const auto input = makeInput();
    juce::AudioBuffer<float> buffer (2, blockSize);
    float gain[blockSize];
    for (int n = 0; n < blockSize; ++n)
        gain[n] = 0.5f + 0.5f * (float) n / blockSize;

    for (auto _ : state)
    {
        for (int ch = 0; ch < 2; ++ch)
            buffer.copyFrom (ch, 0, input, ch, 0, blockSize);
        benchmark::ClobberMemory();
        for (int ch = 0; ch < 2; ++ch)
        {
            float* out = buffer.getWritePointer (ch);
            for (int n = 0; n < blockSize; ++n)
                out[n] = out[n] * gain[n];
        }
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed (state.iterations() * blockSize);
}
BENCHMARK (plainGainLoop);

// Shows every run as usual and keeps the time per stereo sample of each for the ratios.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);
        for (const auto& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                nsPerSample[run.benchmark_name()] =
                    run.GetAdjustedRealTime() / blockSize *
                    (run.time_unit == benchmark::kNanosecond ? 1.0 : 1.0e3);
    }

    std::map<std::string, double> nsPerSample;
};

} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);

    const auto floor = reporter.nsPerSample.find ("plainGainLoop");
    if (floor != reporter.nsPerSample.end() && floor->second > 0.0)
    {
        std::printf (
            "\nper stereo sample at 48 kHz, 512-sample blocks (target: within 4x the floor)\n");
        for (const auto& [name, ns] : reporter.nsPerSample)
            std::printf ("%-36s %8.3f ns  %6.2fx the plain loop\n", name.c_str(), ns,
                         ns / floor->second);
    }
    benchmark::Shutdown();
    return 0;
}
