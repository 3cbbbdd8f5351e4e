#include "ui/Font.h"

#include <array>

namespace qn
{

Font::Font (FontKind kind, int styleFlags)
    : font (typefaceName(), 10.0f, styleFlags)
{
    font.setHeight (heightOf (kind));
}

float Font::heightOf (FontKind kind) noexcept
{
    // In the order of FontKind.
    static constexpr std::array<float, 6> heights{10.0f, 11.4f, 13.8f, 13.8f, 14.8f, 12.8f};
    return heights[(size_t) juce::jlimit (0, (int) heights.size() - 1, (int) kind)];
}

juce::String Font::typefaceName()
{
    // JUCE has no fallback for a missing family: it makes a face without glyphs or metrics
    // (descent 0, so descenders and underlines are clipped). The default sans-serif name is a
    // placeholder, so it is resolved here to the installed family that JUCE picks for it.
    static const juce::String name = []
    {
        const juce::String design ("Verdana");
        if (juce::Font::findAllTypefaceNames().contains (design))
            return design;
        const juce::Font sans (juce::Font::getDefaultSansSerifFontName(), 10.0f, juce::Font::plain);
        const auto face = juce::Font::getDefaultTypefaceForFont (sans);
        return face != nullptr ? face->getName() : juce::Font::getDefaultSansSerifFontName();
    }();
    return name;
}

} // namespace qn
