/*
 * Loads a plug-in from several sides at once: the calling thread opens and closes the editor while
 * a render thread processes blocks, one thread sets parameters and another saves and reloads
 * state. The two lambdas share a stop flag and two atomic counters with the caller. Load runs
 * until the last cycle has ended, and the report takes its totals once the workers have finished.
 */
#include "EditorLifetimeStress.h"

#include "EditorWindow.h"
#include "MessagePump.h"
#include "RenderThread.h"
#include "Signals.h"

#include <atomic>
#include <thread>

namespace vsthost
{

EditorLifetimeReport stressEditorLifetime (HostedPlugin& plugin, const EditorLifetimeLoad& load)
{
    JUCE_ASSERT_MESSAGE_THREAD
    EditorLifetimeReport report;
    std::atomic<bool> stop{false};
    std::atomic<juce::int64> parametersSet{0}, statesLoaded{0};

    RenderThread::Settings settings;
    settings.sampleRate =
        plugin.instance().getSampleRate() > 0 ? plugin.instance().getSampleRate() : 44100.0;
    settings.blockSizes = load.blockSizes;
    settings.realTimePace = false;
    makeSignal ("noise:7", settings.sampleRate, 4099, settings.signal);
    RenderThread render (plugin, std::move (settings));
    render.start();

    std::thread automation (
        [&]
        {
            const int count = plugin.numParameters();
            for (int i = 0; !stop && count > 0; ++i)
            {
                // Steps of 7 spread the indices and the value climbs from 0 to 1 by hundredths:
                // with 10 parameters, i = 3 sets parameter 1 to 0.03.
                plugin.setParameter ((i * 7) % count, (float) (i % 101) / 100.0f);
                ++parametersSet;
                std::this_thread::yield();
            }
        });
    std::thread states (
        [&]
        {
            while (!stop)
            {
                const auto chunk = plugin.getChunk (false);
                if (plugin.setChunk (chunk, false))
                    ++statesLoaded;
                std::this_thread::yield();
            }
        });

    for (int cycle = 0; cycle < load.cycles; ++cycle)
    {
        auto window = EditorWindow::open (plugin.instance());
        if (window != nullptr)
            ++report.editorsOpened;
        pumpMessages (load.openMilliseconds * (cycle % 3));
    }

    // Both lambdas hold references to locals of this function, so they must be joined before it
    // returns.
    stop = true;
    automation.join();
    states.join();
    render.stop();
    report.blocksRendered = render.blocksRendered();
    report.parametersSet = parametersSet;
    report.statesLoaded = statesLoaded;
    return report;
}

} // namespace vsthost
