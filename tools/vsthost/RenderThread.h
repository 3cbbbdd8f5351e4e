// Audio through a hosted plug-in on a thread of its own, block after block, with a play head at a
// steady tempo: at real-time pace behind an open editor, or as fast as it goes under a stress test.
#pragma once

#include "HostPlayHead.h"
#include "HostedPlugin.h"

#include <atomic>
#include <thread>
#include <vector>

namespace vsthost
{

class RenderThread
{
public:
    struct Settings
    {
        double sampleRate = 44100.0;
        std::vector<int> blockSizes{512}; // taken in turn
        double bpm = 120.0;
        bool realTimePace = true;
        juce::AudioBuffer<float> signal; // stereo, played in a loop; silence when empty
    };

    RenderThread (HostedPlugin& plugin, Settings settings);
    ~RenderThread();

    // Prepares the plug-in, gives it the play head and starts rendering. [message]
    void start();
    // Stops after the block in progress and takes the play head back. [message]
    void stop();

    // [any thread]
    juce::int64 blocksRendered() const { return blocks.load(); }

private:
    void run();
    void fillBlock (juce::AudioBuffer<float>& block, juce::int64 position) const;

    HostedPlugin& plugin;
    const Settings settings;
    HostPlayHead playHead;
    std::thread thread;
    std::atomic<bool> running{false};
    std::atomic<juce::int64> blocks{0};
};

} // namespace vsthost
