// The editor's share of the work. The audio path with the editor open (its queue linked, the
// oscilloscope published, the host moving "Mix" every block so that every block queues an
// index for the editor) beside an identical processor without an editor, block by block in
// turn, from the thread's CPU time; and the message thread's cost of one editor tick plus one
// paint of the wave view with its four traces.
#include "product/AudioEditor.h"
#include "product/AudioProcessor.h"
#include "product/ParameterIndices.h"
#include "ui/waveedit/WaveControl.h"
#include "ui/waveedit/WaveGeometry.h"

#include "BenchClocks.h"
#include "HostPlayHead.h"

#include <benchmark/benchmark.h>
#include <juce_events/juce_events.h>

#include <memory>

namespace
{

using benchclocks::LaterClock;
using benchclocks::threadSeconds;

constexpr int blockSize = 512;
constexpr double sampleRate = 48000.0;
// Blocks between two ticks of the editor's 50 ms timer (4.7 at this rate and size); odd, so
// that the first block after a tick, which finds the paint's data in the cache, is in turn the
// open and the closed editor's.
constexpr int blocksPerTick = 5;

// One processor playing noise at 120 bpm, Synced, with the host moving "Mix" every block.
struct Player
{
    Player()
    {
        processor.setMillisecondClock (clock);
        processor.setPlayHead (&playHead);
        processor.prepareToPlay (sampleRate, blockSize);
        juce::Random random (7);
        for (int ch = 0; ch < 2; ++ch)
            for (int n = 0; n < blockSize; ++n)
                input.setSample (ch, n, random.nextFloat() - 0.5f);
    }

    ~Player()
    {
        processor.setPlayHead (nullptr);
        processor.setMillisecondClock (qn::MillisecondClock::system());
    }

    // The CPU seconds of one block.
    double block()
    {
        mix = mix == 0.25f ? 0.75f : 0.25f;
        processor.setParameter (qn::paramMix, mix);
        for (int ch = 0; ch < 2; ++ch)
            buffer.copyFrom (ch, 0, input, ch, 0, blockSize);
        const double start = threadSeconds();
        processor.processBlock (buffer, midi);
        const double seconds = threadSeconds() - start;
        playHead.setSamplePosition (position += blockSize);
        benchmark::DoNotOptimize (buffer.getReadPointer (0));
        return seconds;
    }

    LaterClock clock;
    qn::AudioProcessor processor;
    vsthost::HostPlayHead playHead{sampleRate, 120.0, 0.0, true};
    juce::int64 position = 0;
    juce::AudioBuffer<float> input{2, blockSize};
    juce::AudioBuffer<float> buffer{2, blockSize};
    juce::MidiBuffer midi;
    float mix = 0.25f;
};

struct OpenEditor
{
    explicit OpenEditor (qn::AudioProcessor& processor)
        : editor (dynamic_cast<qn::AudioEditor*> (processor.createEditor()))
        , view (editor != nullptr ? &editor->getWaveControl() : nullptr)
    {
    }

    // What the message thread does every 50 ms while the wave view repaints.
    void tickAndPaint()
    {
        editor->timerCallback();
        juce::Graphics g (image);
        view->paintEntireComponent (g, false);
    }

    std::unique_ptr<qn::AudioEditor> editor;
    qn::WaveControl* view;
    juce::Image image{juce::Image::ARGB, qn::WaveGeometry::width, qn::WaveGeometry::height, true};
};

// ns per stereo frame of the processor without and with an open editor, and their ratio: the
// oscilloscope's capture and publication, which run only while an editor is open, and the
// editor's queue.
void audioPathWithEditorOpen (benchmark::State& state)
{
    Player closed;
    Player open;
    OpenEditor editor (open.processor);
    if (editor.view == nullptr)
    {
        state.SkipWithError ("the editor has no wave view");
        return;
    }

    double closedSeconds = 0.0, openSeconds = 0.0;
    int blocks = 0;
    bool openFirst = false;
    for (auto _ : state)
    {
        // In turn first and second, so that neither always finds the other's data in the cache.
        openFirst = !openFirst;
        const double seconds = openFirst ? open.block() : 0.0;
        closedSeconds += closed.block();
        const double total = seconds + (openFirst ? 0.0 : open.block());
        openSeconds += total;
        state.SetIterationTime (total);
        if (++blocks % blocksPerTick == 0)
            editor.tickAndPaint();
    }

    const double frames = (double) state.iterations() * blockSize;
    state.counters["closed_ns_per_frame"] = closedSeconds * 1.0e9 / frames;
    state.counters["open_ns_per_frame"] = openSeconds * 1.0e9 / frames;
    state.counters["open_over_closed"] = closedSeconds > 0.0 ? openSeconds / closedSeconds : 0.0;
}
BENCHMARK (audioPathWithEditorOpen)->UseManualTime()->MinTime (2.0);

// One editor tick (the values of one block's changes to the controls, the tip texts' scroll
// step) and one paint of the wave view over four moving traces.
void editorTickAndWavePaint (benchmark::State& state)
{
    Player player;
    OpenEditor editor (player.processor);
    if (editor.view == nullptr)
    {
        state.SkipWithError ("the editor has no wave view");
        return;
    }
    for (int i = 0; i < 8; ++i)
        player.block();

    for (auto _ : state)
    {
        player.block();
        const double start = threadSeconds();
        editor.tickAndPaint();
        state.SetIterationTime (threadSeconds() - start);
    }
}
BENCHMARK (editorTickAndWavePaint)->UseManualTime()->Unit (benchmark::kMicrosecond);

} // namespace

int main (int argc, char** argv)
{
    juce::ScopedJuceInitialiser_GUI juce;
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
