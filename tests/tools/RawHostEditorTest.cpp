// The plug-in's editor in a raw host's X window, driven by the X server's pointer and keys as a
// user's hand drives it, with the host calling effEditIdle as hosts do: what the host sees when
// a close cuts a drag, which keys stay with the editor and which reach the host's window, and
// the question dialog's keys.
#include "AbiEditorSupport.h"
#include "X11Desktop.h"
#include "graph/ParameterRules.h"
#include "product/AudioEditorLayout.h"
#include "product/ParameterIndices.h"
#include "ui/FilmStrip.h"
#include "ui/SkinInventory.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{

using qn::editorLayout::Part;

// The centre of a part of the editor, as the layout places it.
juce::Point<int> centreOf (Part part)
{
    const auto& bounds = qn::editorLayout::row (part).bounds;
    return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// The centre of the "Mix" knob's picture in the editor, and how far the drags go down.
const juce::Point<int> mixKnob{
    qn::editorLayout::row (Part::mixKnob).bounds.x + qn::FilmStrip::knobFrameX +
        qn::skinLayout (qn::skinKnobStrip).width / 2,
    qn::editorLayout::row (Part::mixKnob).bounds.y + qn::skinLayout (qn::skinKnobStrip).width / 2};
constexpr int dragPixels = 50;
// Points in the editor: the wave view, the maker's logo, a corner of the face that the
// question's veil darkens, the buttons that open and close the advanced panel.
const juce::Point<int> waveView = centreOf (Part::waveView);
const juce::Point<int> makerLogo = centreOf (Part::makerLogo);
const juce::Point<int> faceCorner{40, 40};
const juce::Point<int> advancedButton = centreOf (Part::advancedButton);
const juce::Point<int> closeAdvanced = centreOf (Part::closeButton);
// X's modifier state bit for Ctrl.
constexpr unsigned int controlMask = 1u << 2;

class RawHostEditorTest : public abitest::AbiEditorTest
{
protected:
    void SetUp() override
    {
        AbiEditorTest::SetUp();
        juce::String desktopError;
        desktop = vsthost::X11Desktop::connect (desktopError);
        ASSERT_NE (desktop, nullptr) << desktopError;
    }

    void TearDown() override
    {
        if (desktop != nullptr)
            desktop->setButton (1, false);
        plugin.reset();
    }

    void openEditor()
    {
        ASSERT_NE (plugin->dispatch (effEditOpen, 0, 0, window->handle()), 0);
        idle (20);
    }

    void closeEditor()
    {
        plugin->dispatch (effEditClose);
        idle (3);
    }

    // The host's idle calls, every 15 ms, with its own window's events handled.
    void idle (int times)
    {
        for (int i = 0; i < times; ++i)
        {
            desktop->sync();
            plugin->dispatch (effEditIdle);
            window->pump();
            std::this_thread::sleep_for (std::chrono::milliseconds (15));
        }
    }

    void movePointer (juce::Point<int> inEditor)
    {
        desktop->movePointer (desktop->toScreen (window->handle(), inEditor));
        idle (3);
    }

    void setButton (bool down)
    {
        desktop->setButton (1, down);
        idle (3);
    }

    void click (juce::Point<int> inEditor)
    {
        movePointer (inEditor);
        setButton (true);
        setButton (false);
    }

    void pressKey (const char* name, juce::ModifierKeys keys = {})
    {
        desktop->setModifierKeys (keys, true);
        desktop->tapKey (vsthost::X11Desktop::keySymbolFor (name));
        desktop->setModifierKeys (keys, false);
        idle (5);
    }

    // The X steps of the 40 points of the wave that the editor shows.
    std::vector<int> shownWaveX()
    {
        const int wave = qn::stepForValue (plugin->getParameter (qn::paramUsedWave), 16);
        std::vector<int> steps;
        for (int slot = 0; slot < qn::wavePointSlots; ++slot)
            steps.push_back (
                qn::stepForValue (plugin->getParameter (qn::wavePointIndex (wave, slot)), 8192));
        return steps;
    }

    // The key symbols that reached the host's window.
    std::vector<unsigned long> hostKeys()
    {
        std::vector<unsigned long> symbols;
        for (const auto& key : window->takeKeys())
            symbols.push_back (key.keySymbol);
        return symbols;
    }

    double brightnessAt (juce::Point<int> inEditor)
    {
        const auto at = desktop->toScreen (window->handle(), inEditor);
        return desktop->capture ({at.x, at.y, 1, 1}).getPixelAt (0, 0).getBrightness();
    }

    // Moves the held pointer down in steps.
    void dragDown (juce::Point<int> from, int pixels)
    {
        for (int step = 1; step <= 5; ++step)
            movePointer (from + juce::Point<int> (0, pixels * step / 5));
    }

    std::unique_ptr<vsthost::X11Desktop> desktop;
};

TEST_F (RawHostEditorTest, AKnobDragCutByClosingTheEditorEndsItsGestureAndTheNextDragWorks)
{
    openEditor();
    movePointer (mixKnob);
    setButton (true);
    dragDown (mixKnob, dragPixels);
    const float afterFirstDrag = plugin->getParameter (qn::paramMix);
    EXPECT_EQ (plugin->record().gesturesBegun (qn::paramMix), 1);

    closeEditor();
    setButton (false);
    EXPECT_EQ (plugin->record().gesturesEnded (qn::paramMix), 1);

    // Back over the knob before the editor reopens there, so that the press is the first
    // event the new editor gets.
    movePointer (mixKnob);
    openEditor();
    setButton (true);
    dragDown (mixKnob, dragPixels);
    setButton (false);
    idle (5);

    EXPECT_EQ (plugin->record().gesturesBegun (qn::paramMix), 2);
    EXPECT_EQ (plugin->record().gesturesEnded (qn::paramMix), 2);
    EXPECT_NEAR (plugin->getParameter (qn::paramMix), afterFirstDrag - 0.005f * dragPixels, 0.02f);
    closeEditor();
}

std::vector<int> rotatedLeft (std::vector<int> steps, int by)
{
    for (auto& step : steps)
        step = (step - by + 8192) % 8192;
    return steps;
}

// A click on the editor leaves the keyboard with the host; the wave view, once pressed, keeps
// Left and Right (through the host's idle, a few blocks later the points have moved) and hands
// every other key on to the host's window, with the keyboard.
TEST_F (RawHostEditorTest, KeysTheEditorDoesNotUseReachTheHostAndTheWaveViewKeepsLeftAndRight)
{
    window->takeFocus();
    openEditor();
    const auto space = vsthost::X11Desktop::keySymbolFor ("space");
    const auto s = vsthost::X11Desktop::keySymbolFor ("s");

    click (mixKnob);
    EXPECT_TRUE (window->hasFocus()) << "after a click on the knob";
    pressKey ("space");
    EXPECT_EQ (hostKeys(), std::vector<unsigned long>{space}) << "with the pointer on the knob";

    click (waveView);
    const auto before = shownWaveX();
    pressKey ("left");
    EXPECT_TRUE (hostKeys().empty()) << "Left after a press on the wave view";
    EXPECT_EQ (shownWaveX(), rotatedLeft (before, 512));

    // Ctrl goes down before the S, as on the keyboard.
    pressKey ("s", juce::ModifierKeys::ctrlModifier);
    const auto keys = window->takeKeys();
    ASSERT_EQ (keys.size(), 2u);
    EXPECT_EQ (keys[1].keySymbol, s);
    EXPECT_NE (keys[1].state & controlMask, 0u);
    EXPECT_TRUE (window->hasFocus()) << "after a key the editor does not use";
    closeEditor();
}

// The maker's question takes the keyboard while it is up: Left and Right change nothing and no
// key reaches the host; Escape closes it, wherever the pointer is, and the keyboard goes back to
// whoever had it before: the host, or the editor while the wave view was in use.
TEST_F (RawHostEditorTest, TheQuestionTakesTheKeyboardAndEscapeClosesItAndGivesItBack)
{
    window->takeFocus();
    openEditor();
    const double faceBrightness = brightnessAt (faceCorner);
    const auto space = vsthost::X11Desktop::keySymbolFor ("space");
    for (const bool waveViewInUse : {false, true})
    {
        SCOPED_TRACE (waveViewInUse ? "the wave view in use" : "the host with the keyboard");
        if (waveViewInUse)
            click (waveView);
        click (makerLogo);
        idle (10);
        ASSERT_LT (brightnessAt (faceCorner), 0.5 * faceBrightness) << "the question's veil";
        EXPECT_FALSE (window->hasFocus());

        const auto before = shownWaveX();
        for (const char* key : {"left", "right", "space"})
            pressKey (key);
        EXPECT_TRUE (hostKeys().empty());
        EXPECT_EQ (shownWaveX(), before);

        movePointer ({5, 300});
        pressKey ("escape");
        EXPECT_NEAR (brightnessAt (faceCorner), faceBrightness, 0.02) << "closed";
        EXPECT_EQ (window->hasFocus(), !waveViewInUse);
        pressKey ("space");
        EXPECT_EQ (hostKeys(), std::vector<unsigned long>{space});
        EXPECT_TRUE (window->hasFocus());
    }
    closeEditor();
}

// The advanced panel lies over the wave view: Left and Right change nothing until it closes,
// and the keyboard is the host's while it is open.
TEST_F (RawHostEditorTest, WhileTheAdvancedPanelIsOpenLeftAndRightChangeNothing)
{
    window->takeFocus();
    openEditor();
    click (waveView);
    click (advancedButton);
    idle (5);
    EXPECT_TRUE (window->hasFocus());

    const auto before = shownWaveX();
    pressKey ("left");
    pressKey ("right", juce::ModifierKeys::shiftModifier);
    EXPECT_EQ (shownWaveX(), before);
    EXPECT_TRUE (hostKeys().empty());

    click (closeAdvanced);
    idle (5);
    pressKey ("left");
    EXPECT_EQ (shownWaveX(), rotatedLeft (before, 512));
    closeEditor();
}

// A host that hands the editor its keys itself (effEditKeyDown, the virtual key in `value`, the
// modifiers in `opt`) learns which ones the editor took: Left and Right, and only those.
TEST_F (RawHostEditorTest, KeysTheHostHandsOverAreTakenOnlyWhenTheEditorUsesThem)
{
    constexpr int editKeyDown = 59, virtualLeft = 11, virtualRight = 13, virtualSpace = 7;
    constexpr float shift = 1.0f;
    const auto keyDown = [this] (int character, int virtualKey, float modifiers)
    { return plugin->dispatch (editKeyDown, character, virtualKey, nullptr, modifiers); };
    EXPECT_EQ (keyDown (0, virtualLeft, 0.0f), 0) << "with no editor open";

    openEditor();
    auto steps = shownWaveX();
    EXPECT_EQ (keyDown (0, virtualLeft, 0.0f), 1);
    EXPECT_EQ (shownWaveX(), rotatedLeft (steps, 512));
    steps = shownWaveX();
    EXPECT_EQ (keyDown (0, virtualRight, shift), 1);
    EXPECT_EQ (shownWaveX(), rotatedLeft (steps, -32));

    steps = shownWaveX();
    EXPECT_EQ (keyDown (' ', virtualSpace, 0.0f), 0);
    EXPECT_EQ (keyDown ('s', 0, 0.0f), 0);
    click (advancedButton);
    idle (5);
    EXPECT_EQ (keyDown (0, virtualLeft, 0.0f), 1) << "Left does nothing under the panel";
    EXPECT_EQ (shownWaveX(), steps);
    closeEditor();
}

} // namespace
