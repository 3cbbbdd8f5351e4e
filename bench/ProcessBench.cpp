// The product's processBlock per stereo sample at 48 kHz in 512-sample blocks, Synced and
// Retriggered with notes, beside the plain loop out = in x gain over the same buffers (the
// memory-speed floor); prints how many times the floor each costs, from the thread's CPU time
// so that other processes on a busy machine do not count.
#include "product/AudioProcessor.h"
#include "product/ParameterIndices.h"

#include "BenchClocks.h"
#include "HostPlayHead.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace
{

using benchclocks::LaterClock;
using benchclocks::threadSeconds;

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

// A clock that stands still, so that a hold-off never passes.
class StoppedClock : public qn::MillisecondClock
{
public:
    juce::uint32 now() const override { return time; }
    juce::uint32 time = 0;
};

// Synced, as above, while the host automates four parameters during the hold-off that follows
// the program load: every block drains the host's changes and keeps them held.
void processBlockWhileHostChangesAreHeld (benchmark::State& state)
{
    qn::AudioProcessor processor;
    StoppedClock stopped;
    stopped.time = qn::MillisecondClock::system().now();
    processor.setMillisecondClock (stopped);
    vsthost::HostPlayHead playHead (sampleRate, 120.0, 0.0, true);
    juce::int64 position = 0;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (sampleRate, blockSize);

    const auto input = makeInput();
    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    const int automated[] = {qn::paramMix, qn::paramLoopLength, 500, 1500};
    float value = 0.25f;
    for (auto _ : state)
    {
        value = value == 0.25f ? 0.75f : 0.25f;
        for (const int index : automated)
            processor.setParameter (index, value);
        for (int ch = 0; ch < 2; ++ch)
            buffer.copyFrom (ch, 0, input, ch, 0, blockSize);
        processor.processBlock (buffer, midi);
        playHead.setSamplePosition (position += blockSize);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
    }
    state.SetItemsProcessed (state.iterations() * blockSize);
    processor.setPlayHead (nullptr);
    processor.setMillisecondClock (qn::MillisecondClock::system());
}
BENCHMARK (processBlockWhileHostChangesAreHeld);

// The block at which the host changes "Used Wave", at 44.1 kHz in blocks of range(0) samples:
// the change is drained at the block's start and the cubic table is filled for the new wave.
// Reported as the block's time and its share of the block's duration, beside a block without
// a change.
void usedWaveChangeBlock (benchmark::State& state)
{
    const int samples = (int) state.range (0);
    const double rate = 44100.0;
    qn::AudioProcessor processor;
    const LaterClock later;
    processor.setMillisecondClock (later);
    vsthost::HostPlayHead playHead (rate, 120.0, 0.0, true);
    juce::int64 position = 0;
    processor.setPlayHead (&playHead);
    processor.prepareToPlay (rate, samples);

    juce::AudioBuffer<float> buffer (2, samples);
    juce::MidiBuffer midi;
    const auto block = [&]
    {
        buffer.clear();
        processor.processBlock (buffer, midi);
        playHead.setSamplePosition (position += samples);
    };
    block();

    double changeSeconds = 0.0, steadySeconds = 0.0;
    int wave = 0;
    for (auto _ : state)
    {
        wave = (wave + 1) % 2;
        processor.setParameter (qn::paramUsedWave, (float) wave / 16.0f);
        auto start = threadSeconds();
        block();
        const double change = threadSeconds() - start;

        start = threadSeconds();
        block();
        steadySeconds += threadSeconds() - start;
        changeSeconds += change;
        state.SetIterationTime (change);
    }

    const double blockSeconds = samples / rate;
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["change_block_us"] = benchmark::Counter (changeSeconds * 1.0e6, perIteration);
    state.counters["steady_block_us"] = benchmark::Counter (steadySeconds * 1.0e6, perIteration);
    state.counters["change_block_share"] =
        benchmark::Counter (changeSeconds / blockSeconds, perIteration);
    processor.setPlayHead (nullptr);
    processor.setMillisecondClock (qn::MillisecondClock::system());
}
BENCHMARK (usedWaveChangeBlock)
    ->Arg (32)
    ->Arg (64)
    ->Arg (512)
    ->UseManualTime()
    ->Unit (benchmark::kMicrosecond);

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
            if (run.run_type == Run::RT_Iteration && run.iterations > 0 &&
                run.benchmark_name().rfind ("usedWaveChangeBlock", 0) != 0)
                nsPerSample[run.benchmark_name()] =
                    run.GetAdjustedCPUTime() / blockSize *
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
