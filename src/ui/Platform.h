// What the editor takes from the desktop: the pointer, the displays, the real-time modifier keys,
// the keyboard it shares with the host, the clock and the browser.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <optional>

namespace qn
{

// One seam for every call that reaches past JUCE's components; JucePlatform is the real one,
// the tests use a recording fake. All members run on the message thread.
class Platform
{
public:
    virtual ~Platform() = default;

    // Hides the pointer while it is over the component / shows it again.
    virtual void hidePointer (juce::Component& component) = 0;
    virtual void restorePointer (juce::Component& component) = 0;

    virtual juce::Point<int> getPointerPosition() const = 0;
    // Moves the pointer to a point on the screen.
    virtual void warpPointer (juce::Point<int> screenPosition) = 0;

    // The total area of the display that holds the point; none when no display is known.
    virtual std::optional<juce::Rectangle<int>>
    getDisplayArea (juce::Point<int> screenPosition) const = 0;

    // The mouse buttons and modifier keys as they are now, not as the last event saw them.
    virtual juce::ModifierKeys getRealtimeModifiers() const = 0;
    // JUCE's mouse source holds a button down until a window of its own sees the release; when
    // the release went elsewhere (the window under the pointer closed first) and no button is
    // down now, lets go of it through the component's window, so that the next press there is a
    // press and not the rest of the old drag.
    virtual void releaseStaleMouseButtons (juce::Component& component) = 0;

    // The keyboard that the editor's window shares with the host's. Notes which window of the
    // host has it now, so that it can have it back.
    virtual void noteHostKeyboard (juce::Component& editor) = 0;
    // Gives the keyboard back to the host's window when the editor's window has it.
    virtual void returnKeyboardToHost (juce::Component& editor) = 0;
    // returnKeyboardToHost, then hands the host's window a key the editor does not use.
    virtual void passKeyToHost (juce::Component& editor, const juce::KeyPress& key) = 0;

    virtual juce::uint32 getMillisecondCounter() const = 0;

    // Opens the address in the user's browser; false when no browser could be started.
    virtual bool openInBrowser (const juce::URL& address) = 0;
};

} // namespace qn
