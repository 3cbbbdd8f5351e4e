#include "EditorSession.h"

#include "MessagePump.h"

namespace vsthost
{
namespace
{

// The host's window calls the plug-in's idle about every 20 ms, and only then does the plug-in
// read its window events; a few rounds of that let it handle what came.
constexpr int settleMilliseconds = 60;
// What a plug-in does with an event can wait on its own timers as well (a click's message
// delivered at the next tick, a repaint after that), each of them only seen at an idle: this
// covers a few such rounds, for one that is slow under a sanitizer on a busy machine too.
constexpr int catchUpMilliseconds = 250;
constexpr int firstPaintMilliseconds = 300;
constexpr int showTimeoutMilliseconds = 5000;
constexpr int dragSteps = 8;

} // namespace

std::unique_ptr<EditorSession> EditorSession::open (juce::AudioPluginInstance& plugin,
                                                    juce::String& error)
{
    // The display is tried first, so without one no editor is created at all.
    auto desktop = X11Desktop::connect (error);
    if (desktop == nullptr)
        return nullptr;
    auto window = EditorWindow::open (plugin);
    if (window == nullptr)
    {
        error = "the plug-in has no editor";
        return nullptr;
    }

    const auto until = juce::Time::getMillisecondCounter() + showTimeoutMilliseconds;
    while (!desktop->hasViewableChild (window->nativeWindow()))
    {
        if (juce::Time::getMillisecondCounter() > until)
        {
            error = "the plug-in's editor window did not show within 5 seconds";
            return nullptr;
        }
        // The message loop has to run while waiting, since this thread also serves the editor's
        // window.
        pumpMessages (10);
    }
    pumpMessages (firstPaintMilliseconds);
    return std::unique_ptr<EditorSession> (
        new EditorSession (std::move (desktop), std::move (window)));
}

EditorSession::EditorSession (std::unique_ptr<X11Desktop> d, std::unique_ptr<EditorWindow> w)
    : desktop (std::move (d))
    , window (std::move (w))
{
}

EditorSession::~EditorSession() = default;

void EditorSession::wait (int milliseconds)
{
    pumpMessages (milliseconds);
}

void EditorSession::catchUp()
{
    desktop->sync();
    pumpMessages (catchUpMilliseconds);
}

void EditorSession::click (juce::Point<int> at, juce::ModifierKeys keys, bool rightButton)
{
    // X numbers the left button 1 and the right button 3.
    const auto button = rightButton ? 3 : 1;
    desktop->movePointer (onScreen (at));
    // Settling between move, press and release lets the plug-in handle each one before the next
    // arrives.
    settle();
    desktop->setModifierKeys (keys, true);
    desktop->setButton (button, true);
    settle();
    desktop->setButton (button, false);
    desktop->setModifierKeys (keys, false);
    settle();
}

void EditorSession::drag (juce::Point<int> from, juce::Point<int> to, juce::ModifierKeys keys)
{
    desktop->movePointer (onScreen (from));
    settle();
    desktop->setModifierKeys (keys, true);
    desktop->setButton (1, true);
    settle();
    for (int step = 1; step <= dragSteps; ++step)
    {
        // From (10, 10) to (90, 50), step 1 lands on (20, 15) and step 8 exactly on the end point,
        // with 20 ms of message loop after each.
        const auto t = (float) step / (float) dragSteps;
        desktop->movePointer (onScreen ((from.toFloat() + (to - from).toFloat() * t).roundToInt()));
        desktop->sync();
        pumpMessages (settleMilliseconds / 3);
    }
    settle();
    desktop->setButton (1, false);
    desktop->setModifierKeys (keys, false);
    settle();
}

void EditorSession::pressKey (const juce::String& name, juce::ModifierKeys keys)
{
    const auto symbol = X11Desktop::keySymbolFor (name);
    jassert (symbol != 0);
    desktop->setModifierKeys (keys, true);
    desktop->tapKey (symbol);
    desktop->setModifierKeys (keys, false);
    settle();
}

juce::Image EditorSession::screenshot()
{
    catchUp();
    return desktop->capture (editorBounds().withPosition (onScreen ({0, 0})));
}

juce::Point<int> EditorSession::onScreen (juce::Point<int> inEditor) const
{
    return desktop->toScreen (window->nativeWindow(), window->editorOrigin() + inEditor);
}

void EditorSession::settle()
{
    desktop->sync();
    pumpMessages (settleMilliseconds);
}

} // namespace vsthost
