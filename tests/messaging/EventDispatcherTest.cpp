// Synchronous and queued delivery, the repaint lanes' rotation, full lanes and linked dispatchers.
#include "messaging/EventDispatcher.h"
#include "RecordingResponder.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{

using namespace qn;
using qntest::idsOf;
using qntest::Received;
using qntest::RecordingResponder;

// Runs a callback for every event it receives; for responders that post while they handle.
class CallbackResponder : public EventResponder
{
public:
    explicit CallbackResponder (std::function<void (const Event&)> onEvent)
        : callback (std::move (onEvent))
    {
    }
    void respond (const Event& event) override { callback (event); }

private:
    // The callbacks given here capture locals of the test by reference, so a responder may only be
    // run while those locals exist.
    std::function<void (const Event&)> callback;
};

TEST (EventDispatcher, SynchronousDeliversOnThePostingThreadInSubscriptionOrder)
{
    EventDispatcher dispatcher (false);
    EXPECT_FALSE (dispatcher.isQueued());
    EXPECT_FALSE (dispatcher.isTimerRunning());

    // Declared before the responders that write into it, so that it is destroyed after them.
    std::vector<Received> log;
    RecordingResponder first (log, 1), second (log, 2);
    dispatcher.subscribe (&first, evStatusText);
    dispatcher.subscribe (&second, evStatusText);
    // A second subscription is a second list position.
    dispatcher.subscribe (&first, evStatusText);
    dispatcher.subscribe (&second, evWaveCommand);

    std::thread poster ([&] { dispatcher.post (StringEvent (evStatusText, "hi"), true); });
    // Taken before the join, because a joined thread no longer has an id.
    const auto posterId = poster.get_id();
    poster.join();

    // Three entries, not four: the subscription to the other event adds nothing for this one,
    // while the doubled one counts twice.
    ASSERT_EQ (log.size(), 3u);
    EXPECT_EQ (log[0].who, 1);
    EXPECT_EQ (log[1].who, 2);
    EXPECT_EQ (log[2].who, 1);
    for (const auto& r : log)
    {
        EXPECT_EQ (r.text, "hi");
        // The handlers ran inside the post itself, on the thread that called it.
        EXPECT_EQ (r.thread, posterId);
    }

    log.clear();
    // Nobody subscribed to this id, so the post ends without a delivery.
    dispatcher.post (ActionEvent (evProgramModified), true);
    EXPECT_TRUE (log.empty());
}

TEST (EventDispatcher, QueuedDeliversOnlyAtTheTickOnTheTickingThread)
{
    EventDispatcher dispatcher (true);
    EXPECT_TRUE (dispatcher.isQueued());
    EXPECT_TRUE (dispatcher.isTimerRunning());

    std::vector<Received> log;
    RecordingResponder responder (log, 1);
    for (int id : {evWaveRendered, evProgramModified, evWaveCommand, evMidiLearned, evStatusText})
        dispatcher.subscribe (&responder, id);

    // Posts in the reverse of the expected order, so the check below can only pass if the lanes,
    // and not the time of posting, decide the sequence.
    std::thread poster (
        [&]
        {
            dispatcher.post (StringEvent (evStatusText, "text"), true);
            dispatcher.post (MidiLearnEvent (evMidiLearned, nullptr, 0, 7, 99, 16), true);
            dispatcher.post (IntEvent (evWaveCommand, 12), true);
            dispatcher.post (ActionEvent (evProgramModified), true);
            dispatcher.post (ActionEvent (evWaveRendered), true);
        });
    poster.join();
    EXPECT_TRUE (log.empty());

    // The tests call the tick themselves, which makes the moment and the thread of delivery
    // certain.
    dispatcher.timerCallback();
    // The repaint lane first, then by lane: actions, ints, MIDI learns, strings.
    EXPECT_EQ (idsOf (log), (std::vector<int>{evWaveRendered, evProgramModified, evWaveCommand,
                                              evMidiLearned, evStatusText}));
    for (const auto& r : log)
        EXPECT_EQ (r.thread, std::this_thread::get_id());
    EXPECT_EQ (log[2].value, 12);
    EXPECT_EQ (log[4].text, "text");

    log.clear();
    dispatcher.timerCallback();
    EXPECT_TRUE (log.empty());
}

TEST (EventDispatcher, RepaintLaneKeepsThePendingRequest)
{
    EventDispatcher dispatcher (true);
    std::vector<Received> log;
    RecordingResponder responder (log, 1);
    dispatcher.subscribe (&responder, evWaveRendered);

    dispatcher.post (ActionEvent (evWaveRendered), true);
    // The request is still pending, so this one merges with it. The second tick below matters: a
    // lane gives up one event per tick, and a second stored request would only appear there.
    dispatcher.post (ActionEvent (evWaveRendered), true);
    dispatcher.timerCallback();
    dispatcher.timerCallback();
    EXPECT_EQ (log.size(), 1u);
}

TEST (EventDispatcher, RepaintLanesTakeTurnsOnePerTick)
{
    EventDispatcher dispatcher (true);
    std::vector<Received> log;
    RecordingResponder responder (log, 1);
    // The repaint events have the ids 0, 1 and 2, which are also their lane numbers.
    for (int id : {0, evWaveRendered, evScopeBlock})
        dispatcher.subscribe (&responder, id);

    // Lanes 1 and 2 pending: the first tick tries lane 0, then delivers lane 1; the second
    // starts at lane 2.
    dispatcher.post (ActionEvent (evScopeBlock), true);
    // Posted after the scope event but delivered before it, since the rotation picks the lane.
    dispatcher.post (ActionEvent (evWaveRendered), true);
    dispatcher.timerCallback();
    EXPECT_EQ (idsOf (log), (std::vector<int>{evWaveRendered}));
    dispatcher.timerCallback();
    EXPECT_EQ (idsOf (log), (std::vector<int>{evWaveRendered, evScopeBlock}));

    // Empty ticks leave the rotation where it was: the next search starts at lane 0.
    dispatcher.timerCallback();
    // Had the empty ticks moved the rotation on, the sequence checked below would not begin with
    // 0.
    dispatcher.timerCallback();
    log.clear();
    for (int id : {0, evWaveRendered, evScopeBlock})
        dispatcher.post (ActionEvent (id), true);
    // Three ticks deliver the three requests; the fourth finds nothing and must add nothing.
    for (int tick = 0; tick < 4; ++tick)
        dispatcher.timerCallback();
    EXPECT_EQ (idsOf (log), (std::vector<int>{0, evWaveRendered, evScopeBlock}));
}

// With every repaint lane kept busy, none starves: they are served in strict rotation.
TEST (EventDispatcher, BusyRepaintLanesAreServedInRotation)
{
    EventDispatcher dispatcher (true);
    std::vector<Received> log;
    RecordingResponder responder (log, 1);
    for (int id : {0, evWaveRendered, evScopeBlock})
        dispatcher.subscribe (&responder, id);

    for (int tick = 0; tick < 3000; ++tick)
    {
        // Refills the one lane the last tick emptied; for the other two the request merges with
        // the pending one. So each tick sees three full lanes and nothing piles up.
        for (int id : {evScopeBlock, 0, evWaveRendered})
            dispatcher.post (ActionEvent (id), true);
        dispatcher.timerCallback();
    }
    ASSERT_EQ (log.size(), 3000u);
    // Lane number and id agree, so tick i must deliver id i % 3; tick 4, for example, delivers 1.
    for (size_t i = 0; i < log.size(); ++i)
        ASSERT_EQ (log[i].id, (int) (i % 3)) << "tick " << i;
}

TEST (EventDispatcher, FullLanesDropTheNewEvents)
{
    EventDispatcher dispatcher (true);
    std::vector<Received> log;
    RecordingResponder responder (log, 1);
    dispatcher.subscribe (&responder, evProgramModified);
    dispatcher.subscribe (&responder, evWaveCommand);
    dispatcher.subscribe (&responder, evStatusText);

    // One more than the 500 events a lane holds, so in each lane the event of i = 500 finds no
    // room.
    for (int i = 0; i < 501; ++i)
    {
        dispatcher.post (ActionEvent (evProgramModified), true);
        dispatcher.post (IntEvent (evWaveCommand, i), true);
        dispatcher.post (StringEvent (evStatusText, juce::String (i)), true);
    }
    dispatcher.timerCallback();
    // Unlike the repaint lanes, these three are emptied in one tick, 3 * 500 events.
    ASSERT_EQ (log.size(), 1500u);
    // The lanes come out one after the other: actions at 0 to 499, ints at 500 to 999, strings at
    // 1000 to 1499. The last value of 499 shows that the newest event was dropped and not the
    // oldest.
    EXPECT_EQ (log[500].value, 0);
    EXPECT_EQ (log[999].value, 499);
    EXPECT_EQ (log[1499].text, "499");

    log.clear();
    // A lane that was full takes events again once a tick has drained it.
    dispatcher.post (ActionEvent (evProgramModified), true);
    dispatcher.timerCallback();
    EXPECT_EQ (log.size(), 1u);
}

TEST (EventDispatcher, EventsPostedWhileTickingAreDeliveredInTheSameTick)
{
    EventDispatcher dispatcher (true);
    std::vector<int> ids;
    // A chain of two posts: the first handler adds to the action lane while that lane is being
    // drained, the second to the string lane, which the tick has yet to reach. Both must arrive
    // without a second tick.
    CallbackResponder responder (
        [&] (const Event& e)
        {
            ids.push_back (e.id);
            if (e.id == evProgramModified)
                dispatcher.post (ActionEvent (evAudioPrepared), true);
            if (e.id == evAudioPrepared)
                dispatcher.post (StringEvent (evStatusText, "later lane"), true);
        });
    for (int id : {evProgramModified, evAudioPrepared, evStatusText})
        dispatcher.subscribe (&responder, id);

    dispatcher.post (ActionEvent (evProgramModified), true);
    dispatcher.timerCallback();
    EXPECT_EQ (ids, (std::vector<int>{evProgramModified, evAudioPrepared, evStatusText}));
}

// A type code outside the four kinds.
class ForeignEvent : public Event
{
public:
    // The id is an ordinary one with a subscriber, so only the unknown type code can make a
    // difference.
    ForeignEvent()
        : Event (9, evProgramModified)
    {
    }
};

TEST (EventDispatcher, UnknownKindsAreDroppedWhenQueuedAndDeliveredWhenSynchronous)
{
    std::vector<Received> log;
    RecordingResponder responder (log, 1);
    EventDispatcher queued (true), synchronous (false);
    queued.subscribe (&responder, evProgramModified);
    synchronous.subscribe (&responder, evProgramModified);

    // A queued event is stored in the lane of its kind, and for kind 9 there is none. The
    // synchronous dispatcher stores nothing and hands the event itself to the subscribers.
    queued.post (ForeignEvent(), true);
    queued.timerCallback();
    EXPECT_TRUE (log.empty());

    synchronous.post (ForeignEvent(), true);
    ASSERT_EQ (log.size(), 1u);
    EXPECT_EQ (log[0].type, 9);
}

// The processor's synchronous dispatcher and the editor's queued one, linked both ways.
class LinkedDispatchers : public testing::Test
{
protected:
    LinkedDispatchers()
    {
        for (int id : {evWaveCommand, evStatusText})
        {
            processor.subscribe (&processorSide, id);
            editor.subscribe (&editorSide, id);
        }
        processor.setLinked (&editor);
        editor.setLinked (&processor);
    }

    // Members are built in this order: the log before the responders that write into it, and both
    // dispatchers before the constructor body subscribes and links them.
    std::vector<Received> log;
    RecordingResponder processorSide{log, 1};
    RecordingResponder editorSide{log, 2};
    EventDispatcher processor{false};
    EventDispatcher editor{true};
};

TEST_F (LinkedDispatchers, AProcessorEventReachesBothSidesOnce)
{
    processor.post (IntEvent (evWaveCommand, 3), true);
    // Only the processor's side has heard it so far; the forwarded copy waits in the editor's
    // queue for a tick.
    ASSERT_EQ (log.size(), 1u);
    EXPECT_EQ (log[0].who, 1);

    editor.timerCallback();
    // A copy sent back to the processor would add a third entry in one of these two ticks.
    editor.timerCallback();
    ASSERT_EQ (log.size(), 2u);
    EXPECT_EQ (log[1].who, 2);
    EXPECT_EQ (log[1].value, 3);
}

TEST_F (LinkedDispatchers, AnEditorEventReachesTheProcessorFirstAtTheTick)
{
    editor.post (StringEvent (evStatusText, "from the editor"), true);
    // Posting on the editor only queues the event, even for the processor; forwarding happens at
    // the tick too.
    EXPECT_TRUE (log.empty());

    editor.timerCallback();
    ASSERT_EQ (log.size(), 2u);
    // The tick forwards before it delivers locally, and the synchronous processor runs its
    // responders inside that forward, so its entry comes first.
    EXPECT_EQ (log[0].who, 1);
    EXPECT_EQ (log[1].who, 2);
    EXPECT_EQ (log[0].text, "from the editor");

    // The copy the processor received travelled with forwarding off: nothing came back.
    editor.timerCallback();
    EXPECT_EQ (log.size(), 2u);
}

TEST_F (LinkedDispatchers, WithoutForwardingOrAfterUnlinkingOnlyTheLocalSideHears)
{
    // With the flag off the event stays on this side although the link is set; the editor's tick
    // finds nothing.
    processor.post (IntEvent (evWaveCommand, 1), false);
    editor.timerCallback();
    ASSERT_EQ (log.size(), 1u);

    // Cuts the direction from processor to editor only. The post after it asks for forwarding and
    // still stays local.
    processor.setLinked (nullptr);
    processor.post (IntEvent (evWaveCommand, 2), true);
    editor.timerCallback();
    ASSERT_EQ (log.size(), 2u);
    EXPECT_EQ (log[1].who, 1);
}

// Two synchronous dispatchers linked both ways, with responders that post again: the
// recursive link lock lets a forward run responders that forward in turn.
TEST (EventDispatcher, SynchronousPeersMayPostFromInsideAForward)
{
    EventDispatcher a (false), b (false);
    a.setLinked (&b);
    b.setLinked (&a);
    std::vector<std::pair<char, int>> heard;
    CallbackResponder onA ([&] (const Event& e) { heard.push_back ({'a', e.id}); });
    CallbackResponder onB (
        [&] (const Event& e)
        {
            heard.push_back ({'b', e.id});
            // Posted only for the loaded event; answering the modified event as well would make
            // the handler call itself without end.
            if (e.id == evProgramLoaded)
                b.post (ActionEvent (evProgramModified), true);
        });
    for (int id : {evProgramLoaded, evProgramModified})
    {
        a.subscribe (&onA, id);
        b.subscribe (&onB, id);
    }

    // Trace: a forwards to b before serving its own list, so b hears the loaded event first. Its
    // handler posts the modified event, which goes to a and then to b's own list. Only when that
    // has returned does a deliver the loaded event to its own responder, last of the four.
    a.post (StringEvent (evProgramLoaded, {}), true);
    const std::vector<std::pair<char, int>> expected{{'b', evProgramLoaded},
                                                     {'a', evProgramModified},
                                                     {'b', evProgramModified},
                                                     {'a', evProgramLoaded}};
    EXPECT_EQ (heard, expected);
}

} // namespace

namespace
{

TEST (EventDispatcher, AnUnsubscribedResponderHearsNothingAndTheOthersKeepTheirOrder)
{
    qn::EventDispatcher dispatcher (false);
    std::vector<qntest::Received> log;
    qntest::RecordingResponder first (log, 1), second (log, 2), third (log, 3);
    for (auto* r : {&first, &second, &third})
    {
        dispatcher.subscribe (r, qn::evStatusText);
        dispatcher.subscribe (r, qn::evErrorMessage);
    }

    // One call takes the responder out of the lists of both events.
    dispatcher.unsubscribe (&second);
    dispatcher.post (qn::StringEvent (qn::evStatusText, "a"), false);
    dispatcher.post (qn::StringEvent (qn::evErrorMessage, "b"), false);

    std::vector<int> who;
    for (const auto& r : log)
        who.push_back (r.who);
    // Each of the two posts reaches the first and third responder, in the order they subscribed.
    EXPECT_EQ (who, (std::vector<int>{1, 3, 1, 3}));
}

TEST (EventDispatcher, AResponderMayLeaveDuringADeliveryWithoutSkippingTheNext)
{
    qn::EventDispatcher dispatcher (false);
    std::vector<qntest::Received> log;
    qntest::RecordingResponder last (log, 2);
    // Declared before it is filled, because the callback refers to it by name; by the time an
    // event arrives it points to the responder.
    std::unique_ptr<CallbackResponder> leaving;
    leaving = std::make_unique<CallbackResponder> (
        [&] (const qn::Event&)
        {
            // Has to come before the reset, or the dispatcher's list would keep a pointer to a
            // destroyed responder.
            dispatcher.unsubscribe (leaving.get());
            leaving.reset();
        });
    dispatcher.subscribe (leaving.get(), qn::evStatusText);
    dispatcher.subscribe (&last, qn::evStatusText);

    // The first responder leaves from position 0 and the next one moves up into its place, so a
    // loop that simply went on to position 1 would pass it over.
    dispatcher.post (qn::StringEvent (qn::evStatusText, "a"), false);
    dispatcher.post (qn::StringEvent (qn::evStatusText, "b"), false);
    EXPECT_EQ (leaving, nullptr);
    // The remaining responder heard both posts, including the one during which its neighbour left.
    EXPECT_EQ (log.size(), 2u);
}

} // namespace
