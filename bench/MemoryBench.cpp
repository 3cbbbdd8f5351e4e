// The resident memory one instance adds: several instances of the built plug-in, and of the
// trivial gain plug-in, opened through the VST 2 ABI, resumed and rendering; and what the
// product's own parts of one instance hold.
#include "dsp/WaveCubic.h"
#include "engine/MidiInputCallback.h"
#include "engine/NoteEventQueue.h"
#include "engine/OscilloscopeData.h"
#include "graph/AllPorts.h"
#include "product/AudioProcessor.h"

#include "HostPlayHead.h"
#include "HostedPlugin.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr int instances = 10;
constexpr int blocks = 100;
constexpr int blockSize = 512;
constexpr double sampleRate = 44100.0;
constexpr double megabyte = 1024.0 * 1024.0;

// Resident bytes of this process.
double residentBytes()
{
    std::ifstream statm ("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return (double) resident * (double) sysconf (_SC_PAGESIZE);
}

// Bytes in use on the heap, small blocks and mapped ones.
double heapBytes()
{
    const auto info = mallinfo2();
    return (double) (info.uordblks + info.hblkhd);
}

// JUCE's hosting logs every load; the report stays readable without it.
class QuietLogger : public juce::Logger
{
    void logMessage (const juce::String&) override {}
};

// Resumes the instance and renders blocks of noise through it, with a note now and then.
void renderBlocks (juce::AudioPluginInstance& plugin)
{
    vsthost::HostPlayHead playHead (sampleRate, 120.0, 0.0, true);
    plugin.setPlayHead (&playHead);
    plugin.prepareToPlay (sampleRate, blockSize);

    juce::AudioBuffer<float> buffer (2, blockSize);
    juce::MidiBuffer midi;
    juce::Random random (3);
    for (int block = 0; block < blocks; ++block)
    {
        for (int ch = 0; ch < 2; ++ch)
            for (int n = 0; n < blockSize; ++n)
                buffer.setSample (ch, n, random.nextFloat() - 0.5f);
        midi.clear();
        if (block % 10 == 0)
            midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 17);
        playHead.setSamplePosition ((juce::int64) block * blockSize);
        plugin.processBlock (buffer, midi);
    }
    plugin.setPlayHead (nullptr);
}

// Opens one instance first (the library, JUCE's shared state, the first instance's pages),
// then `instances` more, each resumed and rendering; reports what each of those adds.
void residentPerInstance (benchmark::State& state, const char* path)
{
    for (auto _ : state)
    {
        // Freed pages of earlier measurements go back first, so that reusing them does not
        // hide what these instances take.
        malloc_trim (0);
        juce::String error;
        std::vector<std::unique_ptr<vsthost::HostedPlugin>> open;
        const double beforeFirst = residentBytes();
        open.push_back (vsthost::HostedPlugin::load (path, sampleRate, blockSize, error));
        if (open.back() == nullptr)
        {
            state.SkipWithError (error.toRawUTF8());
            return;
        }
        renderBlocks (open.back()->instance());
        const double afterFirst = residentBytes();
        const double heapAfterFirst = heapBytes();

        for (int i = 0; i < instances; ++i)
        {
            open.push_back (vsthost::HostedPlugin::load (path, sampleRate, blockSize, error));
            renderBlocks (open.back()->instance());
        }
        const double afterAll = residentBytes();
        const double heapAfterAll = heapBytes();

        state.counters["first_MB"] = (afterFirst - beforeFirst) / megabyte;
        state.counters["each_further_MB"] = (afterAll - afterFirst) / instances / megabyte;
        state.counters["heap_each_further_MB"] =
            (heapAfterAll - heapAfterFirst) / instances / megabyte;
    }
}

#ifdef TW_GAIN_PLUGIN_PATH
void residentPerInstanceGain (benchmark::State& state)
{
    residentPerInstance (state, TW_GAIN_PLUGIN_PATH);
}
BENCHMARK (residentPerInstanceGain)->Iterations (1)->Unit (benchmark::kMillisecond);
#endif

void residentPerInstanceProduct (benchmark::State& state)
{
    residentPerInstance (state, TW_PLUGIN_PATH);
}
BENCHMARK (residentPerInstanceProduct)->Iterations (1)->Unit (benchmark::kMillisecond);

// The product's processor built in-process: its heap and resident growth, and the sizes of
// its largest parts.
void productParts (benchmark::State& state)
{
    for (auto _ : state)
    {
        malloc_trim (0);
        const double heapBefore = heapBytes();
        const double residentBefore = residentBytes();
        auto processor = std::make_unique<qn::AudioProcessor>();
        processor->prepareToPlay (sampleRate, blockSize);
        const double heap = heapBytes() - heapBefore;
        const double resident = residentBytes() - residentBefore;

        const double arena = sizeof (qn::AllPorts);
        const double renderers = qn::waveCount * sizeof (qn::WaveCubic);
        const double scope = 4 * sizeof (qn::OscilloscopeData);
        // The MIDI device's double buffer is allocated apart; the note queue lives in the
        // processor object.
        const double midiDevice =
            sizeof (qn::MidiInputCallback) + 2 * qn::MidiInputCallback::bufferBytes;
        const double midi = midiDevice + sizeof (qn::NoteEventQueue);
        const double processorObject = sizeof (qn::AudioProcessor);

        state.counters["heap_MB"] = heap / megabyte;
        state.counters["resident_MB"] = resident / megabyte;
        state.counters["port_arena_MB"] = arena / megabyte;
        state.counters["wave_renderers_MB"] = renderers / megabyte;
        state.counters["scope_records_MB"] = scope / megabyte;
        state.counters["midi_buffers_MB"] = midi / megabyte;
        state.counters["processor_object_MB"] = processorObject / megabyte;
        state.counters["other_heap_MB"] =
            (heap - arena - renderers - scope - midiDevice - processorObject) / megabyte;
    }
}
BENCHMARK (productParts)->Iterations (1)->Unit (benchmark::kMillisecond);

// Shows every run as usual and keeps the counters for the summary.
class SummaryReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns (const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns (runs);
        for (const auto& run : runs)
            for (const auto& [name, counter] : run.counters)
                values[run.benchmark_name() + "." + name] = counter.value;
    }

    double get (const std::string& key) const
    {
        const auto found = values.find (key);
        return found != values.end() ? found->second : 0.0;
    }

    std::map<std::string, double> values;
};

} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    QuietLogger quiet;
    juce::Logger::setCurrentLogger (&quiet);
    benchmark::Initialize (&argc, argv);
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);

    const auto product = [&] (const char* key)
    { return reporter.get (std::string ("residentPerInstanceProduct/iterations:1.") + key); };
    const auto parts = [&] (const char* key)
    { return reporter.get (std::string ("productParts/iterations:1.") + key); };
    std::printf ("\nresident MB per further instance (%d opened through the VST 2 ABI, resumed, %d "
                 "blocks each; target: under 8)\n",
                 instances, blocks);
    std::printf ("  Tidewheel                  %7.2f  (the first, with the library: %.2f)\n",
                 product ("each_further_MB"), product ("first_MB"));
    std::printf ("  trivial gain plug-in       %7.2f\n",
                 reporter.get ("residentPerInstanceGain/iterations:1.each_further_MB"));
    std::printf ("  Tidewheel's own heap       %7.2f  (arena %.2f, wave renderers %.2f, scope "
                 "records %.3f, MIDI buffers %.3f, processor object %.2f, other %.2f)\n",
                 parts ("heap_MB"), parts ("port_arena_MB"), parts ("wave_renderers_MB"),
                 parts ("scope_records_MB"), parts ("midi_buffers_MB"),
                 parts ("processor_object_MB"), parts ("other_heap_MB"));
    std::printf ("  wrapper and host records   %7.2f  (heap through the ABI less the own heap: "
                 "JUCE's wrapper and its hosting's objects for the 1944 parameters)\n",
                 product ("heap_each_further_MB") - parts ("heap_MB"));
    benchmark::Shutdown();
    juce::Logger::setCurrentLogger (nullptr);
    return 0;
}
