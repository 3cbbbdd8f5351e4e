// The parameter registry and update path: registration, host and editor setters, the update
// ring with its hold-off, the apply step and what the host sees through the parameter objects.
#include "EngineTestSupport.h"
#include "TestProcessor.h"

#include "engine/EditorParameterQueue.h"
#include "engine/ParameterValue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>
#include <optional>
#include <thread>
#include <vector>

namespace
{

using enginetest::FakeClock;
using testplugin::TestProcessor;

// These aliases save the tests the TestProcessor prefix. The port behind the first has four steps,
// so its changes go by step number, while the second has none and passes its float value through.
constexpr int stepped = TestProcessor::steppedIndex;
constexpr int continuous = TestProcessor::continuousIndex;

// Stands in for an open editor: it keeps the calls it receives, in order, so a test can compare
// the whole sequence. Steps and values land in separate lists, so the order between a step and a
// value is not recorded.
struct RecordingQueue : qn::EditorParameterQueue
{
    void queueParameterStep (int index, int step) override { steps.push_back ({index, step}); }
    void queueParameterValue (int index, float value) override
    {
        values.push_back ({index, value});
    }

    std::vector<std::pair<int, int>> steps;
    std::vector<std::pair<int, float>> values;
};

// A processor on a fake clock whose marks were all stamped by that clock.
struct Fixture : ::testing::Test
{
    // The order matters. The clock must be in place before the load, because the load stamps hold
    // marks on the parameters. The drain then empties the ring, and the 5000 ms jump clears the
    // 1200 ms hold. Clearing the records last lets a test count hook calls from zero.
    explicit Fixture (juce::uint32 start = 100000)
        : clock (start)
    {
        processor.setMillisecondClock (clock);
        processor.loadProgram (0, false);
        processor.drainParameterUpdates();
        clock.time += 5000; // every hold from the load has run out
        processor.clearRecords();
    }

    // Counts the hook calls for one index since the last clearRecords, so changes to other
    // parameters in the same drain don't disturb the result.
    int hookCountFor (int index) const
    {
        int n = 0;
        for (const auto& call : processor.hookCalls)
            n += call.index == index ? 1 : 0;
        return n;
    }

    // Declared before the processor so that it is built first and destroyed last. The processor
    // reads this very object: the tests move time by writing clock.time after handing it over.
    FakeClock clock;
    TestProcessor processor;
};

// Adds nothing but a suite name. It relies on the default start of 100000, since TEST_F needs a
// fixture that can be built without arguments.
struct ParameterPath : Fixture
{
};

TEST_F (ParameterPath, RegistersEveryIndexInOrderWithNamesAndParameterObjects)
{
    EXPECT_EQ (processor.getNumParameters(), 1944);
    EXPECT_EQ (processor.getParameterCount(), 1944);
    // ASSERT rather than EXPECT, because the loop below indexes the list up to 1943 and would read
    // past the end of a shorter one.
    ASSERT_EQ (processor.getParameters().size(), 1944);

    for (int i = 0; i < 1944; ++i)
    {
        ASSERT_NE (processor.port (i), nullptr) << i;
        EXPECT_EQ (processor.port (i)->index, i);
        // The host's list and the registry's own lookup must give the same object, so an index
        // means the same parameter on both sides.
        EXPECT_EQ (processor.getParameters()[i], processor.getHostParameter (i));
        EXPECT_EQ (processor.getParameters()[i]->getParameterIndex(), i);
    }

    EXPECT_EQ (processor.getParameterName (0), "Stepped");
    EXPECT_EQ (processor.getParameterName (2), "X (Reserved)");
    EXPECT_EQ (processor.port (2)->kind, qn::portKindReserved);
    EXPECT_EQ (processor.getParameterName (3), "Gain");
    EXPECT_EQ (processor.port (4)->kind, qn::portKindModulation);
    EXPECT_EQ (processor.getParameterName (1943), "Param 1943");
    EXPECT_EQ (processor.port (0)->steps, 4);
    EXPECT_EQ (processor.port (1)->steps, 0);

    // Outside the index space the host gets neutral answers and nothing changes.
    for (int index : {-1, 1944, 100000})
    {
        EXPECT_EQ (processor.getParameter (index), 0.0f);
        EXPECT_TRUE (processor.getParameterName (index).isEmpty());
        processor.setParameter (index, 0.5f);
        processor.setParameterFromEditor (index, 0.5f, true);
        EXPECT_EQ (processor.getHostParameter (index), nullptr);
    }
}

// 0.125 is exact in binary, so it is a true tie and must go up to 0.13, where rounding to even
// would give 0.12. The float nearest 0.995 lies slightly above it and carries into the whole
// digit, giving 1.00. 5/13 is about 0.3846 and goes down to 0.38.
TEST (ParameterText, TwoDecimalsRoundHalfUp)
{
    const std::pair<float, const char*> cases[] = {
        {0.125f, "0.13"}, {1.0f, "1.00"},  {5.0f / 13.0f, "0.38"}, {0.25f, "0.25"},
        {0.0f, "0.00"},   {0.07f, "0.07"}, {0.995f, "1.00"},       {0.5f, "0.50"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ (qn::twoDecimalsText (value), text) << value;
}

TEST_F (ParameterPath, HostSeesValuesNamesAndTextsThroughTheParameterObjects)
{
    auto* parameter = processor.getParameters()[continuous];
    parameter->setValue (0.125f); // offline or not, the stored value answers at once
    EXPECT_EQ (parameter->getValue(), 0.125f);
    EXPECT_EQ (processor.getParameter (continuous), 0.125f);
    EXPECT_EQ (parameter->getCurrentValueAsText(), "0.13");
    EXPECT_EQ (processor.getParameterText (continuous), "0.13");
    // The text is made from the value passed in, not from the stored 0.125, so a host can label a
    // value it has not set.
    EXPECT_EQ (parameter->getText (5.0f / 13.0f, 1024), "0.38");
    EXPECT_EQ (parameter->getName (32), "Continuous");
    // The argument is a maximum length, and a longer name is cut to its first characters.
    EXPECT_EQ (parameter->getName (4), "Cont");
    EXPECT_EQ (parameter->getValueForText ("0.75"), 0.75f);
    // Typed text obeys the same limits as a set value: 7 is clamped to 1, and text that reads as
    // not-a-number becomes 0.
    EXPECT_EQ (parameter->getValueForText ("7"), 1.0f);
    EXPECT_EQ (parameter->getValueForText ("nan"), 0.0f);
    EXPECT_TRUE (parameter->isAutomatable());
}

// A realtime change has two stages. The setter stores the value where getParameter finds it at
// once, but the port and its hook follow only when the drain applies the queued item. The two
// views therefore differ between the calls.
TEST_F (ParameterPath, RealtimeHostChangesWaitForTheNextDrain)
{
    const float before = processor.port (continuous)->data[0];

    processor.setParameter (continuous, 0.6f);
    EXPECT_EQ (processor.getParameter (continuous), 0.6f);
    EXPECT_EQ (processor.port (continuous)->data[0], before);

    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.6f);
    EXPECT_EQ (hookCountFor (continuous), 1);

    // An equal value queues nothing.
    processor.setParameter (continuous, 0.6f);
    processor.drainParameterUpdates();
    EXPECT_EQ (hookCountFor (continuous), 1);
}

// Offline there is no wait for a drain: the setter itself runs the apply step, so the port and the
// hook have changed by the time it returns. The comparison with the stored value comes first, so a
// repeat causes no second hook call.
TEST_F (ParameterPath, OfflineHostChangesApplyAtOnceAndEqualValuesDoNothing)
{
    processor.setNonRealtime (true);
    processor.setParameter (continuous, 0.3f);
    EXPECT_EQ (processor.port (continuous)->data[0], 0.3f);
    EXPECT_EQ (hookCountFor (continuous), 1);

    processor.setParameter (continuous, 0.3f);
    EXPECT_EQ (hookCountFor (continuous), 1);
}

TEST_F (ParameterPath, ValuesFromOutsideAreFiniteAndInRange)
{
    processor.setNonRealtime (true);
    // Both infinities become 0 like NaN, instead of being clamped to the nearer end. Only finite
    // values are clamped, so 1.7 gives 1 while positive infinity gives 0.
    const std::pair<float, float> cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), 0.0f},
        {std::numeric_limits<float>::infinity(), 0.0f},
        {-std::numeric_limits<float>::infinity(), 0.0f},
        {1.7f, 1.0f},
        {-0.2f, 0.0f},
    };
    for (const auto& [given, expected] : cases)
    {
        // Starting from 0.5 makes the expected 0 or 1 a real change, since an equal value would be
        // ignored. From the second round on, this host change falls inside the hold left by the
        // previous round's editor change. It still reaches the port, because an offline change is
        // applied without regard to the hold.
        processor.setParameter (continuous, 0.5f);
        processor.setParameter (continuous, given);
        EXPECT_EQ (processor.getParameter (continuous), expected) << given;
        EXPECT_EQ (processor.port (continuous)->data[0], expected) << given;

        processor.setParameterFromEditor (continuous, 0.5f, false);
        processor.setParameterFromEditor (continuous, given, false);
        // Even offline, the editor's changes are checked after a drain. Both queued items are
        // applied in order, so the port ends on the second one.
        processor.drainParameterUpdates();
        EXPECT_EQ (processor.getParameter (continuous), expected) << given;
        EXPECT_EQ (processor.port (continuous)->data[0], expected) << given;
    }
}

// The hold-off, at an ordinary time and across the counter's wrap.
class HoldOff : public Fixture, public ::testing::WithParamInterface<juce::uint32>
{
public:
    // The test parameter is already set when the fixture is constructed, so GetParam can choose
    // the clock's start before the base class loads the program.
    HoldOff()
        : Fixture (GetParam())
    {
    }
};

// The hold counts from the editor's change at 0 ms, not from the host's at 500 ms. Each early
// drain finds the host item still held and keeps it for later, so it survives four drains. The
// limit is inclusive: at 1200 ms it is still held, at 1201 ms it is applied.
TEST_P (HoldOff, HostAutomationWaitsUntilTheEditorHoldHasPassed)
{
    const auto start = clock.time;
    processor.setParameterFromEditor (continuous, 0.2f, false);
    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.2f);

    clock.time = start + 500;
    processor.setParameter (continuous, 0.9f);
    EXPECT_EQ (processor.getParameter (continuous), 0.9f);

    for (juce::uint32 at : {500u, 1000u, 1199u, 1200u})
    {
        clock.time = start + at;
        processor.drainParameterUpdates();
        EXPECT_EQ (processor.port (continuous)->data[0], 0.2f) << at;
    }

    clock.time = start + 1201;
    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.9f);
}

// A program load stamps the same hold as an editor change, so automation arriving just after it
// can't overwrite the loaded value for 1200 ms.
TEST_P (HoldOff, ProgramLoadHoldsEveryIndex)
{
    const auto start = clock.time;
    processor.loadProgram (0, false);
    processor.drainParameterUpdates();
    const float loaded = processor.port (continuous)->data[0];

    // The loaded value isn't known here, so the new one is taken from the other half of the range.
    // An equal value would queue nothing and the last check could not succeed.
    processor.setParameter (continuous, loaded > 0.5f ? 0.1f : 0.9f);
    clock.time = start + 1200;
    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], loaded);
    clock.time = start + 1201;
    processor.drainParameterUpdates();
    EXPECT_NE (processor.port (continuous)->data[0], loaded);
}

// The timer applies changes when no audio block does. It must see more than 1200 ms since the last
// block and a realtime processor, and each condition is tested alone before both hold.
TEST_P (HoldOff, IdleTimerDrainsOnlyWhenBlocksHaveStopped)
{
    juce::AudioBuffer<float> buffer (2, 16);
    juce::MidiBuffer midi;
    processor.processBlock (buffer, midi);
    const auto lastBlock = clock.time;

    // Queued after the block, so that only the timer can apply it, and while still realtime,
    // because offline the setter would apply it directly.
    processor.setParameter (continuous, 0.45f);
    clock.time = lastBlock + 1200;
    processor.timerCallback();
    EXPECT_NE (processor.port (continuous)->data[0], 0.45f);

    processor.setNonRealtime (true);
    clock.time = lastBlock + 1300;
    processor.timerCallback();
    EXPECT_NE (processor.port (continuous)->data[0], 0.45f);

    processor.setNonRealtime (false);
    // The clock still stands at 1300 ms after the block, so leaving offline mode is the only thing
    // that lets this tick drain.
    processor.timerCallback();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.45f);
}

// The queued change and the 5000 ms without a block would make a running timer drain. The callback
// therefore has to check for itself that the timer was stopped, as stopping it can't recall a tick
// already under way.
TEST_P (HoldOff, AStoppedIdleTimerTouchesNothing)
{
    processor.setParameter (continuous, 0.45f);
    processor.stopIdleTimer();
    EXPECT_FALSE (processor.isTimerRunning());
    clock.time += 5000;
    processor.timerCallback(); // a tick that was already under way when the timer stopped
    EXPECT_NE (processor.port (continuous)->data[0], 0.45f);
}

// The fixture adds 5000 ms before the test body starts. In 32-bit arithmetic 0xffffff00 becomes
// 4744 and 0xfffffb00 becomes 3720, so the load's marks lie before the wrap and the test runs
// after it. Ages must come from unsigned subtraction; comparing the times directly would take the
// old marks for future ones.
INSTANTIATE_TEST_SUITE_P (Clock, HoldOff, ::testing::Values (100000u, 0xffffff00u, 0xfffffb00u));

// The first editor change starts the hold. In the second drain the host item comes first and would
// be kept for later, but the editor item for the same index cancels it. Otherwise 0.9 would return
// once the hold ended and undo the user's newer 0.4.
TEST_F (ParameterPath, EditorItemOverridesAHeldHostItemInTheSameDrain)
{
    processor.setParameterFromEditor (continuous, 0.2f, false);
    processor.drainParameterUpdates();

    processor.setParameter (continuous, 0.9f);                  // held
    processor.setParameterFromEditor (continuous, 0.4f, false); // wins
    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.4f);
    EXPECT_EQ (processor.getParameter (continuous), 0.4f);

    clock.time += 5000;
    processor.clearRecords();
    processor.drainParameterUpdates(); // nothing was queued again
    EXPECT_TRUE (processor.hookCalls.empty());
    EXPECT_EQ (processor.port (continuous)->data[0], 0.4f);
}

// Nine host items for three indices shrink to three when the drain sets them aside, each index
// keeping its newest value. This keeps the ring from filling up with old automation during a hold.
TEST_F (ParameterPath, HeldItemsComeBackOncePerIndexInAscendingOrder)
{
    // Puts the three indices under a hold, in an order that is not sorted, so the ascending order
    // seen later can't come from the order of the calls.
    for (int index : {9, 7, 8})
        processor.setParameterFromEditor (index, 0.1f, false);
    processor.drainParameterUpdates();

    for (int round = 0; round < 3; ++round)
        for (int index : {9, 7, 8})
            processor.setParameter (index, 0.2f + 0.1f * (float) round);
    processor.drainParameterUpdates(); // all held, re-queued as 7, 8, 9

    clock.time += 1300;
    processor.clearRecords();
    processor.drainParameterUpdates();
    ASSERT_EQ (processor.hookCalls.size(), 3u);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ (processor.hookCalls[(size_t) i].index, 7 + i);
        // The last round gives 0.2 + 0.1 * 2. Both steps only double a float, so the sum equals
        // 0.4f exactly and needs no tolerance.
        EXPECT_EQ (processor.hookCalls[(size_t) i].value, 0.4f);
    }
}

// With four steps, 0.5 and 0.6 scale to 2 and 2.4 and both mean step 2. The second is stored for
// the host to read back but causes no hook call. 1.0 would scale to 4, so it is limited to the top
// step, 3.
TEST_F (ParameterPath, SteppedPortsChangeOnlyWhenTheStepChanges)
{
    processor.setNonRealtime (true);
    processor.setParameter (stepped, 0.5f);
    EXPECT_EQ (processor.port (stepped)->getStep(), 2);
    EXPECT_EQ (processor.port (stepped)->data[0], 0.5f);
    processor.clearRecords();

    processor.setParameter (stepped, 0.6f); // still step 2
    EXPECT_TRUE (processor.hookCalls.empty());
    EXPECT_EQ (processor.getParameter (stepped), 0.6f);

    processor.setParameter (stepped, 1.0f);
    ASSERT_EQ (processor.hookCalls.size(), 1u);
    EXPECT_TRUE (processor.hookCalls[0].stepped);
    EXPECT_EQ (processor.hookCalls[0].step, 3);
    EXPECT_EQ (processor.port (stepped)->data[0], 1.0f);

    processor.setParameterStepFromEditor (stepped, 1);
    processor.drainParameterUpdates();
    // A step set by the editor is turned back into a host value: step 1 of 4 gives 0.25. The top
    // step gives 1.0 and not 0.75, so the host sees the full range.
    EXPECT_EQ (processor.getParameter (stepped), 0.25f);
    processor.setParameterStepFromEditor (stepped, 3);
    EXPECT_EQ (processor.getParameter (stepped), 1.0f);
}

// The host must read back what it wrote, even at an index with no function, so the value is kept
// while the apply step leaves the port and the hooks alone.
TEST_F (ParameterPath, ReservedIndicesStoreTheirValueButTouchNoPort)
{
    constexpr int reserved = TestProcessor::reservedIndex;
    processor.setNonRealtime (true);
    processor.setParameter (reserved, 0.7f);
    EXPECT_EQ (processor.getParameter (reserved), 0.7f);
    EXPECT_EQ (processor.port (reserved)->data[0], 0.0f);
    EXPECT_TRUE (processor.hookCalls.empty());
}

// The port holds a base set by the parameter and an offset set by modulation, and its output is
// their sum: 0.25 + 0.5 = 0.75. Since the base stays as it was, the modulation can change or end
// without losing the parameter's own value.
TEST_F (ParameterPath, ModulationItemsSetTheOffsetOnly)
{
    constexpr int modulated = TestProcessor::modulatedIndex;
    processor.setNonRealtime (true);
    processor.setParameter (modulated, 0.25f);
    EXPECT_EQ (processor.port (modulated)->base, 0.25f);

    processor.queueModulationOffset (modulated, 0.5f);
    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (modulated)->offset, 0.5f);
    EXPECT_EQ (processor.port (modulated)->data[0], 0.75f);
    EXPECT_EQ (processor.port (modulated)->base, 0.25f);
    EXPECT_TRUE (processor.hookCalls.empty());
}

TEST_F (ParameterPath, AFullRingKeepsChangesForTheNextDrainWithTheNewestValueLast)
{
    // Fills the places left in the ring with items for another index, so the next change of the
    // continuous parameter finds no room. The argument is the number of items already queued.
    const auto fillRing = [&] (int queuedItems)
    {
        for (int i = queuedItems; i < qn::AudioProcessorBase::updateRingSize; ++i)
            processor.queueModulationOffset (TestProcessor::modulatedIndex, 0.0f);
    };
    const float before = processor.port (continuous)->data[0];

    // An editor change: the older editor value queued before it comes first and never
    // overwrites it.
    processor.setParameterFromEditor (continuous, 0.9f, false);
    fillRing (1);
    processor.setParameterFromEditor (continuous, 0.66f, false);
    EXPECT_EQ (processor.getParameter (continuous), 0.66f);
    EXPECT_EQ (processor.port (continuous)->data[0], before);
    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.66f);

    // A host change, once the editor's hold has passed.
    clock.time += 5000;
    fillRing (0);
    // Neither change fits in the ring, so only the fact that this index waits is kept. The drain
    // then applies the stored value once, which is why 0.5 never reaches the hook and the count is
    // 1.
    processor.setParameter (continuous, 0.5f);
    processor.setParameter (continuous, 0.33f);
    EXPECT_EQ (processor.getParameter (continuous), 0.33f);
    EXPECT_EQ (processor.port (continuous)->data[0], 0.66f);
    processor.clearRecords();
    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.33f);
    EXPECT_EQ (hookCountFor (continuous), 1);

    // Nothing of it is left for a later drain.
    processor.clearRecords();
    processor.drainParameterUpdates();
    EXPECT_TRUE (processor.hookCalls.empty());
}

// Both changes arrive while the ring is full, so the editor's value must be kept apart from the
// stored one, which the host has already replaced with 0.9. The drain applies 0.2 first, and the
// host's change then waits out the usual 1200 ms.
TEST_F (ParameterPath, WithTheRingFullTheUsersChangeStillHoldsTheHostsBack)
{
    const auto fillRing = [&]
    {
        for (int i = 0; i < qn::AudioProcessorBase::updateRingSize; ++i)
            processor.queueModulationOffset (TestProcessor::modulatedIndex, 0.0f);
    };
    const auto start = clock.time;
    fillRing();
    processor.setParameterFromEditor (continuous, 0.2f, false);
    // Tops the ring up again so that the host's change certainly meets a full one as well.
    fillRing();
    processor.setParameter (continuous, 0.9f);

    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.2f);
    clock.time = start + 1200;
    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.2f);
    clock.time = start + 1201;
    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.9f);
}

// A setter that took the callback lock would block here until the audio thread gave up, and gaveUp
// would be true. Changes that find no room must therefore be put aside without that lock.
TEST_F (ParameterPath, SettersFacingAFullRingDoNotWaitForTheCallbackLock)
{
    for (int i = 0; i < qn::AudioProcessorBase::updateRingSize; ++i)
        processor.queueModulationOffset (TestProcessor::modulatedIndex, 0.0f);

    // The audio thread is in the middle of a block: it holds the callback lock until the
    // setters have returned, or gives up after five seconds.
    std::atomic<bool> locked{false}, settersReturned{false}, gaveUp{false};
    std::thread audio (
        [&]
        {
            const juce::ScopedLock lock (processor.getCallbackLock());
            locked = true;
            // Uses the real millisecond counter, because the fake clock moves only when a test
            // writes to it and the wait would then have no end.
            const auto giveUpAt = juce::Time::getMillisecondCounter() + 5000;
            while (!settersReturned && juce::Time::getMillisecondCounter() < giveUpAt)
                std::this_thread::sleep_for (std::chrono::milliseconds (1));
            gaveUp = !settersReturned;
        });
    // The setters may run only once the lock is held, or the test could pass without any
    // contention.
    while (!locked)
        std::this_thread::yield();

    processor.setParameter (continuous, 0.3f);
    processor.setParameterFromEditor (stepped, 0.75f, false);
    settersReturned = true;
    // Joining first makes gaveUp final and leaves a single thread for the drain and the checks
    // that follow.
    audio.join();
    EXPECT_FALSE (gaveUp);

    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.3f);
    EXPECT_EQ (processor.port (stepped)->getStep(), 3);
}

// A processor whose hook changes the continuous parameter again through the host's path, as a
// host thread that never stops does while the drain runs.
class RestlessHostProcessor : public TestProcessor
{
public:
    // The base class records the call first, so a record shows the value being applied and not the
    // one requested in response. The new value differs from the applied one, because an equal
    // value would queue nothing.
    void continuousParameterChanged (int index, float value) override
    {
        TestProcessor::continuousParameterChanged (index, value);
        if (index == continuous && changesLeft > 0)
        {
            --changesLeft;
            setParameter (index, value == 0.25f ? 0.75f : 0.25f);
        }
    }

    // Limits the answers, so a drain that also took in changes made while it runs would end after
    // many calls and fail the count instead of looping forever. At 0 the hook behaves like the
    // base class's.
    int changesLeft = 0;
};

// A drain handles what was waiting when it began. Drain 1 applies 0.25 and its hook queues 0.75,
// drain 2 applies that and queues 0.25 again, and so on. One call per drain keeps the work on the
// audio thread bounded however busy the host is.
TEST (ParameterPathUnderAStorm, AHostChangeMadeDuringADrainWaitsForTheNextOne)
{
    FakeClock clock (100000);
    RestlessHostProcessor processor;
    processor.setMillisecondClock (clock);
    clock.time += 5000; // every hold from the construction's load has run out
    processor.changesLeft = 100;

    processor.setParameter (continuous, 0.25f);
    for (int drain = 1; drain <= 3; ++drain)
    {
        processor.clearRecords();
        processor.drainParameterUpdates();
        ASSERT_EQ (processor.hookCalls.size(), 1u) << drain;
        EXPECT_EQ (processor.hookCalls[0].value, drain % 2 == 1 ? 0.25f : 0.75f) << drain;
    }
}

// Offline mode makes each setter apply at once, so the queue's contents follow directly from the
// calls with no drain between them.
TEST_F (ParameterPath, ALinkedQueueIsFilledFirstThenFedByEveryApplyUntilUnlinked)
{
    processor.setNonRealtime (true);
    processor.setParameter (stepped, 0.5f);
    processor.setParameter (continuous, 0.25f);

    RecordingQueue queue;
    processor.linkEditorQueue (queue);
    const auto stepOf = [&] (int index)
    {
        for (const auto& [i, step] : queue.steps)
            if (i == index)
                return step;
        return -1;
    };
    // Returns an optional because 0 is a valid value and could not also mean that the index is
    // absent.
    const auto queuedValue = [&] (int index)
    {
        for (const auto& [i, value] : queue.values)
            if (i == index)
                return std::optional<float> (value);
        return std::optional<float>();
    };
    // The fill: steps of stepped ports, base values of the others; no modulation or reserved
    // index.
    EXPECT_EQ (stepOf (stepped), 2);
    EXPECT_EQ (queuedValue (continuous), 0.25f);
    EXPECT_TRUE (queuedValue (TestProcessor::gainIndex).has_value());
    EXPECT_FALSE (queuedValue (TestProcessor::modulatedIndex).has_value());
    EXPECT_FALSE (queuedValue (TestProcessor::reservedIndex).has_value());
    EXPECT_EQ (stepOf (TestProcessor::reservedIndex), -1);
    // The two lists together cover each index except the modulation and reserved ones, so 1944 - 2
    // = 1942 entries. With the checks above, this also excludes duplicates that hide a gap.
    EXPECT_EQ ((int) (queue.steps.size() + queue.values.size()), processor.getParameterCount() - 2);

    // Drops the entries from the fill, so the lists compared at the end hold only what later
    // changes sent.
    queue.steps.clear();
    queue.values.clear();
    processor.setParameter (stepped, 0.0f);
    processor.setParameter (continuous, 0.125f);
    processor.setParameter (TestProcessor::reservedIndex, 0.5f);
    RecordingQueue other;
    processor.unlinkEditorQueue (other); // not the linked one: nothing changes
    processor.setParameter (continuous, 0.5f);
    processor.unlinkEditorQueue (queue);
    processor.setParameter (continuous, 0.75f);

    EXPECT_EQ (queue.steps, (std::vector<std::pair<int, int>>{{stepped, 0}}));
    EXPECT_EQ (queue.values,
               (std::vector<std::pair<int, float>>{{continuous, 0.125f}, {continuous, 0.5f}}));
    EXPECT_TRUE (other.steps.empty() && other.values.empty());
}

// The event marks the step from unmodified to modified. The second change finds the flag already
// set and posts nothing, and a new load clears the flag again.
TEST_F (ParameterPath, FirstChangeAgainstTheProgramPostsModifiedOnce)
{
    EXPECT_FALSE (processor.isModified());
    processor.setNonRealtime (true);
    const float stored = processor.getParameter (continuous);
    // Picks a value far from the stored one, since an equal value would not count as a change.
    processor.setParameter (continuous, stored > 0.5f ? 0.1f : 0.9f);
    processor.setParameter (continuous, 0.5f);
    EXPECT_TRUE (processor.isModified());
    EXPECT_EQ (processor.modifiedEvents, 1);

    processor.loadProgram (0, false);
    EXPECT_FALSE (processor.isModified());
}

// The last argument decides whether the host is told: 0.8 is reported and 0.7 is not, though both
// reach the port path. Reporting must not run the host's setter, or the user's own change would
// come back as automation.
TEST_F (ParameterPath, EditorChangesNotifyTheHostWithoutReenteringItsPath)
{
    struct Listener : juce::AudioProcessorListener
    {
        void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
        {
            changes.push_back ({index, value});
        }
        void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
        std::vector<std::pair<int, float>> changes;
    } listener;

    processor.addListener (&listener);
    processor.setParameterFromEditor (continuous, 0.8f, true);
    processor.setParameterFromEditor (continuous, 0.7f, false);
    // The listener is a local object, so it is removed before it goes out of scope and the
    // processor keeps no pointer to it.
    processor.removeListener (&listener);

    ASSERT_EQ (listener.changes.size(), 1u);
    EXPECT_EQ (listener.changes[0], std::make_pair (continuous, 0.8f));

    // The host path did not run: the hold from the editor still stands.
    processor.setParameter (continuous, 0.1f);
    processor.drainParameterUpdates();
    EXPECT_EQ (processor.port (continuous)->data[0], 0.7f);
}

// Uses the bare processor, because the fixture loads a second time and clears the records, which
// would hide what construction did.
TEST (ParameterPathBeforeInitialisation, EveryPortAndHookIsSetByTheFirstLoad)
{
    TestProcessor processor;
    // Construction applied every index in full: the stepped hook ran for the stepped port
    // whatever its value, and every continuous port holds its stored value.
    bool steppedHook = false;
    for (const auto& call : processor.hookCalls)
        steppedHook = steppedHook || (call.index == stepped && call.stepped);
    EXPECT_TRUE (steppedHook);
    EXPECT_TRUE (processor.isInitialised());
    EXPECT_FALSE (processor.isModified());
    // Starts at 5 because the indices below it include the stepped, reserved and modulation ports,
    // whose base need not equal the stored value.
    for (int i = 5; i < 1944; ++i)
        ASSERT_EQ (processor.port (i)->base, processor.getParameter (i)) << i;
}

} // namespace
