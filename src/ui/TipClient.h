// Posts a control's tip text as status text while the mouse is over the control.
#pragma once

#include "messaging/EventPoster.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace qn
{

// Listens to the control and all its nested children: moving into a child posts "" for the
// control's exit and the tip again for the child's enter. Message thread only.
class TipClient : public juce::MouseListener, public EventPoster
{
public:
    TipClient (juce::Component& component, EventDispatcher* dispatcher);
    ~TipClient() override;

    // An empty text silences the client; it stays.
    void setText (const juce::String& newText) { text = newText; }
    const juce::String& getText() const noexcept { return text; }

    void setEnabled (bool shouldBeEnabled) noexcept { enabled = shouldBeEnabled; }
    bool isEnabled() const noexcept { return enabled; }

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;

private:
    // Null once the component has gone (a control whose component base dies first).
    juce::Component::SafePointer<juce::Component> component;
    juce::String text;
    bool enabled = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TipClient)
};

} // namespace qn
