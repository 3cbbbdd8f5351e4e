// The built plug-in beside a trivial gain plug-in built with the same wrapper, both driven as a
// host written in C drives them: dlopen, VSTPluginMain, the dispatcher and processReplacing
// called straight through the effect (tools/abihost), with no hosting layer between whose own
// cost would be added to both. In one run and interleaved: Synced, Retriggered with a note
// every 40 blocks and with a note every block, each with the editor closed and open, at
// 44.1 kHz in blocks of 512 and 48 kHz in blocks of 64. Each figure is the best of several
// repetitions of a few seconds of audio, from the audio thread's CPU time; the product and the
// gain plug-in take turns to go first. With the editor open, a second thread opens it in a host
// window (effEditOpen) and calls effEditIdle every 15 ms, as a host's GUI thread does, while
// the audio runs on the benchmark's thread. Prints ns per stereo frame and the ratios.
//
// TW_BENCH_PLUGIN=path/Tidewheel.so measures another build of the product (an older one, for a
// before-and-after on one machine).
#include "product/ParameterIndices.h"

#include "AbiPlugin.h"
#include "BenchClocks.h"
#include "BenchPlugin.h"
#include "X11HostWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <limits>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace
{

using benchclocks::threadSeconds;

constexpr int repetitions = 25;
constexpr double secondsPerRepetition = 4.0;

enum class Mode
{
    synced,
    noteEvery40Blocks,
    noteEveryBlock
};

// One plug-in playing noise at 120 bpm in blocks of one size, a note now and then.
class Player
{
public:
    Player (const std::string& path, double rate, int blockSize, float speedType)
        : block (blockSize)
        , inLeft ((size_t) blockSize)
        , inRight ((size_t) blockSize)
        , outLeft ((size_t) blockSize)
        , outRight ((size_t) blockSize)
    {
        plugin = abihost::AbiPlugin::load (path, error);
        if (plugin == nullptr)
            return;
        std::mt19937 noise (7);
        for (auto* channel : {&inLeft, &inRight})
            for (auto& sample : *channel)
                sample = (float) (noise() / 4294967296.0 - 0.5);

        // Offline, a parameter applies at once instead of waiting out the hold-off that follows
        // the program load; the timed blocks are rendered in real time.
        plugin->setOffline (true);
        plugin->start (rate, blockSize);
        render (false);
        if (speedType >= 0.0f)
            plugin->setParameter (qn::paramSpeedType, speedType);
        render (false);
        plugin->setOffline (false);
        render (false);
    }

    bool isLoaded() const { return plugin != nullptr; }
    const std::string& loadError() const { return error; }
    abihost::AbiPlugin& abi() { return *plugin; }

    void render (bool note)
    {
        if (note)
            plugin->sendNote (60, 100, block / 3);
        float* inputs[] = {inLeft.data(), inRight.data()};
        float* outputs[] = {outLeft.data(), outRight.data()};
        plugin->process (inputs, outputs, block);
        benchmark::DoNotOptimize (outLeft.data());
        ++rendered;
    }

    // The CPU seconds of `blocks` blocks, with the mode's notes.
    double run (int blocks, Mode mode)
    {
        const double start = threadSeconds();
        for (int b = 0; b < blocks; ++b)
            render (mode == Mode::noteEveryBlock ||
                    (mode == Mode::noteEvery40Blocks && rendered % 40 == 0));
        return threadSeconds() - start;
    }

private:
    int block;
    std::unique_ptr<abihost::AbiPlugin> plugin;
    std::string error;
    std::vector<float> inLeft, inRight, outLeft, outRight;
    long rendered = 0;
};

// A host's GUI thread: opens the plug-in's editor in its own window and idles it every 15 ms
// until it is told to stop, then closes it.
class EditorThread
{
public:
    explicit EditorThread (abihost::AbiPlugin& abi)
        : plugin (abi)
        , thread ([this] { run(); })
    {
        std::unique_lock<std::mutex> held (lock);
        started.wait (held, [this] { return state != State::opening; });
    }

    ~EditorThread()
    {
        stopping = true;
        thread.join();
    }

    bool isOpen() const { return state == State::open; }
    const std::string& openError() const { return error; }

private:
    enum class State
    {
        opening,
        open,
        failed
    };

    void run()
    {
        auto window = abihost::X11HostWindow::open (600, 308, error);
        const bool opened =
            window != nullptr && plugin.dispatch (effEditOpen, 0, 0, window->handle()) != 0;
        if (window != nullptr && !opened)
            error = "effEditOpen failed";
        {
            const std::lock_guard<std::mutex> held (lock);
            state = opened ? State::open : State::failed;
        }
        started.notify_all();
        if (!opened)
            return;
        while (!stopping)
        {
            plugin.dispatch (effEditIdle);
            window->pump();
            std::this_thread::sleep_for (std::chrono::milliseconds (15));
        }
        plugin.dispatch (effEditClose);
    }

    abihost::AbiPlugin& plugin;
    std::mutex lock;
    std::condition_variable started;
    State state = State::opening;
    std::string error;
    std::atomic<bool> stopping{false};
    std::thread thread;
};

void productBesideGain (benchmark::State& state, Mode mode, bool editorOpen)
{
    const double rate = (double) state.range (0);
    const int block = (int) state.range (1);
    const float speedType = mode == Mode::synced ? 0.0f : 0.5f;

    Player product (benchplugin::productPath(), rate, block, speedType);
    Player gain (TW_GAIN_PLUGIN_PATH, rate, block, -1.0f);
    if (!product.isLoaded() || !gain.isLoaded())
    {
        state.SkipWithError ((product.loadError() + gain.loadError()).c_str());
        return;
    }
    std::unique_ptr<EditorThread> editor;
    if (editorOpen)
    {
        editor = std::make_unique<EditorThread> (product.abi());
        if (!editor->isOpen())
        {
            state.SkipWithError (("no editor: " + editor->openError()).c_str());
            return;
        }
    }

    const int blocks = (int) (secondsPerRepetition * rate / block);
    double bestProduct = std::numeric_limits<double>::max();
    double bestGain = std::numeric_limits<double>::max();
    bool productFirst = false;
    for (auto _ : state)
    {
        productFirst = !productFirst;
        double productSeconds = 0.0;
        if (productFirst)
            productSeconds = product.run (blocks, mode);
        const double gainSeconds = gain.run (blocks, mode);
        if (!productFirst)
            productSeconds = product.run (blocks, mode);
        bestProduct = std::min (bestProduct, productSeconds);
        bestGain = std::min (bestGain, gainSeconds);
        state.SetIterationTime (productSeconds + gainSeconds);
    }
    editor.reset();

    const double frames = (double) blocks * block;
    state.counters["product_ns"] = bestProduct / frames * 1.0e9;
    state.counters["gain_ns"] = bestGain / frames * 1.0e9;
    state.counters["ratio"] = bestProduct / bestGain;
}

void applyCases (benchmark::internal::Benchmark* b)
{
    b->Args ({44100, 512})->Args ({48000, 64});
    b->ArgNames ({"rate", "block"})->UseManualTime()->Iterations (repetitions);
}

struct Case
{
    const char* name;
    Mode mode;
    bool editorOpen;
};

const Case cases[] = {
    {"synced", Mode::synced, false},
    {"retriggeredNoteEvery40Blocks", Mode::noteEvery40Blocks, false},
    {"retriggeredNoteEveryBlock", Mode::noteEveryBlock, false},
    {"syncedEditorOpen", Mode::synced, true},
    {"retriggeredNoteEvery40BlocksEditorOpen", Mode::noteEvery40Blocks, true},
    {"retriggeredNoteEveryBlockEditorOpen", Mode::noteEveryBlock, true},
};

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
    for (const auto& c : cases)
        applyCases (
            benchmark::RegisterBenchmark (c.name, [c] (benchmark::State& state)
                                          { productBesideGain (state, c.mode, c.editorOpen); }));
    benchmark::Initialize (&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks (&reporter);

    std::printf ("\n%s\nns per stereo frame through the VST 2 ABI, best of %d x %.0f s of audio "
                 "(targets with the editor closed: Synced within 4x the gain plug-in, "
                 "Retriggered within 5x)\n",
                 benchplugin::productPath().c_str(), repetitions, secondsPerRepetition);
    std::printf ("%-72s %10s %10s %8s\n", "case", "Tidewheel", "gain", "ratio");
    for (const auto& row : reporter.rows)
        std::printf ("%-72s %10.3f %10.3f %7.2fx\n", row.name.c_str(), row.product, row.gain,
                     row.ratio);
    benchmark::Shutdown();
    return 0;
}
