// The drop-down menu: items and steps, the posted event, its frames and text colours, and the
// MIDI-learn overlay.
#include "UiTestSupport.h"

#include "ui/Menu.h"
#include "ui/MidiMapClient.h"

namespace
{

using uitest::EventLog;
using uitest::frameMarker;
using uitest::mouseAt;

class MenuTest : public uitest::UiTest
{
protected:
    MenuTest()
    {
        menu.setLookAndFeel (&host.lookAndFeel);
        for (const auto* text : {"Synced", "Retriggered", "1-Shot"})
            menu.addItem (text);
        host.registerControl (&menu);
    }
    ~MenuTest() override { menu.setLookAndFeel (nullptr); }

    // Item ids run from 1 and parameter steps from 0, so the three items with ids 1, 2 and 3 stand
    // for steps 0, 1 and 2.
    qn::Menu menu{host, 2};
};

TEST_F (MenuTest, TakesTheSizeOfOneFrameWhereverItIs)
{
    qn::Menu placed (host, 2);
    EXPECT_EQ (placed.getBounds(), juce::Rectangle<int> (0, 0, 84, 15));
    placed.setTopLeftPosition (70, 55);
    EXPECT_EQ (placed.getBounds(), juce::Rectangle<int> (70, 55, 84, 15));
    EXPECT_TRUE (placed.isMenu());
}

TEST_F (MenuTest, AStripThatDoesNotDecodeGivesAMenuThatDrawsNothing)
{
    static const char junk[] = "no strip";
    // The strip has to be swapped before the menu below is constructed, because the size is
    // already fixed when the constructor returns. The fixture's own menu was built earlier from
    // the good strip.
    host.resources.skin[qn::skinMenuStrip] = {junk, (int) sizeof (junk)};
    qn::Menu empty (host, 2);
    empty.setLookAndFeel (&host.lookAndFeel);
    EXPECT_EQ (empty.getWidth(), 0);
    // With no frame to take a size from, the menu is 0 wide; it needs a size by hand or the
    // snapshot would have no pixel to probe.
    empty.setSize (84, 15);
    // Disabled and hovered would select offset 45 on a menu with a good strip; here the offset has
    // to stay 0.
    empty.setEnabled (false);
    empty.mouseEnter (mouseAt (empty, {5, 5}));
    EXPECT_EQ (empty.getFrameOffset(), 0);
    const auto image = uitest::snapshot (empty);
    EXPECT_EQ (image.getPixelAt (80, 2).getAlpha(), 0);
    empty.setLookAndFeel (nullptr);
}

TEST_F (MenuTest, PickingTheKthItemSetsStepKMinusOneInsideAGesture)
{
    using Call = uitest::FakeControlHost::ParameterCall;
    // The synchronous notification matters: the calls are checked on the next line, with no
    // message loop run in between. Id 3 becomes step 2, recorded as 2.0f, while begin and end are
    // recorded with value 0.
    menu.setSelectedId (3, juce::sendNotificationSync);
    ASSERT_EQ (host.calls.size(), 3u);
    EXPECT_EQ (host.calls[0], (Call{Call::begin, 2, 0.0f}));
    EXPECT_EQ (host.calls[1], (Call{Call::setStep, 2, 2.0f}));
    EXPECT_EQ (host.calls[2], (Call{Call::end, 2, 0.0f}));
}

TEST_F (MenuTest, AMenuNeverTakesTheKeyboardFocus)
{
    EXPECT_FALSE (menu.getWantsKeyboardFocus());
}

TEST_F (MenuTest, AStepFromTheEditorSelectsItsItemWithoutComingBack)
{
    // Step 1 selects id 2. The empty call list shows that an incoming step is not sent back as a
    // new setStep or gesture.
    menu.parameterStepChanged (2, 1);
    EXPECT_EQ (menu.getSelectedId(), 2);
    EXPECT_EQ (menu.getText(), "Retriggered");
    EXPECT_TRUE (host.calls.empty());
}

TEST_F (MenuTest, AMenuWithAnEventIdPostsTheItemIdAndSetsNoParameter)
{
    EventLog log (host.editorDispatcher(), {16});
    menu.setEventId (16);
    menu.setSelectedId (2, juce::sendNotificationSync);
    // The editor's dispatcher queues events and its timer is stopped, so the log stays empty until
    // this tick.
    host.tick();
    ASSERT_EQ (log.entries.size(), 1u);
    EXPECT_EQ (log.entries[0].type, qn::eventTypeInt);
    // The event carries the item id, 2, and not the step, which would be 1.
    EXPECT_EQ (log.entries[0].value, 2);
    EXPECT_FALSE (log.entries[0].addressed);
    EXPECT_TRUE (host.calls.empty());
}

TEST_F (MenuTest, HoverAndEnablementChooseTheFrame)
{
    // The parent is local to the test and dies before the menu; it does not own the menu, so its
    // destructor only detaches it.
    juce::Component parent;
    parent.addAndMakeVisible (menu);

    struct Case
    {
        bool hovered;
        bool enabled;
        bool parentEnabled;
        int offset;
    };
    // Frames are 15 pixels high: hovering adds 15 and being disabled adds 30, so both together
    // give 45. The last two rows show that a disabled parent counts the same as a disabled menu.
    const std::vector<Case> cases{{false, true, true, 0},   {true, true, true, 15},
                                  {false, false, true, 30}, {true, false, true, 45},
                                  {false, true, false, 30}, {true, true, false, 45}};
    for (const auto& c : cases)
    {
        // The same menu runs through all the cases, so every round sets all three inputs and
        // inherits nothing from the round before.
        menu.setEnabled (c.enabled);
        parent.setEnabled (c.parentEnabled);
        if (c.hovered)
            menu.mouseEnter (mouseAt (menu, {5, 5}));
        else
            menu.mouseExit (mouseAt (menu, {200, 5}));
        EXPECT_EQ (menu.getFrameOffset(), c.offset)
            << "hovered " << c.hovered << " enabled " << c.enabled << " parent " << c.parentEnabled;

        // The frame is what the menu paints.
        const auto image = uitest::snapshot (menu);
        // Dividing the offset by the frame height gives the frame number, for example 45 / 15 = 3,
        // and each frame of the test skin is filled with its own marker colour.
        EXPECT_EQ (image.getPixelAt (82, 7), frameMarker (c.offset / 15));
    }
}

TEST_F (MenuTest, TheTextColourIsSetWhereTheFrameChangesNotWhileItPaints)
{
    const auto& palette = host.resources.palette;
    EXPECT_EQ (menu.findColour (juce::ComboBox::textColourId), palette.titleText);

    juce::Component parent;
    parent.addAndMakeVisible (menu);
    // Disabling the parent alone must already change the menu's colour; nothing has been painted
    // at this point.
    parent.setEnabled (false);
    EXPECT_EQ (menu.findColour (juce::ComboBox::textColourId), palette.titleTextDisabled);

    parent.setEnabled (true);
    EXPECT_EQ (menu.findColour (juce::ComboBox::textColourId), palette.titleText);

    // Painting leaves the colour alone, so the box never rebuilds its label during paint.
    menu.setColour (juce::ComboBox::textColourId, juce::Colours::red);
    // The image is thrown away; the call is made only to run paint, which would replace the red if
    // it set the colour itself.
    uitest::snapshot (menu);
    EXPECT_EQ (menu.findColour (juce::ComboBox::textColourId), juce::Colours::red);
}

TEST_F (MenuTest, APressOpensTheListExceptWhileLearning)
{
    menu.mouseDown (mouseAt (menu, {5, 5}));
    EXPECT_TRUE (menu.isPopupActive());
    // The list is closed again so that the last check of this test cannot see the popup from the
    // first press.
    menu.hidePopup();

    // The menu needs its MIDI-map client before the event is posted, since the client is what has
    // to receive it at the tick.
    menu.makeMidiMappable();
    host.getControlEditor().postAction (qn::evMidiLearnOn);
    host.tick();
    // The fake host keeps this flag apart from its events, so posting evMidiLearnOn does not set
    // it and the test has to.
    host.midiLearnMode = true;

    ASSERT_TRUE (menu.getMidiMapClient()->isLearnMode());
    menu.mouseDown (mouseAt (menu, {5, 5}));
    EXPECT_FALSE (menu.isPopupActive());
}

} // namespace
