// The image button: drawn from one film strip, posting an event (or an int chosen by Shift) on
// every click message.
#pragma once

#include "ui/Control.h"
#include "ui/EditorResources.h"
#include "ui/FilmStrip.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace qn
{

// JUCE sends a click message for a mouse click and for every toggle made with notification
// (a toggle kind's click, a radio partner switched off); the button posts on each. Message
// thread only.
class Button : public juce::DrawableButton, public Control
{
public:
    Button (ControlEditor& owner, const SkinImage& strip, int eventId, ButtonKind kind);

    // The value posted without Shift, and with it (the same when shiftValue is -1).
    Button& setValues (int newValue, int newShiftValue = -1);
    int getEventId() const noexcept { return eventId; }
    int getValue() const noexcept { return value; }
    int getShiftValue() const noexcept { return shiftValue; }
    ButtonKind getKind() const noexcept { return kind; }

    static bool isToggleKind (ButtonKind kind) noexcept;

    // Set by whoever builds the button; the responder only hears the ids it is subscribed to.
    int toggleOnEventId = evNone;
    int toggleOffEventId = evNone;
    int enableEventId = evNone;
    int disableEventId = evNone;
    float disabledAlpha = 0.5f;
    bool hideWhenDisabled = false;
    int address = -1;
    bool stayOn = false;

    void respond (const Event& event) override;

protected:
    void clicked (const juce::ModifierKeys& modifiers) override;

private:
    const int eventId;
    const ButtonKind kind;
    int value = -1;
    int shiftValue = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Button)
};

} // namespace qn
