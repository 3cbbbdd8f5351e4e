// The editor base on a framework processor: its size and children, the cache and ring that the
// processor fills, the registry its timer tells, gestures, enabling, MIDI learn and questions.
#include "TestProcessor.h"
#include "UiTestSupport.h"

#include "messaging/EventIds.h"
#include "ui/AudioEditorBase.h"
#include "ui/ImagePanel.h"
#include "ui/Knob.h"
#include "ui/Menu.h"
#include "ui/MessageBox.h"
#include "ui/MidiLearnDisplay.h"
#include "ui/OkCancelDialog.h"
#include "ui/ScrollableText.h"
#include "ui/TextDialog.h"

#include <thread>

namespace
{

using testplugin::TestProcessor;
using uitest::EventLog;

// Tests the editor base on a TestProcessor with a fake platform and no host. The fixture calls the
// timer callbacks by hand, so each test decides when things arrive: parameter changes wait in the
// editor's ParameterCache until tick() hands them to the controls of their index and to the
// editor's own hooks, and posted events wait in the dispatcher until deliver(). ProbeEditor and
// ProbeControl record what they are told, and GestureLog records what a listener on the processor
// hears. Tests that reset the editor go on to use the processor, to show that nothing still points
// at the editor.
constexpr int stepped = TestProcessor::steppedIndex;
constexpr int continuous = TestProcessor::continuousIndex;

class ProbeEditor : public qn::AudioEditorBase
{
public:
    explicit ProbeEditor (TestProcessor& processor)
        : AudioEditorBase (processor,
                           {uitest::testPalette(), uitest::testLookColours(),
                            uitest::TestSkin::get().skin, uitest::testProductInfo()},
                           std::make_unique<uitest::FakePlatform>())
    {
        // Called here and not left to the base constructor, since virtual calls made during that
        // would not reach the overrides below.
        finishSetup();
    }

    void parameterStepChanged (int index, int step) override
    {
        told.push_back ({index, true, (float) step});
    }
    void parameterValueChanged (int index, float value) override
    {
        told.push_back ({index, false, value});
    }

    // One entry for either kind of change, so that told keeps the order across both. The stepped
    // flag tells step 1 from a value of 1.0, which would otherwise compare equal once the step is
    // a float.
    struct Told
    {
        int index;
        bool stepped;
        float value;
        bool operator== (const Told& o) const
        {
            return index == o.index && stepped == o.stepped && value == o.value;
        }
    };
    std::vector<Told> told;
};

// A control that records what it is told, and what the processor held at that moment.
class ProbeControl : public qn::AudioControl, public juce::Component
{
public:
    ProbeControl (qn::ControlHost& editor, int index, TestProcessor& processor)
        : qn::AudioControl (editor, index)
        , owner (processor)
    {
        setSize (10, 10);
    }

    void parameterStepChanged (int index, int step) override
    {
        steps.push_back ({index, step});
        // Read during the call itself, so a test can tell whether the processor had already
        // changed when the control heard of it.
        processorValueWhenTold = owner.getParameter (index);
    }
    void parameterValueChanged (int index, float value) override
    {
        values.push_back ({index, value});
    }

    // Only a reference: the processor has to outlive the control.
    TestProcessor& owner;
    std::vector<std::pair<int, int>> steps;
    std::vector<std::pair<int, float>> values;
    // Set by step changes only. The start value lies outside the 0 to 1 of a parameter, so it
    // cannot pass for a real reading.
    float processorValueWhenTold = -1.0f;
};

// Hears gestures the way a host would. The two empty overrides have to be there because JUCE
// declares them pure virtual. The processor keeps a plain pointer to its listener, so the log must
// be removed from it before it goes out of scope.
struct GestureLog : juce::AudioProcessorListener
{
    void audioProcessorParameterChanged (juce::AudioProcessor*, int, float) override {}
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        entries.add ("begin " + juce::String (index));
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        entries.add ("end " + juce::String (index));
    }
    juce::StringArray entries;
};

class AudioEditorBaseTest : public testing::Test
{
protected:
    // The member initialisers run before this body, so the first editor already exists when the
    // processor becomes non-realtime.
    AudioEditorBaseTest() { processor.setNonRealtime (true); }

    // Takes the place of the editor's timer: one call hands out what has been queued since the
    // last one, without a message loop or a wait.
    void tick() { editor->timerCallback(); }
    // One round of the dispatcher. Posting alone changes nothing until this runs.
    void deliver() { editor->getDispatcher()->timerCallback(); }

    TestProcessor processor;
    // Declared after the processor, which it refers to, so that it is destroyed first.
    std::unique_ptr<ProbeEditor> editor = std::make_unique<ProbeEditor> (processor);
};

TEST_F (AudioEditorBaseTest, IsTheBackgroundsSizeWithTheDialogsAboveAndTheLearnDisplayLast)
{
    // This size must not carry over to the next editor on the same processor. The new editor is
    // built before the assignment deletes the old one, so for a moment the processor has two.
    editor->setSize (800, 800);
    editor = std::make_unique<ProbeEditor> (processor);
    EXPECT_EQ (editor->getWidth(), 600);
    EXPECT_EQ (editor->getHeight(), 308);

    // JUCE paints children from index 0 upwards, so the background lies at the back and the last
    // child is on top of all others.
    ASSERT_EQ (editor->getNumChildComponents(), 5);
    EXPECT_EQ (editor->getChildComponent (0),
               static_cast<juce::Component*> (&editor->getBackground()));
    EXPECT_TRUE (editor->getBackground().isVisible());
    EXPECT_EQ (editor->getChildComponent (1),
               static_cast<juce::Component*> (&editor->getTextDialog()));
    EXPECT_EQ (editor->getChildComponent (2),
               static_cast<juce::Component*> (&editor->getOkCancelDialog()));
    EXPECT_EQ (editor->getChildComponent (3),
               static_cast<juce::Component*> (&editor->getMessageBox()));
    EXPECT_EQ (editor->getChildComponent (4),
               static_cast<juce::Component*> (editor->getMidiLearnDisplay()));
    // Starts at 1 because the background is the one child that shows from the beginning.
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE (editor->getChildComponent (i)->isVisible()) << i;
}

TEST_F (AudioEditorBaseTest, TheLinkFillsTheCacheSoTheFirstTickBringsEveryControlUpToDate)
{
    // Set before the link, so the checks show that linking copies the current state and does not
    // merely pass on later changes.
    processor.setParameter (stepped, 0.75f);
    processor.setParameter (continuous, 0.25f);
    auto owned = std::make_unique<ProbeControl> (*editor, stepped, processor);
    auto& control = *owned;
    editor->registerControl (&control);
    // Puts the control under a second index besides its own, so that one probe receives both steps
    // and values.
    editor->addControl (continuous, &control);

    processor.linkEditorQueue (editor->getParameterCache());
    // Before any tick the cache already holds the processor's state.
    EXPECT_TRUE (editor->getCachedParameter (stepped).stepped);
    EXPECT_EQ (editor->getCachedParameter (stepped).step, 3);
    EXPECT_FALSE (editor->getCachedParameter (continuous).stepped);
    EXPECT_EQ (editor->getCachedParameter (continuous).value, 0.25f);
    // Linking fills the cache only; the controls hear nothing before the tick.
    EXPECT_TRUE (control.steps.empty());

    tick();
    EXPECT_EQ (control.steps, (std::vector<std::pair<int, int>>{{stepped, 3}}));
    EXPECT_EQ (control.values, (std::vector<std::pair<int, float>>{{continuous, 0.25f}}));

    // Applies after the link reach the controls at the next tick.
    processor.setParameter (continuous, 0.5f);
    tick();
    EXPECT_EQ (control.values.back(), std::make_pair (continuous, 0.5f));

    // Once the editor is gone the apply path no longer reaches it.
    owned.reset();
    editor.reset();
    processor.setParameter (continuous, 0.125f);
    EXPECT_EQ (processor.getParameter (continuous), 0.125f);
}

TEST_F (AudioEditorBaseTest, EachQueuedIndexIsToldWithTheNewestValueAndAFullRingDrops)
{
    ProbeControl control (*editor, continuous, processor);
    editor->registerControl (&control);
    // Registering twice must not count twice: the three changes below are expected as three calls,
    // not six.
    editor->registerControl (&control);
    auto& cache = editor->getParameterCache();

    for (const float v : {0.1f, 0.2f, 0.3f})
        cache.queueParameterValue (continuous, v);
    cache.queueParameterStep (stepped, 2);
    tick();
    // The ring queues indices, not values. Three entries for one index therefore give three calls,
    // and each call reads the newest value from the cache, so 0.1 and 0.2 are never seen.
    EXPECT_EQ (control.values, (std::vector<std::pair<int, float>>{
                                   {continuous, 0.3f}, {continuous, 0.3f}, {continuous, 0.3f}}));
    EXPECT_EQ (editor->told.back(), (ProbeEditor::Told{stepped, true, 2.0f}));

    editor->told.clear();
    // Queues one change more than the ring can hold. The modulo keeps every index valid, so a
    // missing entry can only be due to the full ring. The tick then hands out exactly ringCapacity
    // changes, and the extra one is lost.
    for (int i = 0; i < qn::ParameterCache::ringCapacity + 1; ++i)
        cache.queueParameterStep (i % qn::paramCount, 1);
    tick();
    EXPECT_EQ ((int) editor->told.size(), qn::ParameterCache::ringCapacity);

    // Out-of-range indices are never stored or queued.
    editor->told.clear();
    // The first invalid index on either side: one below 0, and paramCount, one past the last.
    cache.queueParameterStep (-1, 1);
    cache.queueParameterValue (qn::paramCount, 1.0f);
    tick();
    EXPECT_TRUE (editor->told.empty());
    // Reading the cache with a bad index is allowed too and gives an entry that is not stepped.
    EXPECT_FALSE (editor->getCachedParameter (qn::paramCount).stepped);
}

// A control or a scrolling text may go while the editor lives: the registry and the timer forget
// it, under every index it was registered with.
TEST_F (AudioEditorBaseTest, AControlOrTextThatGoesIsToldNothingMore)
{
    auto gone = std::make_unique<ProbeControl> (*editor, stepped, processor);
    ProbeControl stays (*editor, stepped, processor);
    editor->registerControl (gone.get());
    editor->addControl (continuous, gone.get());
    editor->registerControl (&stays);
    // Too long for its view, so every tick scrolls it.
    auto text = std::make_unique<qn::ScrollableText> (*editor, "a status far too long to fit",
                                                      qn::FontKind::tip);
    text->setSingleLine();
    text->setBounds (0, 0, 20, 20);
    // One tick while both are still alive, so that the text has been scrolled by the timer before
    // it goes.
    tick();

    gone.reset();
    text.reset();
    EXPECT_EQ (editor->getControls (stepped), (std::vector<qn::AudioControl*>{&stays}));
    EXPECT_TRUE (editor->getControls (continuous).empty());

    auto& cache = editor->getParameterCache();
    // Queues both indices that the lost control was registered with. An entry left behind under
    // either would make the tick call a deleted object.
    cache.queueParameterStep (stepped, 1);
    cache.queueParameterValue (continuous, 0.5f);
    tick();
    EXPECT_EQ (stays.steps, (std::vector<std::pair<int, int>>{{stepped, 1}}));
}

TEST_F (AudioEditorBaseTest, AUsersChangeTellsEveryControlBeforeTheProcessorAndGesturesReachTheHost)
{
    ProbeControl maker (*editor, stepped, processor);
    ProbeControl other (*editor, stepped, processor);
    editor->registerControl (&maker);
    editor->registerControl (&other);
    // Kept to compare with what the control found in the processor while it was being told.
    const float before = processor.getParameter (stepped);

    GestureLog gestures;
    processor.addListener (&gestures);
    editor->beginParameterGesture (stepped);
    // The control that makes the change is told like the others, and once only: its list must hold
    // a single entry.
    maker.setParameterStep (2);
    editor->endParameterGesture (stepped);
    // The log is a local, while the processor lives on in the fixture.
    processor.removeListener (&gestures);

    EXPECT_EQ (maker.steps, (std::vector<std::pair<int, int>>{{stepped, 2}}));
    EXPECT_EQ (other.steps, maker.steps);
    EXPECT_EQ (maker.processorValueWhenTold, before);
    EXPECT_EQ (editor->told.back(), (ProbeEditor::Told{stepped, true, 2.0f}));
    // The processor holds a normalised value, so the port turns it back into a step for the
    // comparison.
    EXPECT_EQ (processor.port (stepped)->stepFor (processor.getParameter (stepped)), 2);
    EXPECT_EQ (gestures.entries, juce::StringArray ("begin 0", "end 0"));
}

TEST_F (AudioEditorBaseTest, EnableAndDisableEventsReachOnlyTheControlsOfTheirIndex)
{
    ProbeControl eight (*editor, 8, processor);
    ProbeControl nine (*editor, 9, processor);
    editor->registerControl (&eight);
    editor->registerControl (&nine);
    // Disabled beforehand, so that an enable event for index 8 that wrongly reached this control
    // would show at the end.
    nine.setEnabled (false);

    editor->postInt (qn::evDisableControls, 8);
    deliver();
    EXPECT_FALSE (eight.isEnabled());
    editor->postInt (qn::evEnableControls, 8);
    deliver();
    EXPECT_TRUE (eight.isEnabled());
    EXPECT_FALSE (nine.isEnabled());

    // Acts at once; unlike the events above, it needs no delivery.
    editor->setControlsVisible (8, false);
    EXPECT_FALSE (eight.isVisible());
    editor->setControlsVisible (77, false); // no controls: nothing happens
}

TEST_F (AudioEditorBaseTest, TogglingLearnModeAndChoosingATargetTwiceReleasesIt)
{
    EventLog log (*editor->getDispatcher(), {qn::evMidiLearnOn, qn::evMidiLearnOff});
    editor->postAction (qn::evToggleMidiLearn);
    // Two rounds, so that an event posted while the toggle is being handled is delivered as well
    // before the checks.
    deliver();
    deliver();
    EXPECT_TRUE (editor->isMidiLearnMode());
    editor->postAction (qn::evToggleMidiLearn);
    deliver();
    deliver();
    EXPECT_FALSE (editor->isMidiLearnMode());
    EXPECT_EQ (log.ids(), (std::vector<int>{qn::evMidiLearnOn, qn::evMidiLearnOff}));

    juce::Component target;
    target.setBounds (200, 150, 40, 20);
    editor->getBackground().addAndMakeVisible (target);
    auto& display = *editor->getMidiLearnDisplay();
    // Posts the target with the side on which the display should appear, and delivers it at once.
    // Calling it again with the same target is what releases it.
    const auto choose = [&] (int placement)
    {
        editor->postMidiLearn (qn::evMidiLearnTarget, &target, juce::Justification (placement), -1,
                               -1, stepped);
        deliver();
    };

    choose (juce::Justification::top);
    EXPECT_TRUE (display.isVisible());
    EXPECT_EQ (editor->getMidiLearnTarget(), &target);
    // Centred over the target, with the display's bottom on the target's top edge. The target is
    // 40 wide from x = 200, so a display 100 wide would start at 200 + (40 - 100) / 2 = 170.
    EXPECT_EQ (display.getX(), 200 + (40 - display.getWidth()) / 2);
    EXPECT_EQ (display.getBottom(), 150);

    choose (juce::Justification::top);
    EXPECT_FALSE (display.isVisible());
    EXPECT_EQ (editor->getMidiLearnTarget(), nullptr);

    choose (juce::Justification::right);
    // On the right the display starts where the target ends, at 200 + 40, and is centred on its
    // height of 20.
    EXPECT_EQ (display.getX(), 240);
    EXPECT_EQ (display.getY(), 150 + (20 - display.getHeight()) / 2);
    editor->postAction (qn::evMidiLearnRelease);
    deliver();
    EXPECT_FALSE (display.isVisible());
    editor->getBackground().removeChildComponent (&target);
}

TEST_F (AudioEditorBaseTest, AQuestionFromAnotherThreadShowsOnTheMessageThreadOrDiesWithTheEditor)
{
    // Joins the thread before returning, so the question has been asked in full by the time a test
    // goes on, and the captured references stay valid.
    const auto askFromThread = [&]
    {
        std::thread asker (
            [&]
            {
                editor->showOkCancelDialog ("Title", "Question?",
                                            std::make_unique<qn::ActionEvent> (1),
                                            std::make_unique<qn::ActionEvent> (2), true);
            });
        asker.join();
    };

    askFromThread();
    // The call from the other thread only leaves a message behind; the dialog itself is touched
    // when the message thread dispatches it.
    EXPECT_FALSE (editor->getOkCancelDialog().isVisible());
    uitest::dispatchPendingMessages();
    EXPECT_TRUE (editor->getOkCancelDialog().isVisible());

    // Gone before the message thread's turn: the events are deleted unposted (the leak check
    // of the sanitizer build sees it), and nothing touches the dead editor.
    editor = std::make_unique<ProbeEditor> (processor);
    askFromThread();
    editor.reset();
    uitest::dispatchPendingMessages();
}

// A child that, as it goes, looks at what could still reach it.
class WitnessPanel : public juce::Component
{
public:
    // The flag is a reference to a variable of the test, because the panel no longer exists when
    // the result is checked.
    WitnessPanel (qn::ControlEditor& owner, bool& dispatcherDelivering)
        : editor (owner)
        , delivering (dispatcherDelivering)
    {
    }
    // Runs while the editor is being destroyed, so the dispatcher must still exist at this point,
    // though its timer must have stopped.
    ~WitnessPanel() override { delivering = editor.getDispatcher()->isTimerRunning(); }

    qn::ControlEditor& editor;
    bool& delivering;
};

TEST_F (AudioEditorBaseTest, TheLinksAndTimersAreCutBeforeAnyChildGoes)
{
    // Starts as true, so the test also fails if the panel's destructor does not run.
    bool delivering = true;
    // The editor takes ownership, which makes the panel go as part of the editor's own
    // destruction. The returned pointer is good only until then.
    auto* panel = editor->adopt (std::make_unique<WitnessPanel> (*editor, delivering));
    editor->addAndMakeVisible (*panel);
    // If the timer were not running now, finding it stopped later would prove nothing.
    ASSERT_TRUE (editor->getDispatcher()->isTimerRunning());
    processor.linkEditorQueue (editor->getParameterCache());
    editor.reset();
    EXPECT_FALSE (delivering);
    // Nothing the processor posts or applies now reaches the editor that went.
    processor.postAction (qn::evProgramModified);
    processor.setParameter (continuous, 0.625f);
}

TEST_F (AudioEditorBaseTest, TheFactoriesPlaceRegisterAndSelectTheFirstItem)
{
    // With no parent given, the menu lands on the background, at exactly the position asked for.
    auto* menu = editor->addMenu (*processor.port (stepped), 70, 55, "Tip", true);
    EXPECT_EQ (menu->getParentComponent(),
               static_cast<juce::Component*> (&editor->getBackground()));
    EXPECT_EQ (menu->getPosition(), juce::Point<int> (70, 55));
    EXPECT_TRUE (menu->isVisible());
    EXPECT_EQ (&menu->getLookAndFeel(), &editor->getEditorLookAndFeel());
    EXPECT_NE (menu->getMidiMapClient(), nullptr);
    ASSERT_EQ (editor->getControls (stepped).size(), 1u);
    EXPECT_EQ (editor->getControls (stepped)[0], menu);

    juce::Component panel;
    editor->addAndMakeVisible (panel);
    // With a parent given, the knob goes there instead of onto the background. It is asked for at
    // 28, 76 but sits at 19, 74, so the factory moves it 9 to the left and 2 up here.
    auto* knob = editor->addKnob (*processor.port (continuous), {}, 28, 76, nullptr, false, {},
                                  0.5f, &panel);
    EXPECT_EQ (knob->getParentComponent(), &panel);
    EXPECT_EQ (knob->getPosition(), juce::Point<int> (19, 74));
    EXPECT_EQ (knob->getFrameSize(), qn::skinLayout (qn::skinKnobStrip).width);
    EXPECT_EQ (editor->getControls (continuous).size(), 1u);
    // The panel is a local that goes before the editor, so both links are undone first. A JUCE
    // parent does not own its children, so this only detaches the knob.
    editor->removeChildComponent (&panel);
    panel.removeChildComponent (knob);
}

} // namespace
