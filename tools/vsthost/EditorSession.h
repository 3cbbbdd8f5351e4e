// A hosted plug-in's open editor with a user's hand on it: clicks, drags and keys at points
// relative to the editor's top-left, delivered through the X server as a user's are, and
// screenshots of what the editor shows.
#pragma once

#include "EditorWindow.h"
#include "X11Desktop.h"

namespace vsthost
{

class EditorSession
{
public:
    // Opens the plug-in's editor and waits until the plug-in's window shows and has painted;
    // null with `error` set when the plug-in has no editor, there is no X display, or the
    // window does not show. [message]
    static std::unique_ptr<EditorSession> open (juce::AudioPluginInstance& plugin,
                                                juce::String& error);

    // Closes the editor. [message]
    ~EditorSession();

    // The editor's size, at (0, 0).
    juce::Rectangle<int> editorBounds() const { return window->editorBounds(); }

    // Runs the message loop until what the actions so far set going in the plug-in has come
    // through to its parameters, to the host and to the screen. [message]
    void catchUp();

    // Each of these runs the message loop afterwards until the plug-in has had the events.
    // [message]
    void wait (int milliseconds);
    // Moves the pointer to the point, then presses and releases the button with the keys held.
    void click (juce::Point<int> at, juce::ModifierKeys keys, bool rightButton);
    // Presses the left button at `from`, moves in steps to `to` and releases it there.
    void drag (juce::Point<int> from, juce::Point<int> to, juce::ModifierKeys keys);
    // Presses and releases a key (a name that X11Desktop::keySymbolFor knows) with the keys held.
    // The key goes where the X server sends it: to the window that has the focus, or under the
    // pointer.
    void pressKey (const juce::String& name, juce::ModifierKeys keys);

    // The keys that reached the host's window since the last call, as JUCE describes them.
    // [message]
    juce::StringArray takeHostKeys() { return window->takeHostKeys(); }

    // The editor's pixels as the screen shows them. [message]
    juce::Image screenshot();

private:
    EditorSession (std::unique_ptr<X11Desktop>, std::unique_ptr<EditorWindow>);

    juce::Point<int> onScreen (juce::Point<int> inEditor) const;
    void settle();

    std::unique_ptr<X11Desktop> desktop;
    std::unique_ptr<EditorWindow> window;
};

} // namespace vsthost
