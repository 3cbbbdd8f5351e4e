// The toggle states of the editor's buttons by event id, kept by the processor so that they
// survive closing and reopening the editor.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>

namespace qn
{

class Button;

// Never saved and never touched by the audio thread. An entry's button is watched, so a call
// for a button of a closed editor does nothing. Message thread only.
class ButtonStates : public juce::Button::Listener
{
public:
    ButtonStates() = default;
    ~ButtonStates() override = default;

    // Registers a toggling button under its event id and shows the resulting state (the stored
    // one when useStoredState is set and an entry exists, else `on`). The state is set without
    // notification: restoring never posts the button's event, so reopening the editor cannot
    // move a parameter; the parameters themselves light the buttons they drive.
    void add (Button* button, bool on, bool useStoredState);

    // Switches the registered button of the id on, without notification, and records the new
    // states of it and its radio partners; nothing for an id without a live button.
    void turnOn (int eventId);

    // The state last seen for the id; false for an unknown one.
    bool isOn (int eventId) const;

    void buttonStateChanged (juce::Button* button) override;
    void buttonClicked (juce::Button*) override {}

private:
    struct Entry
    {
        juce::Component::SafePointer<Button> button;
        bool on = false;
    };

    std::map<int, Entry> entries;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonStates)
};

} // namespace qn
