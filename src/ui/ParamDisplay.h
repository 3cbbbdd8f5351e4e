// A drag control shown as its value's text, with hover colours and the drop-target and
// MIDI-learn highlights. The product constructs none: it is the toolkit's text-only value
// control, for a face that shows a parameter as a number instead of a knob.
#pragma once

#include "ui/DragAndDropClient.h"
#include "ui/Label.h"
#include "ui/MouseMovable.h"
#include "ui/ValueToText.h"

#include <memory>

namespace qn
{

// The label fills the display. Message thread only.
class ParamDisplay : public MouseMovable, public DragAndDropClient
{
public:
    ParamDisplay (ControlHost& editor, int parameterIndex, float resetValue, FontKind fontKind,
                  juce::Justification justification, juce::Colour colour, juce::Colour hoverColour,
                  ValueToText valueToText);
    ~ParamDisplay() override;

    Label& getLabel() const noexcept { return *label; }

    void valueChanged (float value) override;
    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void enablementChanged() override;
    void resized() override;
    void paint (juce::Graphics& g) override;

private:
    std::unique_ptr<Label> label;
    const juce::Colour colour;
    const juce::Colour hoverColour;
    const ValueToText valueToText;
    bool hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ParamDisplay)
};

} // namespace qn
