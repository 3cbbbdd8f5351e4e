// What the bare-ABI tests of the editor share: a host window with the plug-in started in it,
// the host's idle calls and audio thread, and the editor's size as the host reads it.
#pragma once

#include "AbiPlugin.h"
#include "X11HostWindow.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace abitest
{

struct EditorSize
{
    int width = 0;
    int height = 0;
};

inline EditorSize editorSize (abihost::AbiPlugin& plugin)
{
    ERect* rect = nullptr;
    plugin.dispatch (effEditGetRect, 0, 0, &rect);
    if (rect == nullptr)
        return {};
    return {rect->right - rect->left, rect->bottom - rect->top};
}

// The host's idle calls, every 15 ms as hosts give them, with its own window's events handled.
inline void idle (abihost::AbiPlugin& plugin, abihost::X11HostWindow& window, int times)
{
    for (int i = 0; i < times; ++i)
    {
        plugin.dispatch (effEditIdle);
        window.pump();
        std::this_thread::sleep_for (std::chrono::milliseconds (15));
    }
}

// The plug-in, started as hosts start it, or null with the reason in a test failure.
inline std::unique_ptr<abihost::AbiPlugin> loadStarted()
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

// A host window, and the plug-in started for it.
class AbiEditorTest : public ::testing::Test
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

} // namespace abitest
