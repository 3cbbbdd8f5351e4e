// The product editor on the product processor, headless: where every part sits, the radio
// buttons and MIDI menus that follow the parameters, what a click sends the host, the MIDI input
// menu's devices, the arrow keys and the question dialog when the editor closes.
#include "product/AudioEditor.h"
#include "engine/MidiDeviceProvider.h"
#include "engine/MidiPortsProcessor.h"
#include "graph/ParameterRules.h"
#include "messaging/EventIds.h"
#include "product/AudioProcessor.h"
#include "product/HelpTexts.h"
#include "product/ParameterIndices.h"
#include "ui/Button.h"
#include "ui/Font.h"
#include "ui/ImagePanel.h"
#include "ui/Knob.h"
#include "ui/Label.h"
#include "ui/Menu.h"
#include "ui/OkCancelDialog.h"
#include "ui/TipClient.h"
#include "ui/TipView.h"
#include "ui/UiTestSupport.h"
#include "ui/waveedit/WaveControl.h"
#include "ui/waveedit/WaveGeometry.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

// What the host hears from the processor: value changes and gestures, in order.
class HostRecord : public juce::AudioProcessorListener
{
public:
    struct Call
    {
        char kind; // 'b' begin, 'c' change, 'e' end
        int index;
        float value;
    };

    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override
    {
        calls.push_back ({'c', index, value});
    }
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override
    {
        calls.push_back ({'b', index, 0.0f});
    }
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override
    {
        calls.push_back ({'e', index, 0.0f});
    }

    std::vector<Call> of (int index) const
    {
        std::vector<Call> found;
        for (const auto& call : calls)
            if (call.index == index)
                found.push_back (call);
        return found;
    }

    std::vector<Call> calls;
};

// MIDI input devices by name and no output, none of which ever opens.
class ListedInputs : public qn::MidiDeviceProvider
{
public:
    explicit ListedInputs (juce::StringArray inputNames)
        : names (std::move (inputNames))
    {
    }
    juce::StringArray getInputNames() override { return names; }
    juce::StringArray getOutputNames() override { return {}; }
    std::unique_ptr<qn::MidiInputDevice> openInput (int, juce::MidiInputCallback&) override
    {
        return nullptr;
    }
    std::unique_ptr<qn::MidiOutputDevice> openOutput (int) override { return nullptr; }

private:
    const juce::StringArray names;
};

// A question's answer that counts its deletions.
class CountedEvent : public qn::StringEvent
{
public:
    CountedEvent (int& counter)
        : qn::StringEvent (qn::evOpenUrl, "https://example.com")
        , deletions (counter)
    {
    }
    CountedEvent (const CountedEvent& other) = default;
    ~CountedEvent() override { ++deletions; }

    int& deletions;
};

class AudioEditorTest : public testing::Test
{
protected:
    AudioEditorTest()
    {
        processor.setPlayConfigDetails (2, 2, 44100.0, 512);
        processor.prepareToPlay (44100.0, 512);
        processor.addListener (&host);
    }

    ~AudioEditorTest() override
    {
        editor.reset();
        processor.removeListener (&host);
        processor.releaseResources();
    }

    qn::AudioEditor& open()
    {
        editor.reset (dynamic_cast<qn::AudioEditor*> (processor.createEditorIfNeeded()));
        EXPECT_NE (editor, nullptr);
        tick();
        return *editor;
    }

    // One tick of the editor's parameter timer, then of its dispatcher.
    void tick()
    {
        editor->timerCallback();
        editor->getDispatcher()->timerCallback();
        editor->timerCallback();
    }

    // Applies what the host and the editor queued, as the next audio block would.
    void render()
    {
        juce::AudioBuffer<float> buffer (2, 64);
        buffer.clear();
        juce::MidiBuffer midi;
        processor.processBlock (buffer, midi);
    }

    // A host change, applied at once as in an offline render (in real time the program load
    // of the processor's construction holds host changes back for a while), then the editor's
    // timer tick.
    void automate (int index, int step)
    {
        processor.setNonRealtime (true);
        processor.setParameter (index,
                                qn::valueForStep (step, processor.getParameterPort (index)->steps));
        processor.setNonRealtime (false);
        editor->timerCallback();
    }

    qn::AudioProcessor processor;
    HostRecord host;
    std::unique_ptr<qn::AudioEditor> editor;
};

juce::Rectangle<int> at (int x, int y, int w, int h)
{
    return {x, y, w, h};
}

TEST_F (AudioEditorTest, EveryControlSitsAtItsPlaceWithItsSize)
{
    auto& e = open();
    ASSERT_EQ (e.getWidth(), 600);
    ASSERT_EQ (e.getHeight(), 308);
    auto* background = &e.getBackground();
    auto* advanced = &e.getAdvancedPanel();

    struct Case
    {
        juce::String what;
        juce::Component* component;
        juce::Component* parent;
        juce::Rectangle<int> bounds;
    };
    std::vector<Case> cases = {
        {"background", background, &e, at (0, 0, 600, 308)},
        {"advanced panel", advanced, &e, at (0, 0, 600, 308)},
        {"Mix knob", &e.getMixKnob(), background, at (19, 74, 190, 220)},
        {"wave view", &e.getWaveControl(), background,
         at (219, 19, qn::WaveGeometry::width, qn::WaveGeometry::height)},
        {"move left", &e.getMoveLeftButton(), background, at (456, 185, 47, 39)},
        {"move right", &e.getMoveRightButton(), background, at (504, 185, 47, 39)},
        {"advanced settings", &e.getAdvancedButton(), background, at (552, 185, 47, 39)},
        {"maker logo", &e.getMakerLogoButton(), background, at (272, 188, 50, 33)},
        {"partner logo", &e.getPartnerLogoButton(), background, at (59, 13, 105, 57)},
        {"tip view", &e.getTipView(), background, at (327, 203, 126, 20)},
        {"close", &e.getCloseButton(), advanced, at (518, 33, 11, 11)},
        {"MIDI input menu", &e.getMidiInMenu(), advanced, at (170, 55, 84, 15)},
        {"channel menu", &e.getMidiInChannelMenu(), advanced, at (170, 73, 84, 15)},
        {"octave menu", &e.getMidiInOctaveMenu(), advanced, at (278, 55, 84, 15)},
        {"note menu", &e.getMidiInNoteMenu(), advanced, at (278, 73, 84, 15)},
        {"sync menu", &e.getSyncMenu(), advanced, at (70, 55, 84, 15)},
        {"advanced tip view", &e.getAdvancedTipView(), advanced, at (75, 95, 450, 76)},
    };
    const int waveX[] = {216, 216, 264, 264, 312, 312, 360, 360,
                         408, 408, 456, 456, 504, 504, 552, 552};
    for (int n = 0; n < 16; ++n)
        cases.push_back ({"wave button " + juce::String (n), &e.getWaveButton (n), background,
                          at (waveX[n], n % 2 == 0 ? 226 : 267, 47, 39)});
    const int loopX[] = {220, 248, 276, 304};
    for (int n = 0; n < qn::loopLengthCount; ++n)
        cases.push_back ({"loop-length button " + juce::String (n), &e.getLoopLengthButton (n),
                          background, at (loopX[n], 10, 28, 18)});

    for (const auto& c : cases)
    {
        EXPECT_EQ (c.component->getParentComponent(), c.parent) << c.what;
        EXPECT_EQ (c.component->getBounds(), c.bounds) << c.what;
    }

    const qn::Font linkFont (qn::FontKind::text, juce::Font::underlined);
    auto& link = e.getUpdateLink();
    EXPECT_EQ (link.getParentComponent(), advanced);
    EXPECT_EQ (link.getBounds(),
               at (71, 261, linkFont.get().getStringWidth ("Check for updates") + 6, 14));
    EXPECT_EQ (link.getButtonText(), "Check for updates");
    EXPECT_EQ (link.findColour (juce::HyperlinkButton::textColourId), juce::Colour (0xff878787));
    EXPECT_TRUE (link.getURL().toString (true).endsWith (
        "/web_app.py?page_name=update&product=tw&version=1.0.9"));

    auto* value = e.getMixKnob().getValueLabel();
    ASSERT_NE (value, nullptr);
    EXPECT_EQ (value->getBounds(), at (90, 164, 90, 20));
    EXPECT_FLOAT_EQ (value->getFont().getHeight(), 14.8f);
    EXPECT_EQ (value->getJustificationType().getFlags(), 17);

    // Creation order is paint order: the radio buttons lie above the wave view.
    EXPECT_LT (background->getIndexOfChildComponent (&e.getWaveControl()),
               background->getIndexOfChildComponent (&e.getLoopLengthButton (0)));
    EXPECT_FALSE (advanced->isVisible());
    EXPECT_FALSE (advanced->isOpaque());
    EXPECT_GT (e.getIndexOfChildComponent (advanced), e.getIndexOfChildComponent (background));
}

TEST_F (AudioEditorTest, TheMenusHoldTheirItemsWithIdsInAddingOrder)
{
    auto& e = open();
    const auto items = [] (qn::Menu& menu)
    {
        juce::StringArray texts;
        for (int i = 0; i < menu.getNumItems(); ++i)
        {
            EXPECT_EQ (menu.getItemId (i), i + 1);
            texts.add (menu.getItemText (i));
        }
        return texts;
    };

    juce::StringArray channels{"All"};
    for (int n = 1; n <= 16; ++n)
        channels.add ("Channel " + juce::String (n));
    EXPECT_EQ (items (e.getMidiInChannelMenu()), channels);

    auto& octave = e.getMidiInOctaveMenu();
    EXPECT_EQ (octave.getNumItems(), 12);
    EXPECT_EQ (octave.getItemText (0), "All Notes");
    EXPECT_EQ (octave.getItemId (1), 2);
    EXPECT_EQ (octave.getItemText (1), "Octave -2");
    EXPECT_EQ (octave.getItemId (11), 12);
    EXPECT_EQ (octave.getItemText (11), "Octave 8");
    items (octave);

    EXPECT_EQ (items (e.getMidiInNoteMenu()), (juce::StringArray{"C", "C#", "D", "D#", "E", "F",
                                                                 "F#", "G", "G#", "A", "A#", "B"}));
    EXPECT_EQ (items (e.getSyncMenu()), (juce::StringArray{"Synced", "Retriggered", "1-Shot"}));
}

// An item without a step would play the last step under another name; a step without an item
// would show a stored setting as a neighbour's.
TEST_F (AudioEditorTest, EveryMenuHoldsOneItemPerStepOfItsParameter)
{
    auto& e = open();
    int menus = 0;
    for (const auto& row : qn::editorLayout::rows)
    {
        if (row.kind != qn::editorLayout::Kind::menu)
            continue;
        ++menus;
        const auto& menu = dynamic_cast<qn::Menu&> (e.getPart (row.part));
        const auto* port = processor.getParameterPort (row.parameter);
        ASSERT_NE (port, nullptr);
        EXPECT_EQ (menu.getParameterIndex(), row.parameter);
        EXPECT_EQ (menu.getNumItems(), port->steps) << port->getName();
    }
    EXPECT_EQ (menus, 5);
}

TEST_F (AudioEditorTest, TheMidiInputMenuListsTheHostThenEveryDevice)
{
    // The add-on lists its devices when built: one built on two fake devices takes its place.
    processor.setMidiPortsMixin (std::make_unique<qn::MidiPortsProcessor> (
        processor, std::make_unique<ListedInputs> (juce::StringArray{"Keys One", "Pads Two"})));
    auto& menu = open().getMidiInMenu();

    ASSERT_EQ (menu.getNumItems(), 3);
    // The tests do not run as a VST 2 plug-in, so the host entry is marked and disabled.
    EXPECT_EQ (menu.getItemId (0), 1);
    EXPECT_EQ (menu.getItemText (0), "In From Host (VST Only)");
    EXPECT_FALSE (menu.isItemEnabled (1));
    EXPECT_EQ (menu.getItemId (1), 2);
    EXPECT_EQ (menu.getItemText (1), "Keys One");
    EXPECT_EQ (menu.getItemId (2), 3);
    EXPECT_EQ (menu.getItemText (2), "Pads Two");

    juce::StringArray layout;
    for (juce::PopupMenu::MenuItemIterator it (*menu.getRootMenu()); it.next();)
        layout.add (it.getItem().isSeparator ? "-" : it.getItem().text);
    EXPECT_EQ (layout, (juce::StringArray{"In From Host (VST Only)", "-", "Keys One", "Pads Two"}));
}

TEST_F (AudioEditorTest, WithoutDevicesTheMidiInputMenuOffersTheHostAlone)
{
    processor.setMidiPortsMixin (std::make_unique<qn::MidiPortsProcessor> (
        processor, std::make_unique<ListedInputs> (juce::StringArray{})));
    auto& menu = open().getMidiInMenu();
    EXPECT_EQ (menu.getNumItems(), 1);
    EXPECT_EQ (menu.getRootMenu()->getNumItems(), 1);
}

TEST_F (AudioEditorTest, TheMidiMenusShowOnlyWhatTheSettingsNeed)
{
    auto& e = open();
    struct Case
    {
        int speed, midiIn, channel, octave;
        bool in, channelShown, octaveShown, note;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, false, false, false}, {0, 1, 0, 6, false, false, false, false},
        {1, 0, 0, 0, true, false, true, false},   {1, 1, 0, 0, true, true, true, false},
        {1, 0, 0, 6, true, false, true, true},    {2, 2, 0, 6, true, true, true, true},
        {2, 2, 5, 6, true, true, true, true},     {1, 0, 5, 0, true, false, true, false},
    };
    for (const auto& c : cases)
    {
        // Through the editor only: its cache has the new steps, the ports not yet.
        e.setParameterStep (qn::paramMidiIn, c.midiIn);
        e.setParameterStep (qn::paramMidiInChannel, c.channel);
        e.setParameterStep (qn::paramMidiInOctave, c.octave);
        e.setParameterStep (qn::paramSpeedType, c.speed);
        const auto what = juce::String (c.speed) + " " + juce::String (c.midiIn) + " " +
                          juce::String (c.channel) + " " + juce::String (c.octave);
        EXPECT_TRUE (e.getSyncMenu().isVisible()) << what;
        EXPECT_EQ (e.getMidiInMenu().isVisible(), c.in) << what;
        EXPECT_EQ (e.getMidiInChannelMenu().isVisible(), c.channelShown) << what;
        EXPECT_EQ (e.getMidiInOctaveMenu().isVisible(), c.octaveShown) << what;
        EXPECT_EQ (e.getMidiInNoteMenu().isVisible(), c.note) << what;
    }
}

TEST_F (AudioEditorTest, MenuVisibilityFollowsTheEditorsCacheNotThePorts)
{
    auto& e = open();
    automate (qn::paramSpeedType, 0);
    ASSERT_FALSE (e.getMidiInMenu().isVisible());

    e.setParameterStep (qn::paramSpeedType, 1);
    ASSERT_EQ (processor.getSpeedTypePort()->getStep(), 0); // the ring has not been drained
    EXPECT_TRUE (e.getMidiInMenu().isVisible());
    EXPECT_TRUE (e.getMidiInOctaveMenu().isVisible());

    render();
    e.timerCallback();
    EXPECT_TRUE (e.getMidiInMenu().isVisible());
}

TEST_F (AudioEditorTest, HostAutomationOfUsedWaveLightsItsButtonWithoutPostingAnything)
{
    auto& e = open();
    automate (qn::paramUsedWave, 2);
    ASSERT_TRUE (e.getWaveButton (2).getToggleState());

    uitest::EventLog log (*e.getDispatcher(), {});
    for (int id = qn::evSelectWave; id < qn::evSelectLoopLength + qn::loopLengthCount; ++id)
        log.subscribe (id);
    host.calls.clear();

    automate (qn::paramUsedWave, 5);
    e.getDispatcher()->timerCallback();

    // "Tighter" alone.
    for (int n = 0; n < 16; ++n)
        EXPECT_EQ (e.getWaveButton (n).getToggleState(), n == 5) << n;
    EXPECT_EQ (e.getWaveControl().getShownWave(), 5);
    EXPECT_TRUE (log.entries.empty());
    EXPECT_TRUE (host.of (qn::paramUsedWave).empty());
}

TEST_F (AudioEditorTest, LoopLengthStepsLightTheirButtonsAndAnyOtherStepLightsTheQuarter)
{
    auto& e = open();
    const auto lit = [&]
    {
        for (int n = 0; n < qn::loopLengthCount; ++n)
            if (e.getLoopLengthButton (n).getToggleState())
                return n;
        return -1;
    };
    for (const auto& [step, button] :
         std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}, {7, 1}, {-1, 1}})
    {
        e.parameterStepChanged (qn::paramLoopLength, step);
        EXPECT_EQ (lit(), button) << step;
    }
    for (const auto& [step, button] :
         std::vector<std::pair<int, int>>{{15, 15}, {0, 0}, {16, 0}, {-3, 0}})
    {
        e.parameterStepChanged (qn::paramUsedWave, step);
        EXPECT_TRUE (e.getWaveButton (button).getToggleState()) << step;
    }
}

TEST_F (AudioEditorTest, ARadioClickSendsTheHostOnlyTheClickedStepInOneGesture)
{
    auto& e = open();
    automate (qn::paramUsedWave, 3);
    automate (qn::paramLoopLength, 0);
    tick();
    ASSERT_TRUE (e.getWaveButton (3).getToggleState());
    host.calls.clear();

    uitest::click (e.getWaveButton (11)); // "Long Kick"; "Mids Chain" goes off and posts too
    tick();

    const auto calls = host.of (qn::paramUsedWave);
    ASSERT_EQ (calls.size(), 3u);
    EXPECT_EQ (calls[0].kind, 'b');
    EXPECT_EQ (calls[1].kind, 'c');
    EXPECT_EQ (qn::stepForValue (calls[1].value, 16), 11);
    EXPECT_EQ (calls[2].kind, 'e');
    EXPECT_EQ (host.calls.size(), 3u);
    EXPECT_TRUE (e.getWaveButton (11).getToggleState());
    EXPECT_FALSE (e.getWaveButton (3).getToggleState());
    render();
    EXPECT_EQ (processor.getUsedWavePort()->getStep(), 11);

    host.calls.clear();
    uitest::click (e.getLoopLengthButton (3));
    tick();
    const auto loop = host.of (qn::paramLoopLength);
    ASSERT_EQ (loop.size(), 3u);
    EXPECT_EQ (loop[0].kind, 'b');
    EXPECT_EQ (qn::stepForValue (loop[1].value, processor.getLoopLengthPort()->steps), 3);
    EXPECT_EQ (loop[2].kind, 'e');
}

TEST_F (AudioEditorTest, TheMoveButtonsPostTheirWaveCommandsAndShiftTheFineOnes)
{
    auto& e = open();
    uitest::EventLog log (*e.getDispatcher(), {qn::evWaveCommand});
    uitest::click (e.getMoveLeftButton(), juce::ModifierKeys::shiftModifier);
    uitest::click (e.getMoveLeftButton());
    uitest::click (e.getMoveRightButton(), juce::ModifierKeys::shiftModifier);
    uitest::click (e.getMoveRightButton());
    e.getDispatcher()->timerCallback();
    std::vector<int> values;
    for (const auto& entry : log.entries)
        values.push_back (entry.value);
    EXPECT_EQ (values, (std::vector<int>{5, 4, 7, 6}));
}

TEST_F (AudioEditorTest, TheArrowKeysRotateTheShownWaveAndNoMenuTakesThemAway)
{
    auto& e = open();
    automate (qn::paramUsedWave, 4);
    automate (qn::paramSpeedType, 1);
    tick();
    for (auto* menu : {&e.getMidiInMenu(), &e.getMidiInChannelMenu(), &e.getMidiInOctaveMenu(),
                       &e.getMidiInNoteMenu(), &e.getSyncMenu()})
        EXPECT_FALSE (menu->getWantsKeyboardFocus());
    // No click takes the keyboard by itself: the editor claims it for the wave view's keys.
    EXPECT_FALSE (e.getWantsKeyboardFocus());
    EXPECT_FALSE (e.getWaveControl().getWantsKeyboardFocus());

    const int slot1 = qn::wavePointIndex (4, 1);
    const int before = processor.getWavePointPorts (4).x[1]->getStep();
    host.calls.clear();
    EXPECT_TRUE (e.keyPressed (juce::KeyPress (juce::KeyPress::leftKey)));
    render();

    EXPECT_TRUE (host.of (qn::paramSpeedType).empty());
    EXPECT_FALSE (host.of (slot1).empty());
    const int after = processor.getWavePointPorts (4).x[1]->getStep();
    EXPECT_EQ ((before - after + 8192) % 8192, 512) << before << " " << after;
    for (const auto& call : host.calls)
        EXPECT_TRUE (call.index >= qn::paramFirstWavePoint) << call.index;
}

// The sound must not change where the user cannot see it: the keys that rotate the wave do
// nothing while the panel or a question lies over the wave view, and work again once it is gone.
TEST_F (AudioEditorTest, WhileThePanelOrAQuestionCoversTheWaveViewLeftAndRightChangeNothing)
{
    auto& e = open();
    automate (qn::paramUsedWave, 4);
    const struct
    {
        const char* what;
        juce::Button* opener;
        juce::Component* cover;
        juce::KeyPress close;
    } cases[] = {
        {"the advanced panel", &e.getAdvancedButton(), &e.getAdvancedPanel(), {}},
        {"the maker's question", &e.getMakerLogoButton(), &e.getOkCancelDialog(),
         juce::KeyPress (juce::KeyPress::escapeKey)},
    };
    const auto xOfSlot1 = [this] { return processor.getWavePointPorts (4).x[1]->getStep(); };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        uitest::click (*c.opener);
        tick();
        ASSERT_TRUE (c.cover->isVisible());

        const int before = xOfSlot1();
        host.calls.clear();
        for (const int code : {juce::KeyPress::leftKey, juce::KeyPress::rightKey})
            for (const auto mods :
                 {juce::ModifierKeys(), juce::ModifierKeys (juce::ModifierKeys::shiftModifier)})
                EXPECT_TRUE (e.keyPressed (juce::KeyPress (code, mods, 0)));
        render();
        EXPECT_TRUE (host.calls.empty());
        EXPECT_EQ (xOfSlot1(), before);

        if (c.close.isValid())
            e.keyPressed (c.close);
        else
            e.getAdvancedPanel().setVisible (false);
        EXPECT_FALSE (c.cover->isVisible());
        e.keyPressed (juce::KeyPress (juce::KeyPress::leftKey));
        render();
        EXPECT_EQ ((before - xOfSlot1() + 8192) % 8192, 512);
    }
}

TEST_F (AudioEditorTest, TheAdvancedPanelOpensAndClosesThroughItsButtons)
{
    auto& e = open();
    uitest::click (e.getAdvancedButton());
    e.getDispatcher()->timerCallback();
    EXPECT_TRUE (e.getAdvancedPanel().isVisible());
    uitest::click (e.getCloseButton());
    e.getDispatcher()->timerCallback();
    EXPECT_FALSE (e.getAdvancedPanel().isVisible());
}

TEST_F (AudioEditorTest, ClosingTheEditorUnderAQuestionDeletesItsEventsUnposted)
{
    uitest::EventLog processorSide (*processor.getDispatcher(), {qn::evOpenUrl});
    auto& e = open();
    uitest::click (e.getMakerLogoButton());
    e.getDispatcher()->timerCallback();
    ASSERT_TRUE (e.getOkCancelDialog().isVisible());

    int deletions = 0;
    e.showOkCancelDialog ("Visit", "Do you want to visit now?",
                          std::make_unique<CountedEvent> (deletions),
                          std::make_unique<CountedEvent> (deletions), true);
    EXPECT_EQ (deletions, 0);
    editor.reset();
    EXPECT_EQ (deletions, 2);
    uitest::dispatchPendingMessages();
    EXPECT_TRUE (processorSide.entries.empty());
}

// (Yes would launch the browser through the desktop: the end-to-end tests leave it alone too.)
TEST_F (AudioEditorTest, ALogoAsksWithYesAndNoAndPostsNothingBeforeTheAnswer)
{
    uitest::EventLog processorSide (*processor.getDispatcher(), {qn::evOpenUrl});
    auto& e = open();
    uitest::click (e.getPartnerLogoButton());
    e.getDispatcher()->timerCallback();
    auto& dialog = e.getOkCancelDialog();
    ASSERT_TRUE (dialog.isVisible());
    EXPECT_TRUE (dialog.getYesButton().isVisible());
    EXPECT_TRUE (dialog.getNoButton().isVisible());
    EXPECT_FALSE (dialog.getOkButton().isVisible());
    e.getDispatcher()->timerCallback();
    EXPECT_TRUE (processorSide.entries.empty());
}

TEST_F (AudioEditorTest, EveryTipIsTheProductsText)
{
    auto& e = open();
    const auto tipOf = [] (qn::Control& control)
    {
        const auto* client = control.getTipClient();
        return client != nullptr ? client->getText() : juce::String ("<none>");
    };
    EXPECT_EQ (tipOf (e.getWaveButton (11)), "Long Kick");
    EXPECT_EQ (tipOf (e.getWaveButton (4)), "Nice & Tight");
    EXPECT_EQ (tipOf (e.getLoopLengthButton (3)), "Set to 1 bar.");
    EXPECT_EQ (tipOf (e.getAdvancedButton()), "Show advanced settings.");
    EXPECT_EQ (tipOf (e.getMoveLeftButton()), qn::helpMoveWaveLeft());
    EXPECT_EQ (tipOf (e.getMoveRightButton()), qn::helpMoveWaveRight());
    EXPECT_EQ (tipOf (e.getMakerLogoButton()), "Visit Larkmoor Audio");
    EXPECT_EQ (tipOf (e.getPartnerLogoButton()), "Visit Pinewell Studio");
    EXPECT_EQ (tipOf (e.getMidiInMenu()), qn::midiInMenuHelp());
    EXPECT_EQ (tipOf (e.getMidiInChannelMenu()), qn::helpMidiInChannel());
    EXPECT_EQ (tipOf (e.getMidiInNoteMenu()), qn::helpTriggerNote());
    EXPECT_TRUE (tipOf (e.getSyncMenu()).startsWith ("Sync the effect to your host sequencer"));
}

} // namespace
