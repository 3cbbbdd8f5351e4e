// The strips of the small controls: the menu, the tick of popup items, the dialog buttons, the
// close and remove buttons, the command buttons, the wave buttons and the loop-length buttons.
// Each is drawn at the frame size and count of its row in the skin's inventory, frames stacked
// from the top in the order the button kinds read them.
#pragma once

#include "SkinFont.h"

#include <vector>

namespace qn::skingen
{

class ButtonArt
{
public:
    enum class Command
    {
        moveLeft,
        moveRight,
        advanced
    };

    explicit ButtonArt (const SkinFont& font);

    juce::Image tick() const;
    // Normal, mouse over, disabled, disabled with the mouse over.
    juce::Image menuStrip() const;
    // Normal, mouse over.
    juce::Image dialogButton (const juce::String& caption) const;
    // Normal, mouse over; drawn for the light MIDI-learn display.
    juce::Image removeButton() const;
    // Normal, mouse over; drawn for the dark advanced panel.
    juce::Image closeButton() const;
    // Normal, mouse over, pressed.
    juce::Image commandButton (Command command) const;
    // Normal, mouse over, on, on with the mouse over; the curve of a wave's table.
    juce::Image waveButton (const std::vector<float>& table) const;
    // The same four frames; each length is one segment of a row of them.
    juce::Image loopLengthButton (int length) const;

private:
    const SkinFont& font;
};

} // namespace qn::skingen
