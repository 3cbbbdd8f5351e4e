// The X server as a user sees and drives it: the pointer and the keys through its XTEST
// extension, so that every window gets the events a real user's hand would give it, and the
// pixels on the screen. The host's own connection, apart from JUCE's and the plug-in's.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

struct _XDisplay;

namespace vsthost
{

class X11Desktop
{
public:
    // Connects to the display in $DISPLAY; null with `error` set when there is none or it lacks
    // the XTEST extension.
    static std::unique_ptr<X11Desktop> connect (juce::String& error);
    ~X11Desktop();

    // The position on the screen of a point in a native window.
    juce::Point<int> toScreen (void* window, juce::Point<int> local) const;
    // True once another client's window is mapped and viewable inside `window`.
    bool hasViewableChild (void* window) const;

    void movePointer (juce::Point<int> screen);
    // Button 1 is the left, 3 the right.
    void setButton (int button, bool down);
    // Presses or releases Shift, Ctrl and Alt as `modifiers` name them.
    void setModifierKeys (juce::ModifierKeys modifiers, bool down);
    // Presses and releases the key of an X key symbol.
    void tapKey (unsigned long keySymbol);
    // Returns once the server has handled every request and event sent so far.
    void sync();

    // What the screen shows in `area`, opaque.
    juce::Image capture (juce::Rectangle<int> area) const;

    // The X key symbol for a key's name: left, right, up, down, escape, return, tab, space,
    // backspace, delete, home, end, pageup, pagedown, f1 to f12, or one lowercase letter or digit.
    // 0 for a name it does not know.
    static unsigned long keySymbolFor (const juce::String& name);

private:
    explicit X11Desktop (_XDisplay* display);

    _XDisplay* const display;

    JUCE_DECLARE_NON_COPYABLE (X11Desktop)
};

} // namespace vsthost
