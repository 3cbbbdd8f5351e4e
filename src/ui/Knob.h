// The film-strip knob: a frame per value, optional name and value labels, hover colours and the
// drop-target and MIDI-learn highlights.
#pragma once

#include "ui/DragAndDropClient.h"
#include "ui/EditorResources.h"
#include "ui/FilmStrip.h"
#include "ui/Label.h"
#include "ui/MouseMovable.h"
#include "ui/ValueToText.h"

#include <memory>

namespace qn
{

// The frame sits at (6, 0); the name row follows at y = frame size (11 pixels), the value row
// below it (10 pixels). Message thread only.
class Knob : public MouseMovable, public DragAndDropClient
{
public:
    // An undecodable strip gives a knob without a picture (a frame of size 0); the disabled
    // strip may be empty.
    Knob (ControlHost& editor, int parameterIndex, const SkinImage& strip,
          const SkinImage& disabledStrip, float resetValue, bool dropTarget);
    ~Knob() override;

    // The first call creates the name label; every call sets its text.
    void setNameLabel (const juce::String& text);
    // The first call creates the value label with the formatter; later calls do nothing.
    void setValueLabel (ValueToText formatter);

    Label* getNameLabel() const noexcept { return nameLabel.get(); }
    Label* getValueLabel() const noexcept { return valueLabel.get(); }
    int getFrameSize() const noexcept { return frameSize; }
    int getFrameCount() const noexcept { return frameCount; }
    int getFrameOffset() const noexcept { return frameOffset; }

    void valueChanged (float value) override;

    void mouseEnter (const juce::MouseEvent& event) override;
    void mouseExit (const juce::MouseEvent& event) override;
    void enablementChanged() override;
    void paintOverChildren (juce::Graphics& g) override;

private:
    std::unique_ptr<Label> makeLabel (FontKind kind, int y, int height);
    void updateLabelColours();

    int frameSize = 1;
    int stripX = FilmStrip::knobFrameX;
    int stripY = 0;
    int frameCount = 1;
    int frameOffset = 0;
    juce::Image strip;
    juce::Image disabledStrip;
    std::unique_ptr<Label> nameLabel;
    std::unique_ptr<Label> valueLabel;
    ValueToText valueToText = nullptr;
    bool hovered = false;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Knob)
};

} // namespace qn
