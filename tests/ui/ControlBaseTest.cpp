// The control base: tips, the component cache, the MIDI-learn client's replacement, the
// listener defaults, and the control editor's link to the processor's dispatcher.
#include "UiTestSupport.h"

#include "ui/MidiMapClient.h"
#include "ui/TipClient.h"

namespace
{

using uitest::EventLog;
using uitest::mouseAt;

// The smallest control that is also a component. Bases are destroyed last declared first, so its
// Component part is gone by the time the AudioControl part is destroyed.
class PlainControl : public qn::AudioControl, public juce::Component
{
public:
    PlainControl (qn::ControlHost& editor, int index)
        : qn::AudioControl (editor, index)
    {
        // The size gives the mouse positions below their meaning: {5, 5} is inside, {50, 50}
        // outside.
        setSize (20, 20);
    }
};

// A control whose component base is destroyed before its control part.
class ComponentLastControl : public juce::Component, public qn::Control
{
public:
    explicit ComponentLastControl (qn::ControlEditor& owner)
        : qn::Control (owner)
    {
    }
};

// Keeps what it is told in order of arrival, so a test can check both the values and that nothing
// else came.
class RecordingListener : public qn::AudioControlListener
{
public:
    void stepChanged (int step) override { steps.push_back (step); }
    void valueChanged (float value) override { values.push_back (value); }
    std::vector<int> steps;
    std::vector<float> values;
};

class ControlBaseTest : public uitest::UiTest
{
protected:
    EventLog status{host.editorDispatcher(), {qn::evStatusText}};
};

// Clearing a tip that was never set must not create a client just to keep it silent.
TEST_F (ControlBaseTest, AnEmptyTipOnAControlWithoutOneCreatesNothingAndPostsNothing)
{
    PlainControl control (host, 1);
    control.setTip ({});
    EXPECT_EQ (control.getTipClient(), nullptr);

    control.mouseEnter (mouseAt (control, {5, 5}));
    host.tick();
    EXPECT_TRUE (status.entries.empty());
}

// Leaving posts an empty text, which wipes the status line. An empty tip set later silences the
// client but does not delete it, so a pointer to it stays valid.
TEST_F (ControlBaseTest, ATipPostsOnEnterAndClearsOnExitUntilItIsSilenced)
{
    PlainControl control (host, 1);
    control.setTip ("Turn me.");
    auto* client = control.getTipClient();
    ASSERT_NE (client, nullptr);

    // The handlers are called directly, as there is no real mouse in the test.
    client->mouseEnter (mouseAt (control, {5, 5}));
    client->mouseExit (mouseAt (control, {50, 50}));
    host.tick();
    ASSERT_EQ (status.entries.size(), 2u);
    EXPECT_EQ (status.entries[0].text, "Turn me.");
    EXPECT_EQ (status.entries[1].text, "");

    control.setTip ({});
    EXPECT_EQ (control.getTipClient(), client);
    client->mouseEnter (mouseAt (control, {5, 5}));
    client->mouseExit (mouseAt (control, {50, 50}));
    host.tick();
    // Still the two entries from before: a silenced client posts neither on enter nor on exit.
    EXPECT_EQ (status.entries.size(), 2u);
}

// Disabling keeps the text, so enabling again is enough to bring the tip back.
TEST_F (ControlBaseTest, ADisabledTipPostsNothing)
{
    PlainControl control (host, 1);
    control.setTip ("Turn me.");
    control.setTipEnabled (false);
    control.getTipClient()->mouseEnter (mouseAt (control, {5, 5}));
    host.tick();
    EXPECT_TRUE (status.entries.empty());

    control.setTipEnabled (true);
    control.getTipClient()->mouseEnter (mouseAt (control, {5, 5}));
    host.tick();
    EXPECT_EQ (status.entries.size(), 1u);
}

TEST_F (ControlBaseTest, TheComponentIsFoundOnceAndKept)
{
    PlainControl control (host, 1);
    auto* first = control.getComponent();
    EXPECT_EQ (first, static_cast<juce::Component*> (&control));
    EXPECT_EQ (control.getComponent(), first);
}

// Covers both orders of destruction. In ComponentLastControl the control part is the later base
// and goes first, while the component still stands; in PlainControl the component goes first.
// Taking down the tip client must work either way.
TEST_F (ControlBaseTest, ATipOutlivesNeitherOrderOfTheControlsBases)
{
    auto control = std::make_unique<ComponentLastControl> (host.getControlEditor());
    control->setTip ("Gone soon.");
    control.reset(); // the tip client finds its component already gone and leaves it alone

    auto plain = std::make_unique<PlainControl> (host, 2);
    plain->setTip ("Gone soon.");
    plain.reset();
    SUCCEED();
}

TEST_F (ControlBaseTest, WithoutAListenerTheStepAndValueDefaultsDoNothing)
{
    PlainControl control (host, 4);
    // No listener is set yet, so these two calls only have to return without using a null pointer.
    control.parameterStepChanged (4, 2);
    control.parameterValueChanged (4, 0.5f);

    RecordingListener listener;
    control.setListener (&listener);
    control.parameterStepChanged (4, 3);
    control.parameterValueChanged (4, 0.25f);
    // Just the values sent after setListener arrive; the earlier 2 and 0.5 are not kept for it.
    EXPECT_EQ (listener.steps, std::vector<int> ({3}));
    EXPECT_EQ (listener.values, std::vector<float> ({0.25f}));
    EXPECT_FALSE (control.isMenu());
}

// Calls without an index use the control's own, 7 here; the others pass the given one through.
TEST_F (ControlBaseTest, ParameterTrafficGoesThroughTheEditorForOwnAndExplicitIndices)
{
    using Call = uitest::FakeControlHost::ParameterCall;
    PlainControl control (host, 7);
    control.beginGesture();
    control.setParameterValue (0.25f);
    control.setParameterStep (9, 2);
    control.endGesture();
    control.beginGesture (9);
    control.endGesture (9);

    // The fake host notes every call as kind, index and float. A step of 2 therefore reads 2.0f,
    // and begin and end carry 0.0f as a filler.
    EXPECT_EQ (host.calls, (std::vector<Call>{{Call::begin, 7, 0.0f},
                                              {Call::setValue, 7, 0.25f},
                                              {Call::setStep, 9, 2.0f},
                                              {Call::end, 7, 0.0f},
                                              {Call::begin, 9, 0.0f},
                                              {Call::end, 9, 0.0f}}));
}

// A release that never comes (it went to another window, or the editor closed first) must not
// leave the host's gesture open, nor a late one end it twice.
TEST_F (ControlBaseTest, TheHostSeesEveryGestureEndedOnceWhateverReleasesGoMissing)
{
    using Call = uitest::FakeControlHost::ParameterCall;
    {
        PlainControl control (host, 7);
        control.beginGesture();
        control.beginGesture(); // the press again, its release lost
        control.endGesture();
        control.endGesture(); // a release without its press
        control.endGesture (9);
        control.beginGesture (9);
        control.beginGesture();
        EXPECT_TRUE (control.isGestureOpen (9));
        EXPECT_TRUE (control.isGestureOpen (7));
    } // the editor closes with two open

    // The second press first ends the gesture left open and then begins a new one, hence end and
    // begin in a row. The two ends without an open gesture leave no trace. The destructor closes
    // what is still open in the order it was opened, 9 before 7.
    EXPECT_EQ (host.calls, (std::vector<Call>{{Call::begin, 7, 0.0f},
                                              {Call::end, 7, 0.0f},
                                              {Call::begin, 7, 0.0f},
                                              {Call::end, 7, 0.0f},
                                              {Call::begin, 9, 0.0f},
                                              {Call::begin, 7, 0.0f},
                                              {Call::end, 9, 0.0f},
                                              {Call::end, 7, 0.0f}}));
}

TEST_F (ControlBaseTest, MakingAControlLearnableTwiceLeavesOnlyTheSecondClientListening)
{
    PlainControl control (host, 5);
    control.makeMidiMappable();
    // Kept for the comparison only. After the second makeMidiMappable it points to a deleted
    // client and must not be dereferenced.
    auto* first = control.getMidiMapClient();
    control.makeMidiMappable();
    auto* second = control.getMidiMapClient();
    ASSERT_NE (second, nullptr);
    EXPECT_NE (first, second);

    // The first client is gone; had it stayed subscribed, this delivery would reach freed memory.
    host.getControlEditor().postAction (qn::evMidiLearnOn);
    host.tick();
    EXPECT_TRUE (second->isLearnMode());
}

// Two subscriptions have to go with the control: its own for the status text and that of its
// MIDI-learn client. Either one left behind would be called on the tick below.
TEST_F (ControlBaseTest, AControlDeletedWhileTheEditorLivesLeavesTheDispatcher)
{
    auto control = std::make_unique<PlainControl> (host, 5);
    control->subscribe (qn::evStatusText);
    control->makeMidiMappable();
    control.reset();

    host.getControlEditor().postAction (qn::evMidiLearnOn);
    host.getControlEditor().postStatus ("still here");
    host.tick();
    // The log still gets its event, so removing the control has not disturbed the other
    // subscribers.
    EXPECT_EQ (status.entries.size(), 1u);
}

TEST (ControlEditorTest, LinksBothWaysAndUnlinksBeforeItsDispatcherGoes)
{
    // Declared before the editor and so still there when the editor unlinks from it.
    qn::EventDispatcher processor (false);
    EventLog processorLog (processor, {qn::evStatusText, qn::evErrorMessage});

    auto editor = std::make_unique<qn::ControlEditor> (&processor);
    // Without its timer the editor's dispatcher delivers only when the test calls timerCallback,
    // which makes the counts below predictable.
    editor->getDispatcher()->stopTimer();
    EventLog editorLog (*editor->getDispatcher(), {qn::evStatusText, qn::evErrorMessage});

    // Editor to processor: delivered on the editor's tick, processor's responders first.
    editor->postStatus ("from the editor");
    EXPECT_TRUE (processorLog.entries.empty());
    editor->getDispatcher()->timerCallback();
    ASSERT_EQ (processorLog.entries.size(), 1u);
    // One entry on each side: the event crosses the link once. An echo sent back would show up at
    // the next tick, where the editor's count is expected to be 2, not 3.
    EXPECT_EQ (editorLog.entries.size(), 1u);

    // Processor to editor: at once on the processor side, queued on the editor side.
    processor.post (qn::StringEvent (qn::evErrorMessage, "from the processor"), true);
    EXPECT_EQ (processorLog.entries.size(), 2u);
    EXPECT_EQ (editorLog.entries.size(), 1u);
    editor->getDispatcher()->timerCallback();
    EXPECT_EQ (editorLog.entries.size(), 2u);

    // The processor goes on posting after an editor has closed. Had the link stayed, the post
    // below would reach a deleted dispatcher.
    editor.reset();
    processor.post (qn::StringEvent (qn::evErrorMessage, "after the editor"), true);
    EXPECT_EQ (processorLog.entries.size(), 3u);
}

} // namespace
