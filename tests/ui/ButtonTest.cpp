// Image buttons: frames by kind and strip height, what a click posts, radio groups, stay-on and
// the state events; and the registry that keeps toggle states across editors.
#include "UiTestSupport.h"

#include "ui/Button.h"
#include "ui/ButtonStates.h"
#include "ui/TipClient.h"

namespace
{

using uitest::click;
using uitest::EventLog;
using uitest::frameMarker;

// A strip of the given size whose rows are marked by the frame they fall in for `frames`.
struct Strip
{
    // Paints each row in the marker colour of its frame, then encodes the image as PNG. A height
    // that does not divide evenly leaves rows over: 75 rows in 4 frames give frames of 18, and
    // rows 72 to 74 come out as 72 / 18 = 4, the marker past the last frame. The cap keeps every
    // leftover row at that marker, so a button that draws one of them shows a colour that belongs
    // to no frame.
    Strip (int width, int height, int frames)
    {
        juce::Image image (juce::Image::ARGB, width, height, true);
        const int frameHeight = height / frames;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                image.setPixelAt (x, y, frameMarker (juce::jmin (y / frameHeight, frames)));
        juce::MemoryOutputStream out;
        juce::PNGImageFormat().writeImageToStream (image, out);
        // A copy of the encoded bytes, because the stream that wrote them ends with this
        // constructor.
        block = out.getMemoryBlock();
    }
    // JUCE's image cache knows a decoded image by the address of its data, which the next
    // strip may well be given: the buttons made from this one are gone, so is its image.
    ~Strip() { juce::ImageCache::releaseUnusedImages(); }
    // Points into block without owning anything, so the Strip has to outlive every use of the
    // data. Declare it before the button: locals are destroyed in reverse order, the button goes
    // first, and the destructor above can then drop the cached image.
    qn::SkinImage image() const { return {block.getData(), (int) block.getSize()}; }
    juce::MemoryBlock block;
};

class ButtonTest : public uitest::UiTest
{
protected:
    // Builds a button on a strip of the real skin, chosen to go with the kind. Kinds other than
    // toggle-hover and pressed fall through to the logo strip. The caller owns the button, which
    // has no parent yet.
    std::unique_ptr<qn::Button> make (int eventId, qn::ButtonKind kind)
    {
        const auto& skin = host.resources.skin;
        const auto& strip = skin[kind == qn::buttonKindToggleHover ? qn::skinWaveButton (0)
                                 : kind == qn::buttonKindPressed   ? qn::skinMoveLeftButton
                                                                   : qn::skinMakerLogo];
        return std::make_unique<qn::Button> (host.getControlEditor(), strip, eventId, kind);
    }

    // Holds only events with these ids. The cases below that expect id 16 therefore count on
    // evWaveCommand having that number. As a member of the derived fixture the log is destroyed
    // before the host whose dispatcher it was given.
    EventLog log{host.editorDispatcher(), {qn::evWaveCommand, 104, 105, 106, 145}};
};

// A button is as wide as its strip and as high as one frame, the strip height divided by the frame
// count and rounded down.
TEST_F (ButtonTest, FramesAndSizeFollowTheKindAndTheStripHeight)
{
    struct Case
    {
        qn::ButtonKind kind;
        int width;
        int height;
        int frameHeight;
    };
    // Each kind but the plain toggle has a height that leaves a remainder: 41 / 2 gives 20, 118 /
    // 3 gives 39 and 75 / 4 gives 18. The last frame must not grow by the rows left over.
    const std::vector<Case> cases{
        {qn::buttonKindHover, 11, 22, 11},      {qn::buttonKindHover, 73, 41, 20},
        {qn::buttonKindPressed, 47, 117, 39},   {qn::buttonKindPressed, 47, 118, 39},
        {qn::buttonKindToggle, 30, 40, 20},     {qn::buttonKindToggleHover, 47, 156, 39},
        {qn::buttonKindToggleHover, 28, 75, 18}};
    for (const auto& c : cases)
    {
        const Strip strip (c.width, c.height, qn::FilmStrip::framesOfKind (c.kind));
        qn::Button button (host.getControlEditor(), strip.image(), 50, c.kind);
        EXPECT_EQ (button.getWidth(), c.width) << "kind " << c.kind << " height " << c.height;
        EXPECT_EQ (button.getHeight(), c.frameHeight)
            << "kind " << c.kind << " height " << c.height;
        EXPECT_EQ (button.getClickingTogglesState(), qn::Button::isToggleKind (c.kind));

        // Off and not under the mouse, the button shows frame 0, top to bottom.
        const auto image = uitest::snapshot (button);
        EXPECT_EQ (image.getPixelAt (c.width / 2, 0), frameMarker (0));
        // The bottom row is read too, since a source area that starts too low or reaches too far
        // would let the next frame's marker in here.
        EXPECT_EQ (image.getPixelAt (c.width / 2, c.frameHeight - 1), frameMarker (0));
    }
}

TEST_F (ButtonTest, AToggleButtonShowsItsOnFrame)
{
    // The on frame depends on the kind: the second frame for a plain toggle, the third for one
    // that also has hover frames.
    for (const auto& [kind, onFrame] :
         {std::pair{qn::buttonKindToggle, 1}, std::pair{qn::buttonKindToggleHover, 2}})
    {
        const Strip strip (20, 10 * qn::FilmStrip::framesOfKind (kind),
                           qn::FilmStrip::framesOfKind (kind));
        qn::Button button (host.getControlEditor(), strip.image(), 50, kind);
        button.setToggleState (true, juce::dontSendNotification);
        // Frames are 10 rows high here, so row 5 lies well inside the one drawn. For the
        // toggle-hover kind the strip has 40 rows and the on frame is cut from rows 20 to 29.
        EXPECT_EQ (uitest::snapshot (button).getPixelAt (10, 5), frameMarker (onFrame));
    }
}

TEST_F (ButtonTest, AStripThatDoesNotDecodeGivesAnEmptyButton)
{
    const char junk[] = "not a png";
    // sizeof counts the closing zero as well, so ten bytes go in, none of which form a PNG header.
    qn::Button button (host.getControlEditor(), {junk, (int) sizeof (junk)}, 50,
                       qn::buttonKindToggleHover);
    EXPECT_EQ (button.getWidth(), 0);
    EXPECT_EQ (button.getHeight(), 0);
    // With no frames and no area there is nothing to draw, but a click must still run through
    // without a crash.
    click (button);
    SUCCEED();
}

// The event type follows from what is set. With -1 for both values and the address a click posts a
// plain action; a value or an address turns it into an int event.
TEST_F (ButtonTest, WhatAClickPosts)
{
    struct Case
    {
        const char* name;
        int eventId;
        int value;
        int shiftValue;
        int address;
        bool shift;
        std::vector<EventLog::Entry> expected;
    };
    using E = EventLog::Entry;
    const auto action = [] (int id)
    {
        E e;
        e.id = id;
        e.type = qn::eventTypeAction;
        return e;
    };
    // For an event that is not addressed the address given here is a filler, and the loop below
    // does not compare it.
    const auto integer = [] (int id, int value, int address, bool addressed)
    {
        E e;
        e.id = id;
        e.type = qn::eventTypeInt;
        e.value = value;
        e.address = address;
        e.addressed = addressed;
        return e;
    };
    // In these rows -1 means "not set". Shift picks the second value, 5 instead of 4, but falls
    // back to the first when the second is -1. An address alone still makes an int event, which
    // then carries -1 as its value.
    const std::vector<Case> cases{
        {"no event", qn::evNone, 4, 5, -1, false, {}},
        {"action", 145, -1, -1, -1, false, {action (145)}},
        {"value", 16, 4, 5, -1, false, {integer (16, 4, 0, false)}},
        {"shift value", 16, 4, 5, -1, true, {integer (16, 5, 0, false)}},
        {"one value for both", 16, 4, -1, -1, true, {integer (16, 4, 0, false)}},
        {"addressed without value", 16, -1, -1, 7, false, {integer (16, -1, 7, true)}},
    };
    for (const auto& c : cases)
    {
        // The log is shared by all cases, so what the previous click posted has to go first.
        log.entries.clear();
        auto button = make (c.eventId, qn::buttonKindPressed);
        button->setValues (c.value, c.shiftValue);
        button->address = c.address;
        click (*button, c.shift ? juce::ModifierKeys::shiftModifier : 0);
        // Posts are queued until the editor's dispatcher ticks; without this the log would still
        // be empty.
        host.tick();

        // Stops the test on a mismatch, because the loop below indexes the log by the expected
        // count.
        ASSERT_EQ (log.entries.size(), c.expected.size()) << c.name;
        for (size_t i = 0; i < c.expected.size(); ++i)
        {
            EXPECT_EQ (log.entries[i].id, c.expected[i].id) << c.name;
            EXPECT_EQ (log.entries[i].type, c.expected[i].type) << c.name;
            EXPECT_EQ (log.entries[i].value, c.expected[i].value) << c.name;
            EXPECT_EQ (log.entries[i].addressed, c.expected[i].addressed) << c.name;
            if (c.expected[i].addressed)
            {
                EXPECT_EQ (log.entries[i].address, c.expected[i].address) << c.name;
            }
        }
    }
}

TEST_F (ButtonTest, SetValuesCopiesTheValueIntoTheShiftValue)
{
    auto button = make (16, qn::buttonKindPressed);
    button->setValues (4);
    EXPECT_EQ (button->getValue(), 4);
    EXPECT_EQ (button->getShiftValue(), 4);
    // setValues returns the button, so calls can be chained; an explicit second value is kept
    // apart from the first.
    button->setValues (6, 7).setValues (6, 7);
    EXPECT_EQ (button->getShiftValue(), 7);
}

TEST_F (ButtonTest, ARadioClickPostsThePartnerGoingOffThenItself)
{
    // JUCE looks for radio partners among the siblings in one parent, so the group needs this
    // panel. It is declared before the buttons it does not own, which therefore leave it before it
    // is destroyed.
    juce::Component panel;
    std::vector<std::unique_ptr<qn::Button>> waves;
    for (int n = 0; n < 3; ++n)
    {
        waves.push_back (make (104 + n, qn::buttonKindToggleHover));
        waves.back()->setRadioGroupId (1);
        panel.addAndMakeVisible (*waves.back());
    }
    // Lit silently, or a 104 from the setup would mix with the one the click causes.
    waves[0]->setToggleState (true, juce::dontSendNotification);

    click (*waves[2]);
    host.tick();
    // The order matters: 104 reports going off before 106 reports going on, so the newly chosen
    // wave is the last one heard.
    EXPECT_EQ (log.ids(), (std::vector<int>{104, 106}));
    EXPECT_FALSE (waves[0]->getToggleState());
    EXPECT_TRUE (waves[2]->getToggleState());

    // A click on the lit one keeps it on and posts it again.
    log.entries.clear();
    click (*waves[2]);
    host.tick();
    EXPECT_EQ (log.ids(), (std::vector<int>{106}));
    EXPECT_TRUE (waves[2]->getToggleState());
}

// No radio group helps here: a plain toggle that is on would go off at this click, and stayOn
// alone prevents it.
TEST_F (ButtonTest, AStayOnButtonCannotBeSwitchedOffAndPostsOnce)
{
    auto button = make (104, qn::buttonKindToggleHover);
    button->stayOn = true;
    button->setToggleState (true, juce::dontSendNotification);

    click (*button);
    host.tick();
    EXPECT_TRUE (button->getToggleState());
    EXPECT_EQ (log.ids(), (std::vector<int>{104}));
}

// The toggle-on event is matched against the button's value, 3, while enable and disable are
// matched against its address, 9. The toggle-off event arrives as a bare action with nothing to
// match and still applies.
TEST_F (ButtonTest, StateEventsToggleEnableAndHide)
{
    auto button = make (104, qn::buttonKindToggleHover);
    button->setValues (3);
    button->toggleOnEventId = 200;
    button->toggleOffEventId = 201;
    button->enableEventId = 202;
    button->disableEventId = 203;
    button->address = 9;
    button->setTip ("A tip.");
    // Setting the id fields is not enough in this setup; the button hears only the ids it is
    // subscribed to.
    for (const int id : {200, 201, 202, 203})
        button->subscribe (id);
    auto& poster = host.getControlEditor();

    poster.postInt (200, 2); // another button's value
    host.tick();
    EXPECT_FALSE (button->getToggleState());
    poster.postInt (200, 3);
    host.tick();
    EXPECT_TRUE (button->getToggleState());
    poster.postAction (201);
    host.tick();
    EXPECT_FALSE (button->getToggleState());
    EXPECT_TRUE (log.entries.empty()); // without notification

    poster.postInt (203, 9);
    host.tick();
    EXPECT_FALSE (button->isEnabled());
    // JUCE keeps the alpha in eight bits, so 0.5 cannot come back exactly.
    EXPECT_NEAR (button->getAlpha(), 0.5f, 0.01f);
    EXPECT_FALSE (button->getTipClient()->isEnabled());
    poster.postInt (202, 8); // another address
    host.tick();
    EXPECT_FALSE (button->isEnabled());
    poster.postInt (202, 9);
    host.tick();
    EXPECT_TRUE (button->isEnabled());
    EXPECT_FLOAT_EQ (button->getAlpha(), 1.0f);

    // With this flag the disable event hides the button in place of greying it out, and the button
    // stays enabled.
    button->hideWhenDisabled = true;
    button->setVisible (true);
    poster.postInt (203, 9);
    host.tick();
    EXPECT_FALSE (button->isVisible());
    EXPECT_TRUE (button->isEnabled());
}

class ButtonStatesTest : public ButtonTest
{
protected:
    // One editor's wave buttons in their radio group, registered as the factory does.
    struct Editor
    {
        // Takes the derived fixture because make is protected and can be reached from here only
        // through that type. The two flags given to add are the state to start with and whether a
        // stored state takes precedence over it.
        Editor (ButtonStatesTest& test, qn::ButtonStates& states)
        {
            for (int n = 0; n < 3; ++n)
            {
                waves.push_back (test.make (104 + n, qn::buttonKindToggleHover));
                waves.back()->setRadioGroupId (1);
                panel.addAndMakeVisible (*waves.back());
                states.add (waves.back().get(), false, true);
            }
        }
        juce::Component panel;
        std::vector<std::unique_ptr<qn::Button>> waves;
    };

    // Belongs to the fixture, so it outlives the editors that the tests open and close in inner
    // scopes.
    qn::ButtonStates states;
};

TEST_F (ButtonStatesTest, TheFirstEditorStartsWithEverythingOffAndPostsNothing)
{
    Editor editor (*this, states);
    host.tick();
    for (const auto& wave : editor.waves)
        EXPECT_FALSE (wave->getToggleState());
    EXPECT_TRUE (log.entries.empty());
}

TEST_F (ButtonStatesTest, ReopeningShowsTheClickedStateWithoutPostingIt)
{
    {
        Editor first (*this, states);
        click (*first.waves[2]);
        host.tick();
        // Just one event, since no partner was lit that would have had to go off.
        EXPECT_EQ (log.ids(), (std::vector<int>{106}));
        EXPECT_TRUE (states.isOn (106));
    }
    log.entries.clear();

    // Posting here would set "Used Wave" back to the clicked wave: the sound would change.
    Editor second (*this, states);
    host.tick();
    EXPECT_TRUE (second.waves[2]->getToggleState());
    EXPECT_FALSE (second.waves[0]->getToggleState());
    EXPECT_TRUE (log.entries.empty());
}

TEST_F (ButtonStatesTest, TurnOnLightsAButtonSilentlyAndRecordsTheGroup)
{
    {
        Editor first (*this, states);
        click (*first.waves[2]);
        host.tick();
        log.entries.clear();

        // The host moves "Used Wave": the parameter drives the buttons.
        states.turnOn (105);
        host.tick();
        EXPECT_TRUE (first.waves[1]->getToggleState());
        EXPECT_FALSE (first.waves[2]->getToggleState());
        EXPECT_TRUE (log.entries.empty());
    }

    // The group was recorded as a whole: 105 comes back lit, and 106, clicked earlier, comes back
    // dark.
    Editor second (*this, states);
    EXPECT_TRUE (second.waves[1]->getToggleState());
    EXPECT_FALSE (second.waves[2]->getToggleState());
}

TEST_F (ButtonStatesTest, TurnOnForAButtonOfAClosedEditorDoesNothing)
{
    {
        Editor closed (*this, states);
    }
    // 104 was registered but its button is gone, and 999 was never registered. Neither call may
    // touch a button, and the first must not record 104 as on.
    states.turnOn (104);
    states.turnOn (999);
    EXPECT_FALSE (states.isOn (104));
}

TEST_F (ButtonStatesTest, WithoutTheStoredStateTheGivenOneHolds)
{
    {
        Editor first (*this, states);
        click (*first.waves[2]);
    }
    auto button = make (106, qn::buttonKindToggleHover);
    // With the last flag false the stored "on" of 106 is passed over, and the given "off" also
    // replaces it in the registry.
    states.add (button.get(), false, false);
    EXPECT_FALSE (button->getToggleState());
    EXPECT_FALSE (states.isOn (106));
}

} // namespace
