/*
 * Turns a base colour into curve and trace colours by mixing it with translucent white, scaling
 * the brightness and setting the alpha. Each alpha set here passes through alphaOf, so a fraction
 * of 0.3 becomes 76 (76.8 truncated). The functions hold no state.
 */
#include "ui/waveedit/WaveColours.h"

namespace qn
{

juce::uint8 WaveColours::alphaOf (float fraction) noexcept
{
    // The limit matters at the top: a fraction of 1 gives 255.996, which is held at 255 before the
    // cast.
    return (juce::uint8) juce::jlimit (0.0f, 255.0f, fraction * 255.996f);
}

juce::Colour WaveColours::withAlpha (juce::Colour colour, float fraction) noexcept
{
    return colour.withAlpha (alphaOf (fraction));
}

juce::Colour WaveColours::withMultipliedAlpha (juce::Colour colour, float factor) noexcept
{
    return withAlpha (colour, colour.getFloatAlpha() * factor);
}

juce::Colour WaveColours::curve (juce::Colour base, bool audioReleased, bool bypassed) noexcept
{
    const juce::Colour colour = audioReleased ? juce::Colour (releasedCurve) : base;
    return bypassed ? withMultipliedAlpha (colour, 0.3f) : colour;
}

juce::Colour WaveColours::outputTrace (juce::Colour base, bool showWave, bool overlay) noexcept
{
    const juce::Colour white = withAlpha (juce::Colours::white, 0.44f);
    const juce::Colour lightened = base.interpolatedWith (white, showWave ? 0.9f : 0.6f)
                                       .withMultipliedBrightness (showWave ? 0.8f : 0.7f);
    const juce::Colour colour = withMultipliedAlpha (lightened, 0.64f);
    // An overlay sets the alpha outright to 102, replacing what the 0.64 factor gave.
    return overlay ? withAlpha (colour, 0.4f) : colour;
}

juce::Colour WaveColours::mirroredOutputTrace (juce::Colour base) noexcept
{
    return base.interpolatedWith (withAlpha (juce::Colours::white, 0.4f), 0.8f)
        .withMultipliedBrightness (0.8f);
}

} // namespace qn
