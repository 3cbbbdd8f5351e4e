// The strips of the small controls: the menu, the tick of popup items, the dialog buttons, the
// close and remove buttons, the command buttons, the wave buttons and the loop-length buttons.
// Frames are stacked from the top in the order the button kinds read them.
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

    // 10 x 10.
    juce::Image tick() const;
    // 84 x 60: normal, mouse over, disabled, disabled with the mouse over.
    juce::Image menuStrip() const;
    // 73 x 40: normal, mouse over.
    juce::Image dialogButton (const juce::String& caption) const;
    // 11 x 22: normal, mouse over; drawn for the light MIDI-learn display.
    juce::Image removeButton() const;
    // 11 x 22: normal, mouse over; drawn for the dark advanced panel.
    juce::Image closeButton() const;
    // 47 x 117: normal, mouse over, pressed.
    juce::Image commandButton (Command command) const;
    // 47 x 156: normal, mouse over, on, on with the mouse over; the curve of a wave's table.
    juce::Image waveButton (const std::vector<float>& table) const;
    // 28 x 72, the same four frames; length 0..3 is one segment of a row of four.
    juce::Image loopLengthButton (int length) const;

    static constexpr int loopLengthCount = 4;

private:
    const SkinFont& font;
};

} // namespace qn::skingen
