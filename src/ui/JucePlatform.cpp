/*
 * Carries out the editor's pointer, keyboard and browser requests through JUCE's desktop classes
 * and, for the host's keyboard, through one HostKeyboard object. That object remembers the host's
 * window between calls, so noteHostKeyboard has to run while the host still has the focus; the
 * later calls that return the focus or pass a key go back to the window it noted. All three do
 * nothing while the editor is on no window.
 */
#include "ui/JucePlatform.h"

namespace qn
{

void JucePlatform::hidePointer (juce::Component&)
{
    juce::Desktop::getInstance().getMainMouseSource().hideCursor();
}

void JucePlatform::restorePointer (juce::Component&)
{
    auto source = juce::Desktop::getInstance().getMainMouseSource();
    source.revealCursor();
    source.forceMouseCursorUpdate();
}

juce::Point<int> JucePlatform::getPointerPosition() const
{
    return juce::Desktop::getMousePosition();
}

void JucePlatform::warpPointer (juce::Point<int> screenPosition)
{
    juce::Desktop::setMousePosition (screenPosition);
}

std::optional<juce::Rectangle<int>>
JucePlatform::getDisplayArea (juce::Point<int> screenPosition) const
{
    // The total area includes task bars and panels, which the display's user area would leave out.
    if (const auto* display =
            juce::Desktop::getInstance().getDisplays().getDisplayForPoint (screenPosition))
        return display->totalArea;
    return std::nullopt;
}

juce::ModifierKeys JucePlatform::getRealtimeModifiers() const
{
    return juce::ModifierKeys::getCurrentModifiersRealtime();
}

// Compares two views of the buttons: the mouse source, which learns of them from events, and the
// state asked for right now. Only when the first still drags and the second has no button down was
// a release missed, so a drag still under way is left alone.
void JucePlatform::releaseStaleMouseButtons (juce::Component& component)
{
    auto* peer = component.getPeer();
    if (peer == nullptr || !juce::Desktop::getInstance().getMainMouseSource().isDragging())
        return;
    const auto now = juce::ModifierKeys::getCurrentModifiersRealtime();
    if (now.isAnyMouseButtonDown())
        return;
    // A release outside every component: the mouse source lets go of its button, and the
    // component it was pressed on, if it still exists, gets its release.
    peer->handleMouseEvent (
        juce::MouseInputSource::InputSourceType::mouse, juce::MouseInputSource::offscreenMousePos,
        now, juce::MouseInputSource::defaultPressure, juce::MouseInputSource::defaultOrientation,
        juce::Time::currentTimeMillis());
}

namespace
{

// The X window of the component's peer; 0 while it is on none.
unsigned long windowOf (juce::Component& component)
{
    // The native handle is a pointer type that carries the X window id, hence the cast through an
    // integer of pointer size; callers test for 0 before they use it.
    auto* peer = component.getPeer();
    return peer != nullptr ? (unsigned long) (juce::pointer_sized_uint) peer->getNativeHandle() : 0;
}

} // namespace

void JucePlatform::noteHostKeyboard (juce::Component& editor)
{
    if (const auto own = windowOf (editor))
        hostKeyboard.noteFocus (own);
}

void JucePlatform::returnKeyboardToHost (juce::Component& editor)
{
    if (const auto own = windowOf (editor))
        hostKeyboard.returnFocus (own);
}

void JucePlatform::passKeyToHost (juce::Component& editor, const juce::KeyPress& key)
{
    if (const auto own = windowOf (editor))
        hostKeyboard.passKey (own, HostKey::from (key));
}

juce::uint32 JucePlatform::getMillisecondCounter() const
{
    return juce::Time::getMillisecondCounter();
}

bool JucePlatform::openInBrowser (const juce::URL& address)
{
    return address.launchInDefaultBrowser();
}

} // namespace qn
