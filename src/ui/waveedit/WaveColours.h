// The colours the wave view draws with: the curve, the oscilloscope traces, the grid, the
// crosshair and the spectrum bars, derived from the view's curve colour.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qn
{

class WaveColours
{
public:
    static constexpr juce::uint32 releasedCurve = 0xffadadad;
    static constexpr juce::uint32 inputTrace = 0x38787878;
    static constexpr juce::uint32 overlaidInputTrace = 0x66787878;
    static constexpr juce::uint32 gridFine = 0x08ffffff;
    static constexpr juce::uint32 gridMiddle = 0x0cffffff;
    static constexpr juce::uint32 gridCoarse = 0x14ffffff;
    static constexpr juce::uint32 valueGrid = 0x2bffffff;
    static constexpr juce::uint32 crosshair = 0xffa0a0a0;
    static constexpr juce::uint32 spectrumTop = 0x7fb47e52;
    static constexpr juce::uint32 spectrumBottom = 0x4cb47e52;
    static constexpr juce::uint32 spectrumLine = 0x59b47e52;

    // The alpha byte of a fraction, truncated: trunc (fraction * 255.996).
    static juce::uint8 alphaOf (float fraction) noexcept;
    static juce::Colour withAlpha (juce::Colour colour, float fraction) noexcept;
    static juce::Colour withMultipliedAlpha (juce::Colour colour, float factor) noexcept;

    // The curve: the view's colour, grey while the audio is released, dimmed when bypassed.
    static juce::Colour curve (juce::Colour base, bool audioReleased, bool bypassed) noexcept;
    // The output trace of a horizontal view: the curve colour lightened towards white.
    static juce::Colour outputTrace (juce::Colour base, bool showWave, bool overlay) noexcept;
    // The output trace of a vertical view.
    static juce::Colour mirroredOutputTrace (juce::Colour base) noexcept;
};

} // namespace qn
