// The effect closed with its editor open, through the bare-ABI host with a real X window: on
// the GUI thread or another, with audio running, and while the GUI thread idles a second
// instance's editor. Under the sanitizers a use of a freed editor, or a race of its closing
// with the GUI thread's work, stops the test.
#include "AbiEditorSupport.h"

namespace
{

using abitest::AudioThread;
using abitest::editorSize;
using abitest::idle;
using abitest::loadStarted;

using HostDispatcherStress = abitest::AbiEditorTest;

TEST_F (HostDispatcherStress, ClosingTheEffectWithItsEditorOpenLeavesNothingRunning)
{
    // The GUI thread opens the editor and idles it while the audio thread renders; the host
    // stops the audio and drops the effect with its editor open, on the GUI thread or, as hosts
    // that close a project on a worker thread do, on another thread.
    for (const bool onAnotherThread : {false, true})
        for (int round = 0; round < 3; ++round)
        {
            SCOPED_TRACE (onAnotherThread ? "closed on another thread"
                                          : "closed on the GUI thread");
            if (plugin == nullptr)
                plugin = loadStarted();
            ASSERT_NE (plugin, nullptr);
            editorSize (*plugin);
            AudioThread audio (*plugin);
            ASSERT_NE (plugin->dispatch (effEditOpen, 0, 0, window->handle()), 0);
            idle (*plugin, *window, 20);
            audio.stop();
            if (onAnotherThread)
                std::thread ([this] { plugin->close(); }).join();
            else
                plugin->close();
            plugin.reset();
            // Whatever JUCE's message thread still had queued for the editor runs now; under
            // the address sanitizer a use of the freed editor stops the test here.
            window->pump();
            std::this_thread::sleep_for (std::chrono::milliseconds (200));
        }
}

TEST_F (HostDispatcherStress, ClosingOneEffectFromAnotherThreadWhileTheGuiThreadIdlesASecond)
{
    // Two instances with their editors open, idled by the GUI thread; a worker thread drops the
    // first with its editor open while the GUI thread goes on idling the second.
    std::string error;
    auto secondWindow = abihost::X11HostWindow::open (600, 308, error);
    ASSERT_NE (secondWindow, nullptr) << error;
    auto second = loadStarted();
    ASSERT_NE (second, nullptr);

    ASSERT_NE (plugin->dispatch (effEditOpen, 0, 0, window->handle()), 0);
    ASSERT_NE (second->dispatch (effEditOpen, 0, 0, secondWindow->handle()), 0);
    for (int i = 0; i < 10; ++i)
    {
        idle (*plugin, *window, 1);
        idle (*second, *secondWindow, 1);
    }

    std::atomic<bool> closed{false};
    std::thread closer (
        [&]
        {
            plugin->close();
            closed = true;
        });
    for (int i = 0; i < 40 || !closed; ++i)
    {
        idle (*second, *secondWindow, 1);
        window->pump();
    }
    closer.join();

    AudioThread audio (*second);
    idle (*second, *secondWindow, 10);
    audio.stop();
    second->dispatch (effEditClose);
    second->close();
}

} // namespace
