// Audio-thread costs of the messaging layer and the smoother: posting, ring traffic, spans.
#include "dsp/ParameterSmoother.h"
#include "messaging/EventDispatcher.h"
#include "messaging/EventResponder.h"

#include <benchmark/benchmark.h>

namespace
{

using namespace qn;

class CountingResponder : public EventResponder
{
public:
    void respond (const Event& event) override { count += event.id; }
    int count = 0;
};

// What the audio thread pays for one forwarded repaint post into a linked editor, with the
// editor's tick that takes it out again.
void linkedRepaintPost (benchmark::State& state)
{
    EventDispatcher processor (false), editor (true);
    CountingResponder responder;
    processor.subscribe (&responder, evScopeBlock);
    processor.setLinked (&editor);
    for (auto _ : state)
    {
        processor.post (ActionEvent (evScopeBlock), true);
        editor.timerCallback();
    }
    benchmark::DoNotOptimize (responder.count);
}
BENCHMARK (linkedRepaintPost);

// A status text queued and delivered: a reference to the text, no copy of it.
void queuedStringPostAndTick (benchmark::State& state)
{
    EventDispatcher editor (true);
    CountingResponder responder;
    editor.subscribe (&responder, evStatusText);
    const juce::String text ("Select the note that will trigger the modulation.");
    for (auto _ : state)
    {
        editor.post (StringEvent (evStatusText, text), true);
        editor.timerCallback();
    }
    benchmark::DoNotOptimize (responder.count);
}
BENCHMARK (queuedStringPostAndTick);

void fifoPushPop (benchmark::State& state)
{
    static CircularFifo<QueuedIntEvent, 500> ring;
    QueuedIntEvent cell;
    for (auto _ : state)
    {
        ring.push (QueuedIntEvent (IntEvent (evWaveCommand, 1), true));
        ring.pop (cell);
    }
    benchmark::DoNotOptimize (cell.event.value);
}
BENCHMARK (fifoPushPop);

// One 512-sample span of the "Mix" smoother, idle (settled) and running (ramping).
void smootherSpan (benchmark::State& state)
{
    AudioNode root (nullptr);
    auto& port = root.ports->mix.smoothed;
    ParameterSmoother smoother (&root, &port, -0.25f);
    smoother.reset();
    const bool running = state.range (0) != 0;
    float control = 0.5f;
    for (auto _ : state)
    {
        if (running)
            control = control > 0.5f ? 0.0f : 1.0f;
        port.data[0] = control;
        port.perSample = false;
        smoother.process (512);
        benchmark::DoNotOptimize (port.data[511]);
    }
}
BENCHMARK (smootherSpan)->Arg (0)->Arg (1);

} // namespace

BENCHMARK_MAIN();
