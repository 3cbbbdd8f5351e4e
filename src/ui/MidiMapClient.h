// The MIDI-learn side of a learnable control: claims and releases the learn target on a press
// and follows the controller mapped to the control's parameter.
#pragma once

#include "messaging/EventHandler.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace qn
{

// Owned by its control; listens to the control and its nested children. Message thread only.
class MidiMapClient : public EventHandler, public juce::MouseListener
{
public:
    MidiMapClient (juce::Component& component, int parameterIndex, EventDispatcher* dispatcher);
    // Leaves the dispatcher and the component's listeners.
    ~MidiMapClient() override;

    bool isLearnMode() const noexcept { return learnMode; }
    bool isLearnTarget() const noexcept { return isTarget; }
    int getController() const noexcept { return controller; }
    juce::Justification getPlacement() const noexcept { return placement; }
    void setPlacement (juce::Justification newPlacement) noexcept { placement = newPlacement; }

    void mouseDown (const juce::MouseEvent& event) override;
    void respond (const Event& event) override;

private:
    void repaintComponent();

    juce::Component::SafePointer<juce::Component> component;
    const int parameterIndex;
    int controller = -1;
    bool learnMode = false;
    bool isTarget = false;
    // Set while this client's own release, posted just before its claim, is on its way.
    bool justClaimed = false;
    juce::Justification placement{juce::Justification::top};

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiMapClient)
};

} // namespace qn
