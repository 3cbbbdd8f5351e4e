#include "ui/EditorKeyboard.h"

#include "ui/Platform.h"

#include <algorithm>

namespace qn
{

namespace
{

// How long a key that the host kept counts as the host's when it comes through the window.
constexpr juce::uint32 declinedMilliseconds = 500;

} // namespace

EditorKeyboard::EditorKeyboard (juce::Component& owner, Platform& desktop, OwnKeys keys)
    : editor (owner)
    , platform (desktop)
    , ownKeys (std::move (keys))
{
    editor.addMouseListener (&pointerWatch, true);
}

EditorKeyboard::~EditorKeyboard()
{
    editor.removeMouseListener (&pointerWatch);
    if (keyWindow != nullptr)
        keyWindow->removeKeyListener (&windowKeys);
}

void EditorKeyboard::claim (juce::Component& part)
{
    forgetGone();
    if (holders.empty())
        platform.noteHostKeyboard (editor);
    holders.erase (std::remove (holders.begin(), holders.end(), &part), holders.end());
    holders.emplace_back (&part);
    focus (part);
}

void EditorKeyboard::release (juce::Component& part)
{
    const auto held = std::find (holders.begin(), holders.end(), &part);
    if (held == holders.end())
        return;
    const bool wasHolder = held + 1 == holders.end();
    holders.erase (held);
    forgetGone();
    if (!wasHolder)
        return;

    // Back to the one before, unless it has been hidden since; else to the host.
    while (!holders.empty() && !holders.back()->isVisible())
        holders.pop_back();
    if (!holders.empty())
    {
        focus (*holders.back());
        return;
    }
    if (part.hasKeyboardFocus (true))
        part.giveAwayKeyboardFocus();
    platform.returnKeyboardToHost (editor);
}

juce::Component* EditorKeyboard::getHolder() const
{
    for (auto held = holders.rbegin(); held != holders.rend(); ++held)
        if (auto* part = held->getComponent())
            return part;
    return nullptr;
}

bool EditorKeyboard::keyReached (const juce::KeyPress& key)
{
    if (!ownKeys (key) && !isDeclinedJustNow (key))
        passToHost (key);
    return true;
}

bool EditorKeyboard::keyFromHost (const juce::KeyPress& key)
{
    if (ownKeys (key))
        return true;
    declinedKey = key;
    declinedAt = platform.getMillisecondCounter();
    return false;
}

void EditorKeyboard::windowChanged()
{
    auto* top = editor.getTopLevelComponent();
    if (top == &editor)
        top = nullptr;
    if (top == keyWindow.getComponent())
        return;
    if (keyWindow != nullptr)
        keyWindow->removeKeyListener (&windowKeys);
    keyWindow = top;
    if (keyWindow != nullptr)
        keyWindow->addKeyListener (&windowKeys);
}

void EditorKeyboard::passToHost (const juce::KeyPress& key)
{
    holders.clear();
    if (editor.hasKeyboardFocus (true))
        if (auto* focused = juce::Component::getCurrentlyFocusedComponent())
            focused->giveAwayKeyboardFocus();
    platform.passKeyToHost (editor, key);
}

bool EditorKeyboard::isDeclinedJustNow (const juce::KeyPress& key) const
{
    return key.getKeyCode() == declinedKey.getKeyCode() &&
           key.getModifiers().withoutMouseButtons() ==
               declinedKey.getModifiers().withoutMouseButtons() &&
           platform.getMillisecondCounter() - declinedAt < declinedMilliseconds;
}

void EditorKeyboard::focus (juce::Component& part)
{
    if (!part.isShowing())
        return;
    // Wanted for this grab only: while a part wants the focus, every click on the editor that
    // reaches it would take the window's input focus from the host.
    const bool wanted = part.getWantsKeyboardFocus();
    part.setWantsKeyboardFocus (true);
    part.grabKeyboardFocus();
    part.setWantsKeyboardFocus (wanted);
}

void EditorKeyboard::forgetGone()
{
    holders.erase (std::remove_if (holders.begin(), holders.end(),
                                   [] (const auto& held) { return held == nullptr; }),
                   holders.end());
}

bool EditorKeyboard::WindowKeys::keyPressed (const juce::KeyPress& key, juce::Component*)
{
    return keyboard.keyReached (key);
}

void EditorKeyboard::PointerWatch::mouseEnter (const juce::MouseEvent&)
{
    // Before a press, while the host's window has the keyboard: where to give it back.
    if (keyboard.getHolder() == nullptr)
        keyboard.platform.noteHostKeyboard (keyboard.editor);
}

void EditorKeyboard::PointerWatch::mouseDown (const juce::MouseEvent&)
{
    // JUCE has made the press take the window's input focus; it is the host's unless a part
    // claimed the keyboard with this press or before it.
    if (keyboard.getHolder() == nullptr)
        keyboard.platform.returnKeyboardToHost (keyboard.editor);
}

} // namespace qn
