// The plug-in's editor in a raw host's X window, driven by the X server's pointer and keys as a
// user's hand drives it, with the host calling effEditIdle as hosts do: what the host sees when
// a close cuts a drag.
#include "AbiPlugin.h"
#include "X11Desktop.h"
#include "X11HostWindow.h"
#include "product/ParameterIndices.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace
{

// The centre of the "Mix" knob's picture in the editor, and how far the drags go down.
const juce::Point<int> mixKnob{19 + 6 + 82, 74 + 82};
constexpr int dragPixels = 50;

class RawHostEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        window = abihost::X11HostWindow::open (600, 308, error);
        ASSERT_NE (window, nullptr) << error;
        juce::String desktopError;
        desktop = vsthost::X11Desktop::connect (desktopError);
        ASSERT_NE (desktop, nullptr) << desktopError;
        plugin = abihost::AbiPlugin::load (testpaths::plugin(), error);
        ASSERT_NE (plugin, nullptr) << error;
        plugin->start (48000.0, 512);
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

    // Moves the held pointer down in steps.
    void dragDown (juce::Point<int> from, int pixels)
    {
        for (int step = 1; step <= 5; ++step)
            movePointer (from + juce::Point<int> (0, pixels * step / 5));
    }

    std::unique_ptr<abihost::X11HostWindow> window;
    std::unique_ptr<vsthost::X11Desktop> desktop;
    std::unique_ptr<abihost::AbiPlugin> plugin;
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

} // namespace
