/*
 * Feeds a looped signal through a plug-in on a separate thread until told to stop. start()
 * prepares the plug-in before the thread exists, and stop() joins the thread before it takes the
 * play head back, so neither overlaps processBlock(). The atomics running and blocks carry the
 * stop request and the progress between threads.
 */
#include "RenderThread.h"

#include <algorithm>
#include <chrono>

namespace vsthost
{

RenderThread::RenderThread (HostedPlugin& p, Settings s)
    : plugin (p)
    , settings (std::move (s))
    , playHead (settings.sampleRate, settings.bpm, 0.0, true)
{
    jassert (!settings.blockSizes.empty());
}

RenderThread::~RenderThread()
{
    stop();
}

void RenderThread::start()
{
    // A second start is ignored while the thread runs.
    if (running)
        return;
    const auto largest = *std::max_element (settings.blockSizes.begin(), settings.blockSizes.end());
    auto& instance = plugin.instance();
    instance.setPlayHead (&playHead);
    instance.setNonRealtime (false);
    instance.prepareToPlay (settings.sampleRate, largest);
    // Set before the thread starts, since run() leaves its loop as soon as it sees false.
    running = true;
    thread = std::thread ([this] { run(); });
}

void RenderThread::stop()
{
    // Makes repeated calls harmless, including the destructor's after an explicit stop.
    if (!thread.joinable())
        return;
    running = false;
    thread.join();
    plugin.instance().setPlayHead (nullptr);
}

void RenderThread::run()
{
    const int channels = std::max ({2, plugin.numInputs(), plugin.numOutputs()});
    const auto largest = *std::max_element (settings.blockSizes.begin(), settings.blockSizes.end());
    juce::AudioBuffer<float> block (channels, largest);
    juce::MidiBuffer midi;
    const auto started = std::chrono::steady_clock::now();
    // The position begins at 0 on each start, whereas blocks keeps counting across restarts.
    juce::int64 position = 0;

    for (size_t next = 0; running; ++next)
    {
        const int n = settings.blockSizes[next % settings.blockSizes.size()];
        block.setSize (channels, n, false, false, true);
        fillBlock (block, position);
        midi.clear();
        playHead.setSamplePosition (position);
        plugin.instance().processBlock (block, midi);
        position += n;
        ++blocks;

        // Each deadline is measured from the start, so rounding and late wake-ups do not add up. A
        // block that finishes late skips the wait.
        if (settings.realTimePace)
            std::this_thread::sleep_until (
                started + std::chrono::duration<double> ((double) position / settings.sampleRate));
    }
}

void RenderThread::fillBlock (juce::AudioBuffer<float>& block, juce::int64 position) const
{
    block.clear();
    const int length = settings.signal.getNumSamples();
    if (length == 0)
        return;
    for (int done = 0; done < block.getNumSamples();)
    {
        // Wraps at the signal's end: with 1000 samples, a block of 512 at position 900 takes 100
        // samples from 900 and then 412 from 0.
        const auto from = (int) ((position + done) % length);
        const auto n = std::min (block.getNumSamples() - done, length - from);
        for (int ch = 0; ch < 2; ++ch)
            block.copyFrom (ch, done, settings.signal,
                            std::min (ch, settings.signal.getNumChannels() - 1), from, n);
        done += n;
    }
}

} // namespace vsthost
