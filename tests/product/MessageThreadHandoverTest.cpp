// Work handed from a host's thread to the message thread: it runs there, once, when the message
// thread takes it in time, and on the calling thread, once, when nobody does.
#include "product/MessageThreadHandover.h"

#include <gtest/gtest.h>
#include <juce_events/juce_events.h>

#include <atomic>
#include <thread>

namespace juce
{
// JUCE's own step of its dispatch loop (runDispatchLoopUntil is compiled out with modal loops).
bool dispatchNextMessageOnSystemQueue (bool returnIfNoPendingMessages);
} // namespace juce

namespace
{

using qn::MessageThreadHandover;

// The work: counts its runs and notes the thread of the last one.
struct Work
{
    std::intptr_t operator()()
    {
        ranOn = std::this_thread::get_id();
        return ++runs * 10;
    }

    std::atomic<int> runs{0};
    std::thread::id ranOn;
};

void dispatchPendingMessages()
{
    for (int i = 0; i < 1000 && juce::dispatchNextMessageOnSystemQueue (true); ++i)
    {
    }
}

TEST (MessageThreadHandover, RunsOnTheMessageThreadWhenItTakesTheWorkInTime)
{
    // This test's thread is JUCE's message thread.
    Work work;
    std::atomic<std::intptr_t> result{0};
    std::atomic<bool> returned{false};
    std::thread host (
        [&]
        {
            result = MessageThreadHandover::run ([&] { return work(); },
                                                 std::chrono::milliseconds (10000));
            returned = true;
        });
    const auto deadline = juce::Time::getMillisecondCounter() + 10000;
    while (!returned && juce::Time::getMillisecondCounter() < deadline)
        if (!juce::dispatchNextMessageOnSystemQueue (true))
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
    host.join();

    EXPECT_EQ (result.load(), 10);
    EXPECT_EQ (work.runs.load(), 1);
    EXPECT_EQ (work.ranOn, std::this_thread::get_id());
}

TEST (MessageThreadHandover, RunsOnTheCallingThreadOnceWhenNobodyTakesTheWork)
{
    Work work;
    std::intptr_t result = 0;
    std::thread::id hostThread;
    std::thread host (
        [&]
        {
            hostThread = std::this_thread::get_id();
            result =
                MessageThreadHandover::run ([&] { return work(); }, std::chrono::milliseconds (50));
        });
    host.join();
    EXPECT_EQ (result, 10);
    EXPECT_EQ (work.runs.load(), 1);
    EXPECT_EQ (work.ranOn, hostThread);

    // The withdrawn message, when the message thread comes to it, does nothing.
    dispatchPendingMessages();
    EXPECT_EQ (work.runs.load(), 1);
}

} // namespace
