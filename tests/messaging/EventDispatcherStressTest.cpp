// Forwards from audio and host threads into a queued dispatcher, and unlinking while they run.
#include "messaging/EventDispatcher.h"
#include "messaging/EventResponder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{

using namespace qn;

class CountingResponder : public EventResponder
{
public:
    void respond (const Event&) override { count.fetch_add (1, std::memory_order_relaxed); }
    std::atomic<int> count{0};
};

// The processor's synchronous dispatcher forwards every post into the editor's queued one,
// whose tick runs on this (the message) thread. After setLinked (nullptr) has returned, no
// further event reaches the editor's lanes.
TEST (EventDispatcherStress, PostersOnSeveralThreadsAndUnlinkingUnderTheLinkLock)
{
    EventDispatcher processor (false);
    auto editor = std::make_unique<EventDispatcher> (true);
    CountingResponder processorSide, editorSide;
    for (int id : {evWaveRendered, evScopeBlock, evProgramModified, evWaveCommand, evStatusText})
    {
        processor.subscribe (&processorSide, id);
        editor->subscribe (&editorSide, id);
    }
    processor.setLinked (editor.get());
    editor->setLinked (&processor);

    constexpr int numPosters = 3;
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    std::vector<std::thread> posters;
    for (int p = 0; p < numPosters; ++p)
        posters.emplace_back (
            [&, p]
            {
                for (int i = 0; !stop.load(); ++i)
                {
                    switch ((i + p) % 5)
                    {
                        case 0:
                            processor.post (ActionEvent (evWaveRendered), true);
                            break;
                        case 1:
                            processor.post (ActionEvent (evScopeBlock), true);
                            break;
                        case 2:
                            processor.post (ActionEvent (evProgramModified), true);
                            break;
                        case 3:
                            processor.post (IntEvent (evWaveCommand, i), true);
                            break;
                        default:
                            processor.post (StringEvent (evStatusText, juce::String (i)), true);
                    }
                    posted.fetch_add (1, std::memory_order_relaxed);
                }
            });

    for (int tick = 0; tick < 200; ++tick)
    {
        editor->timerCallback();
        if (tick % 10 == 0)
            editor->post (ActionEvent (evProgramModified), true);
        std::this_thread::yield();
    }

    // The editor closes: unlink the processor side, then the editor may go. Forwards that
    // arrived before the unlink still sit in the queues; the repaint lanes give up one event
    // per tick in rotation, so a full rotation of three ticks empties them.
    processor.setLinked (nullptr);
    for (int tick = 0; tick < 3; ++tick)
        editor->timerCallback();
    const int afterUnlink = editorSide.count.load();
    for (int tick = 0; tick < 20; ++tick)
        editor->timerCallback();
    EXPECT_EQ (editorSide.count.load(), afterUnlink);
    editor.reset();

    stop = true;
    for (auto& t : posters)
        t.join();

    EXPECT_GT (afterUnlink, 0);
    EXPECT_GE (processorSide.count.load(), posted.load());
}

} // namespace
