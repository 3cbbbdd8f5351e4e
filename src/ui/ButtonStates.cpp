#include "ui/ButtonStates.h"

#include "ui/Button.h"

namespace qn
{

void ButtonStates::add (Button* button, bool on, bool useStoredState)
{
    if (button == nullptr)
        return;

    const auto found = entries.find (button->getEventId());
    bool state = on;
    if (found != entries.end() && useStoredState)
        state = found->second.on;

    auto& entry = entries[button->getEventId()];
    entry.button = button;
    entry.on = state;
    button->addListener (this);
    button->setToggleState (state, juce::dontSendNotification);
}

void ButtonStates::turnOn (int eventId)
{
    const auto found = entries.find (eventId);
    if (found == entries.end() || found->second.button == nullptr)
        return;
    found->second.button->setToggleState (true, juce::dontSendNotification);

    // The radio partners went off without notification too; keep every live entry true to its
    // button, so the next editor starts from what the parameters showed.
    for (auto& [id, entry] : entries)
        if (entry.button != nullptr)
            entry.on = entry.button->getToggleState();
}

bool ButtonStates::isOn (int eventId) const
{
    const auto found = entries.find (eventId);
    return found != entries.end() && found->second.on;
}

void ButtonStates::buttonStateChanged (juce::Button* changed)
{
    if (auto* button = dynamic_cast<Button*> (changed))
        entries[button->getEventId()].on = button->getToggleState();
}

} // namespace qn
