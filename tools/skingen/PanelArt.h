// The three 600 x 308 images: the main face under every control, the advanced panel that
// covers it behind a translucent veil, and the splash.
#pragma once

#include "FactoryWaves.h"
#include "SkinFont.h"

namespace qn::skingen
{

class PanelArt
{
public:
    PanelArt (const SkinFont& font, const FactoryWaves& waves);

    // Opaque: the knob's well and scale with the "Mix" caption on the left, the wave display's
    // screen at the top right, a well for the tip line.
    juce::Image background() const;
    // A dark rounded panel with its section captions and a well for the tips, in a veil.
    juce::Image advancedPanel() const;
    juce::Image splash() const;

private:
    const SkinFont& font;
    const FactoryWaves& waves;
};

} // namespace qn::skingen
