// The host's side of the keyboard under X11: the window that had the input focus before the
// editor's window took it, and how a key the editor does not use gets back to the host.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

struct _XDisplay;

namespace qn
{

// A key as the host's window would have had it: its X key symbol and the modifier keys.
struct HostKey
{
    unsigned long keySymbol = 0;
    bool shift = false;
    bool ctrl = false;
    bool alt = false;

    // The X key symbol of a key JUCE reported; 0 for one without (a key JUCE made up).
    static HostKey from (const juce::KeyPress& key);
};

// Talks to the X server on a connection of its own, and never lets an X error reach the
// process's error handler (hosts and JUCE differ in whether they set one). The editor's window
// is named by its X window id. Message thread only.
class HostKeyboard
{
public:
    HostKeyboard() = default;
    ~HostKeyboard();

    // Notes the window that has the input focus as the host's, unless it is the editor's own.
    void noteFocus (unsigned long ownWindow);
    // When the editor's window has the input focus, gives it back to the host's window: the one
    // noted, or else the window the host gave the editor to live in.
    void returnFocus (unsigned long ownWindow);
    // returnFocus, then the key as a press and a release to the window that has the focus (the
    // host's window the editor lives in when the focus is elsewhere). False when the key has no
    // key of the keyboard or there is no X server.
    bool passKey (unsigned long ownWindow, HostKey key);

private:
    bool connect();
    unsigned long focusWindow() const;
    unsigned long parentOf (unsigned long window) const;
    bool exists (unsigned long window) const;

    _XDisplay* display = nullptr;
    unsigned long notedWindow = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (HostKeyboard)
};

} // namespace qn
