// The audio thread while a host is busy on its own threads, through the VST 2 ABI: the plug-in
// renders 512-sample blocks at 48 kHz in real time on an audio thread while a host thread sets
// all 1944 parameters in a loop, reading each back (the parameter storm), or sets bank chunks
// in a loop with the editor open. Each case reports the slowest and the mean block beside the
// same figures with the host idle, and the slowest host call. Blocks are timed on the wall
// clock and on the audio thread's CPU clock: the largest difference of the two in a block is
// the longest the audio thread waited (for a lock a host thread held, or for the machine). A
// last case times the blocks that follow a bank load, one by one.
//
// TW_BENCH_PLUGIN=path/Tidewheel.so measures another build of the product.
#include "AbiPlugin.h"
#include "BenchClocks.h"
#include "BenchPlugin.h"
#include "X11HostWindow.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace
{

using Clock = std::chrono::steady_clock;

constexpr double sampleRate = 48000.0;
constexpr int blockSize = 512;
constexpr int parameterCount = 1944;
// Past the hold-off that follows the program load at start, so that host changes apply.
constexpr auto holdOffPassed = std::chrono::milliseconds (1300);
constexpr auto measuredTime = std::chrono::seconds (3);

double millisecondsBetween (Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli> (end - start).count();
}

struct Durations
{
    double slowest = 0.0;
    double total = 0.0;
    int count = 0;
    // Blocks only: the slowest on the CPU clock, and the longest wait.
    double slowestWork = 0.0;
    double longestWait = 0.0;

    void add (double ms)
    {
        slowest = std::max (slowest, ms);
        total += ms;
        ++count;
    }
    void addBlock (double ms, double workMs)
    {
        add (ms);
        slowestWork = std::max (slowestWork, workMs);
        longestWait = std::max (longestWait, ms - workMs);
    }
    double mean() const { return count > 0 ? total / count : 0.0; }
};

// The host's audio thread: one block every 512 / 48000 s, each processReplacing timed.
class AudioThread
{
public:
    explicit AudioThread (abihost::AbiPlugin& p)
        : plugin (p)
        , left (blockSize)
        , right (blockSize)
        , thread ([this] { run(); })
    {
    }

    ~AudioThread() { stop(); }

    // The blocks rendered since the last take().
    Durations take()
    {
        const std::lock_guard<std::mutex> held (blocksLock);
        const auto result = blocks;
        blocks = {};
        return result;
    }

    void stop()
    {
        running.store (false);
        if (thread.joinable())
            thread.join();
    }

private:
    void run()
    {
        const auto period = std::chrono::duration_cast<Clock::duration> (
            std::chrono::duration<double> (blockSize / sampleRate));
        auto next = Clock::now();
        float* channels[] = {left.data(), right.data()};
        while (running.load())
        {
            for (int n = 0; n < blockSize; ++n)
            {
                left[(size_t) n] = 0.25f * (float) ((n * 7) % 13) / 13.0f;
                right[(size_t) n] = -left[(size_t) n];
            }
            const auto start = Clock::now();
            const double workStart = benchclocks::threadSeconds();
            plugin.process (channels, channels, blockSize);
            const double work = 1000.0 * (benchclocks::threadSeconds() - workStart);
            const auto end = Clock::now();
            benchmark::DoNotOptimize (left.data());
            {
                const std::lock_guard<std::mutex> held (blocksLock);
                blocks.addBlock (millisecondsBetween (start, end), work);
            }
            next += period;
            std::this_thread::sleep_until (next);
        }
    }

    abihost::AbiPlugin& plugin;
    std::vector<float> left, right;
    std::atomic<bool> running{true};
    std::mutex blocksLock;
    Durations blocks;
    std::thread thread;
};

// A host thread that runs `call` over and over, timing each, until it is stopped.
class HostThread
{
public:
    explicit HostThread (std::function<void (int pass)> c)
        : call (std::move (c))
        , thread ([this] { run(); })
    {
    }

    Durations stop()
    {
        running.store (false);
        thread.join();
        return calls;
    }

private:
    void run()
    {
        for (int pass = 0; running.load(); ++pass)
        {
            const auto start = Clock::now();
            call (pass);
            calls.add (millisecondsBetween (start, Clock::now()));
        }
    }

    std::function<void (int)> call;
    std::atomic<bool> running{true};
    Durations calls;
    std::thread thread;
};

std::unique_ptr<abihost::AbiPlugin> loadStarted (benchmark::State& state)
{
    std::string error;
    auto plugin = abihost::AbiPlugin::load (benchplugin::productPath(), error);
    if (plugin == nullptr)
    {
        state.SkipWithError (error.c_str());
        return nullptr;
    }
    plugin->start (sampleRate, blockSize);
    return plugin;
}

// Renders for `time` while `idle` runs on this thread between waits of 15 ms, as a host's GUI
// thread does.
Durations renderFor (AudioThread& audio, Clock::duration time, const std::function<void()>& idle)
{
    audio.take();
    const auto end = Clock::now() + time;
    while (Clock::now() < end)
    {
        idle();
        std::this_thread::sleep_for (std::chrono::milliseconds (15));
    }
    return audio.take();
}

void report (benchmark::State& state, const char* name, const Durations& blocks)
{
    state.counters[std::string (name) + "_slowest_ms"] = blocks.slowest;
    state.counters[std::string (name) + "_mean_ms"] = blocks.mean();
    state.counters[std::string (name) + "_slowest_cpu_ms"] = blocks.slowestWork;
    state.counters[std::string (name) + "_longest_wait_ms"] = blocks.longestWait;
}

// The host sets the first `parameters` parameters (all 1944, or the 24 before the wave points,
// which change no wave), reading each back, over and over; the values alternate between
// passes, so every call is a change. The idle figures: the same blocks while the host sets one
// parameter every 15 ms.
void parameterStorm (benchmark::State& state)
{
    const int parameters = (int) state.range (0);
    auto plugin = loadStarted (state);
    if (plugin == nullptr)
        return;
    AudioThread audio (*plugin);
    std::this_thread::sleep_for (holdOffPassed);

    for (auto _ : state)
    {
        Durations idlePairs;
        int gentle = 0;
        const auto idleBlocks =
            renderFor (audio, measuredTime,
                       [&]
                       {
                           const int index = gentle++ % parameters;
                           const auto start = Clock::now();
                           plugin->setParameter (index, 0.5f);
                           benchmark::DoNotOptimize (plugin->getParameter (index));
                           idlePairs.add (millisecondsBetween (start, Clock::now()));
                       });

        std::atomic<double> slowestPair{0.0};
        HostThread storm (
            [&] (int pass)
            {
                const float value = pass % 2 == 0 ? 0.25f : 0.75f;
                double slowest = 0.0;
                for (int index = 0; index < parameters; ++index)
                {
                    const auto start = Clock::now();
                    plugin->setParameter (index, value);
                    benchmark::DoNotOptimize (plugin->getParameter (index));
                    slowest = std::max (slowest, millisecondsBetween (start, Clock::now()));
                }
                slowestPair.store (std::max (slowestPair.load(), slowest));
            });
        const auto stormBlocks = renderFor (audio, measuredTime, [] {});
        const auto passes = storm.stop();

        state.SetIterationTime (std::chrono::duration<double> (measuredTime).count() * 2.0);
        report (state, "idle_block", idleBlocks);
        report (state, "storm_block", stormBlocks);
        state.counters["idle_pair_slowest_ms"] = idlePairs.slowest;
        state.counters["storm_pair_slowest_ms"] = slowestPair.load();
        state.counters["storm_passes"] = passes.count;
        state.counters["storm_blocks"] = stormBlocks.count;
    }
    audio.stop();
}
BENCHMARK (parameterStorm)
    ->ArgName ("parameters")
    ->Arg (parameterCount)
    ->Arg (24)
    ->Iterations (1)
    ->UseManualTime()
    ->Unit (benchmark::kMillisecond);

// The bank chunk as the plug-in gives it, and a second one with every parameter turned over,
// so that each load changes every value.
std::vector<std::vector<char>> twoBanks (abihost::AbiPlugin& plugin)
{
    void* data = nullptr;
    const auto size = plugin.dispatch (effGetChunk, 0, 0, &data);
    if (size <= 0 || data == nullptr)
        return {};
    std::vector<char> first (static_cast<const char*> (data),
                             static_cast<const char*> (data) + size);
    std::vector<char> second = first;
    // The bank's version, then the program's version and its 24-byte name, then the floats.
    constexpr size_t firstValue = 4 + 4 + 24;
    for (size_t offset = firstValue; offset + sizeof (float) <= second.size();
         offset += sizeof (float))
    {
        float value = 0.0f;
        std::memcpy (&value, second.data() + offset, sizeof (float));
        value = 1.0f - value;
        std::memcpy (second.data() + offset, &value, sizeof (float));
    }
    return {first, second};
}

// A started plug-in, its two banks and, when asked, its editor open in a host window; start()
// skips the benchmark with the reason when one of them fails.
struct ChunkLoads
{
    bool start (benchmark::State& state, bool editorOpen)
    {
        std::string error;
        if (editorOpen && (window = abihost::X11HostWindow::open (600, 308, error)) == nullptr)
        {
            state.SkipWithError (error.c_str());
            return false;
        }
        plugin = loadStarted (state);
        if (plugin == nullptr)
            return false;
        banks = twoBanks (*plugin);
        if (banks.size() != 2)
        {
            state.SkipWithError ("the plug-in gave no bank chunk");
            return false;
        }
        if (editorOpen && plugin->dispatch (effEditOpen, 0, 0, window->handle()) == 0)
        {
            state.SkipWithError ("the editor did not open");
            return false;
        }
        return true;
    }

    // The host GUI thread's idle call for the open editor, with its own window's events.
    void idleEditor()
    {
        plugin->dispatch (effEditIdle);
        window->pump();
    }

    std::unique_ptr<abihost::X11HostWindow> window;
    std::unique_ptr<abihost::AbiPlugin> plugin;
    std::vector<std::vector<char>> banks;
};

// The host loads bank chunks in a loop on its own thread while the editor is open and its GUI
// thread idles the editor every 15 ms; the idle figures are the same with the editor open and
// no loads.
void chunksWithEditorOpen (benchmark::State& state)
{
    ChunkLoads set;
    if (!set.start (state, true))
        return;
    auto& plugin = set.plugin;
    const auto& banks = set.banks;
    const auto idleEditor = [&set] { set.idleEditor(); };
    AudioThread audio (*plugin);
    renderFor (audio, holdOffPassed, idleEditor);

    for (auto _ : state)
    {
        const auto idleBlocks = renderFor (audio, measuredTime, idleEditor);
        HostThread loads (
            [&] (int pass)
            {
                auto bank = banks[(size_t) (pass % 2)];
                plugin->dispatch (effSetChunk, 0, (std::intptr_t) bank.size(), bank.data());
            });
        const auto loadBlocks = renderFor (audio, measuredTime, idleEditor);
        const auto calls = loads.stop();

        state.SetIterationTime (std::chrono::duration<double> (measuredTime).count() * 2.0);
        report (state, "idle_block", idleBlocks);
        report (state, "chunk_block", loadBlocks);
        state.counters["chunk_call_slowest_ms"] = calls.slowest;
        state.counters["chunk_loads"] = calls.count;
    }
    audio.stop();
    plugin->dispatch (effEditClose);
    plugin->close();
}
BENCHMARK (chunksWithEditorOpen)->Iterations (1)->UseManualTime()->Unit (benchmark::kMillisecond);

// The blocks that follow a bank load set between blocks, on one thread, with the editor closed
// (range 0) and open (range 1, idled between loads): the first block applies the load and
// starts the rendering of every wave it changed, the second finishes them; then two more
// blocks. Each from the thread's CPU time, the mean and the slowest over the loads.
void blocksAfterChunkLoad (benchmark::State& state)
{
    const bool editorOpen = state.range (0) != 0;
    ChunkLoads set;
    if (!set.start (state, editorOpen))
        return;
    auto& plugin = set.plugin;
    const auto& banks = set.banks;

    std::vector<float> left (blockSize), right (blockSize);
    float* channels[] = {left.data(), right.data()};
    const auto block = [&]
    {
        std::fill (left.begin(), left.end(), 0.25f);
        std::fill (right.begin(), right.end(), -0.25f);
        const double start = benchclocks::threadSeconds();
        plugin->process (channels, channels, blockSize);
        return 1000.0 * (benchclocks::threadSeconds() - start);
    };
    constexpr int loads = 200;
    constexpr int blocksPerLoad = 4;
    for (auto _ : state)
    {
        Durations after[blocksPerLoad];
        for (int load = 0; load < loads; ++load)
        {
            auto bank = banks[(size_t) (load % 2)];
            plugin->dispatch (effSetChunk, 0, (std::intptr_t) bank.size(), bank.data());
            for (auto& figures : after)
                figures.add (block());
            if (editorOpen)
                set.idleEditor();
        }
        double total = 0.0;
        for (int n = 0; n < blocksPerLoad; ++n)
        {
            const auto name = "block" + std::to_string (n + 1);
            state.counters[name + "_mean_ms"] = after[n].mean();
            state.counters[name + "_slowest_ms"] = after[n].slowest;
            total += after[n].total;
        }
        state.SetIterationTime (total / 1000.0);
    }
    if (editorOpen)
        plugin->dispatch (effEditClose);
    plugin->close();
}
BENCHMARK (blocksAfterChunkLoad)
    ->ArgName ("editor")
    ->Arg (0)
    ->Arg (1)
    ->Iterations (1)
    ->UseManualTime()
    ->Unit (benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
