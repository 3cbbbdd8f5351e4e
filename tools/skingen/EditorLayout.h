// Where the product editor places its controls on the main face and on the advanced panel, so
// that the face and the panel draw their wells and captions under the right spots.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qn::skingen::layout
{

struct Spot
{
    int x, y, width, height;

    juce::Rectangle<float> area() const
    {
        return {(float) x, (float) y, (float) width, (float) height};
    }
};

constexpr int windowWidth = 600;
constexpr int windowHeight = 308;

// Main face. The knob draws its 165-pixel frame 6 pixels right of its own origin.
constexpr Spot knob{19, 74, 190, 220};
constexpr Spot knobFrame{25, 74, 165, 165};
constexpr Spot knobValueLabel{109, 238, 90, 20};
constexpr Spot waveView{219, 19, 375, 158};
constexpr int waveViewValueMargin = 11;
constexpr Spot moveLeftButton{456, 185, 47, 39};
constexpr Spot moveRightButton{504, 185, 47, 39};
constexpr Spot advancedButton{552, 185, 47, 39};
constexpr Spot makerLogo{272, 188, 50, 33};
constexpr Spot partnerLogo{59, 13, 105, 57};
constexpr Spot tipView{327, 203, 126, 20};

// Wave n: column n / 2, row n % 2.
constexpr Spot waveButton (int n)
{
    return {216 + 48 * (n / 2), n % 2 == 0 ? 226 : 267, 47, 39};
}

// Loop length 0..3: 1/8 note, 1/4 note, 1/2 note, 1 bar.
constexpr Spot loopLengthButton (int n)
{
    return {220 + 28 * n, 10, 28, 18};
}

// Advanced panel.
constexpr Spot closeButton{518, 33, 11, 11};
constexpr Spot syncMenu{70, 55, 84, 15};
constexpr Spot midiInMenu{170, 55, 84, 15};
constexpr Spot channelMenu{170, 73, 84, 15};
constexpr Spot octaveMenu{278, 55, 84, 15};
constexpr Spot noteMenu{278, 73, 84, 15};
constexpr Spot advancedTipView{75, 95, 450, 76};
// The "Check for updates" link: its width follows its text.
constexpr Spot updateLink{71, 261, 120, 14};

} // namespace qn::skingen::layout
