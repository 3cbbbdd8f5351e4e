/*
 * Hides the pointer once however often hide is called, while restore acts on each call, whatever
 * the flag says, and clears it for the next hide.
 */
#include "ui/Mouse.h"

#include "ui/Platform.h"

namespace qn
{

Mouse::Mouse (juce::Component& owner, Platform& desktop)
    : component (owner)
    , platform (desktop)
{
}

void Mouse::hide()
{
    if (hidden)
        return;
    platform.hidePointer (component);
    hidden = true;
}

void Mouse::restore()
{
    if (component.getMouseCursor() != juce::MouseCursor (juce::MouseCursor::NormalCursor))
        component.setMouseCursor (juce::MouseCursor::NormalCursor);
    platform.restorePointer (component);
    hidden = false;
}

} // namespace qn
