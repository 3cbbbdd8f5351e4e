// The small panel beside the MIDI-learn target: the learned controller and a button that
// removes the assignment.
#pragma once

#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/Label.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace qn
{

class ControlHost;

// Created hidden by the editor, which places and shows it. Message thread only.
class MidiLearnDisplay : public Control, public juce::Component, public juce::Button::Listener
{
public:
    explicit MidiLearnDisplay (ControlHost& owner);
    ~MidiLearnDisplay() override;

    Button& getRemoveButton() const noexcept { return *removeButton; }
    Label& getLabel() const noexcept { return *label; }
    int getController() const noexcept { return controller; }
    int getParameterIndex() const noexcept { return parameterIndex; }

    void respond (const Event& event) override;
    void paint (juce::Graphics& g) override;
    void buttonClicked (juce::Button* button) override;

private:
    const juce::Colour background;
    std::unique_ptr<Button> removeButton;
    std::unique_ptr<Label> label;
    int controller = 0;
    int parameterIndex = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MidiLearnDisplay)
};

} // namespace qn
