// Costs of the MIDI input device's double buffer: one add on the device thread, and the audio
// thread's exchange and merge into the host's MIDI per block.
#include "engine/MidiInputCallback.h"

#include <benchmark/benchmark.h>

namespace
{

const juce::MidiMessage note = juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100);

// The device thread's add of one message that passes the channel filter.
void deviceAdd (benchmark::State& state)
{
    qn::MidiInputCallback callback;
    int added = 0;
    for (auto _ : state)
    {
        callback.handleIncomingMidiMessage (nullptr, note);
        if (++added == 200)
        {
            callback.takeMessages();
            added = 0;
        }
    }
}
BENCHMARK (deviceAdd);

// One block's exchange with N device messages waiting, merged at sample 0 into a host buffer
// that already holds eight host events.
void blockExchangeAndMerge (benchmark::State& state)
{
    qn::MidiInputCallback callback;
    juce::MidiBuffer host;
    host.ensureSize (8192);
    const int waiting = (int) state.range (0);
    for (auto _ : state)
    {
        state.PauseTiming();
        host.clear();
        for (int i = 0; i < 8; ++i)
            host.addEvent (note, i * 60);
        for (int i = 0; i < waiting; ++i)
            callback.handleIncomingMidiMessage (nullptr, note);
        state.ResumeTiming();

        for (const auto metadata : callback.takeMessages())
            host.addEvent (metadata.data, metadata.numBytes, 0);
        benchmark::DoNotOptimize (host.data.getRawDataPointer());
    }
}
BENCHMARK (blockExchangeAndMerge)
    ->Arg (0)
    ->Arg (1)
    ->Arg (16)
    ->Arg (qn::MidiInputCallback::bufferBytes / 9);

} // namespace

BENCHMARK_MAIN();
