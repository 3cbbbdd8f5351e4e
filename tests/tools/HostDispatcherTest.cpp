// What careless hosts do at the ABI, through the bare-ABI host with a real X window: the effect
// closed with its editor open (on the GUI thread or another, with audio running, with a second
// instance's editor idled meanwhile), and content-scale factors no host should send.
#include "AbiPlugin.h"
#include "X11HostWindow.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

namespace
{

struct EditorSize
{
    int width = 0;
    int height = 0;
};

EditorSize editorSize (abihost::AbiPlugin& plugin)
{
    ERect* rect = nullptr;
    plugin.dispatch (effEditGetRect, 0, 0, &rect);
    if (rect == nullptr)
        return {};
    return {rect->right - rect->left, rect->bottom - rect->top};
}

// The host's idle calls, every 15 ms as hosts give them, with its own window's events handled.
void idle (abihost::AbiPlugin& plugin, abihost::X11HostWindow& window, int times)
{
    for (int i = 0; i < times; ++i)
    {
        plugin.dispatch (effEditIdle);
        window.pump();
        std::this_thread::sleep_for (std::chrono::milliseconds (15));
    }
}

// The plug-in, started as hosts start it, or null with the reason in a test failure.
std::unique_ptr<abihost::AbiPlugin> loadStarted()
{
    std::string error;
    auto plugin = abihost::AbiPlugin::load (testpaths::plugin(), error);
    EXPECT_NE (plugin, nullptr) << error;
    if (plugin != nullptr)
        plugin->start (48000.0, 512);
    return plugin;
}

// The host's audio thread, rendering 512-sample blocks every 10 ms until it is stopped, as it
// does while its GUI thread works with the editor.
class AudioThread
{
public:
    explicit AudioThread (abihost::AbiPlugin& plugin)
        : thread (
              [this, &plugin]
              {
                  std::vector<float> left (512, 0.25f), right (512, -0.25f);
                  float* channels[] = {left.data(), right.data()};
                  while (running.load())
                  {
                      plugin.process (channels, channels, 512);
                      std::this_thread::sleep_for (std::chrono::milliseconds (10));
                  }
              })
    {
    }
    ~AudioThread() { stop(); }

    void stop()
    {
        running.store (false);
        if (thread.joinable())
            thread.join();
    }

private:
    std::atomic<bool> running{true};
    std::thread thread;
};

class HostDispatcherTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        window = abihost::X11HostWindow::open (600, 308, error);
        ASSERT_NE (window, nullptr) << error;
        plugin = loadStarted();
        ASSERT_NE (plugin, nullptr);
    }

    std::unique_ptr<abihost::X11HostWindow> window;
    std::unique_ptr<abihost::AbiPlugin> plugin;
};

TEST_F (HostDispatcherTest, ClosingTheEffectWithItsEditorOpenLeavesNothingRunning)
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

TEST_F (HostDispatcherTest, ClosingOneEffectFromAnotherThreadWhileTheGuiThreadIdlesASecond)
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

TEST_F (HostDispatcherTest, OnlyContentScaleFactorsHostsUseResizeTheEditor)
{
    const auto scale = [this] (float factor)
    {
        return plugin->dispatch (effVendorSpecific, CCONST ('P', 'r', 'e', 'S'),
                                 CCONST ('A', 'e', 'C', 's'), nullptr, factor);
    };
    ASSERT_NE (plugin->dispatch (effEditOpen, 0, 0, window->handle()), 0);
    idle (*plugin, *window, 3);
    const EditorSize original = editorSize (*plugin);
    ASSERT_EQ (original.width, 600);
    ASSERT_EQ (original.height, 308);

    const float refused[] = {std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity(),
                             -std::numeric_limits<float>::infinity(),
                             0.0f,
                             1e-6f,
                             -1.0f,
                             0.49f,
                             4.01f,
                             100.0f};
    for (float factor : refused)
    {
        SCOPED_TRACE (factor);
        EXPECT_EQ (scale (factor), 0);
        idle (*plugin, *window, 2);
        const EditorSize size = editorSize (*plugin);
        EXPECT_EQ (size.width, original.width);
        EXPECT_EQ (size.height, original.height);
    }

    EXPECT_EQ (scale (2.0f), 1);
    idle (*plugin, *window, 2);
    EXPECT_EQ (editorSize (*plugin).width, 1200);
    EXPECT_EQ (scale (1.0f), 1);
    idle (*plugin, *window, 2);
    EXPECT_EQ (editorSize (*plugin).width, 600);

    // Reopened, the editor has its own size again.
    plugin->dispatch (effEditClose);
    ASSERT_NE (plugin->dispatch (effEditOpen, 0, 0, window->handle()), 0);
    idle (*plugin, *window, 2);
    EXPECT_EQ (editorSize (*plugin).width, 600);
    plugin->dispatch (effEditClose);
}

} // namespace
