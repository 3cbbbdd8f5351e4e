// Who in the editor has the keyboard, and where each key goes: to the editor's own use, or on
// to the host.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

namespace qn
{

class Platform;

// Clicks on the editor's parts take no keyboard focus, and the window's input focus that JUCE
// takes on every press goes straight back to the host's window. Only a part that claims the
// keyboard holds it (the editor while the wave view is in use, a dialog while it is shown);
// releasing gives it to the part that held it before, unless that one has been hidden since, or
// back to the host. A key that reaches the editor, focused or not, goes to the editor's own keys
// first and on to the host's window, with the keyboard, when they do not take it. Message thread
// only.
class EditorKeyboard
{
public:
    // The editor's own keys: true when one was taken.
    using OwnKeys = std::function<bool (const juce::KeyPress&)>;

    EditorKeyboard (juce::Component& editor, Platform& platform, OwnKeys ownKeys);
    ~EditorKeyboard();

    // The part takes the keyboard; the host's window that had it is noted first.
    void claim (juce::Component& part);
    // The part gives the keyboard up; nothing when it does not hold it.
    void release (juce::Component& part);
    // The part that holds the keyboard, null when the host has it.
    juce::Component* getHolder() const;

    // A key that reached the editor through its window: the editor's, or the host's. Always
    // taken.
    bool keyReached (const juce::KeyPress& key);
    // A key that the host hands over itself (effEditKeyDown): true when the editor took it. One
    // it does not take stays the host's: when it comes through the window as well right after,
    // it is not handed back.
    bool keyFromHost (const juce::KeyPress& key);

    // The editor has moved to another window (or onto one).
    void windowChanged();

private:
    // The keys of the window while nothing in it is focused (JUCE gives them to its outermost
    // component), and the pointer coming in and pressing.
    struct WindowKeys final : juce::KeyListener
    {
        explicit WindowKeys (EditorKeyboard& k)
            : keyboard (k)
        {
        }
        bool keyPressed (const juce::KeyPress& key, juce::Component*) override;
        EditorKeyboard& keyboard;
    };
    struct PointerWatch final : juce::MouseListener
    {
        explicit PointerWatch (EditorKeyboard& k)
            : keyboard (k)
        {
        }
        void mouseEnter (const juce::MouseEvent&) override;
        void mouseDown (const juce::MouseEvent&) override;
        EditorKeyboard& keyboard;
    };

    void focus (juce::Component& part);
    void forgetGone();
    void passToHost (const juce::KeyPress& key);
    bool isDeclinedJustNow (const juce::KeyPress& key) const;

    juce::Component& editor;
    Platform& platform;
    const OwnKeys ownKeys;
    // In the order of their claims: the last holds the keyboard.
    std::vector<juce::Component::SafePointer<juce::Component>> holders;
    WindowKeys windowKeys{*this};
    PointerWatch pointerWatch{*this};
    juce::Component::SafePointer<juce::Component> keyWindow;
    juce::KeyPress declinedKey;
    juce::uint32 declinedAt = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorKeyboard)
};

} // namespace qn
