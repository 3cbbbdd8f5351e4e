// The editor's typeface in one of its six sizes.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qn
{

// typefaceName() at the height of a size kind.
// juce::Font is final, so this holds one and converts to it wherever a juce::Font is expected.
class Font
{
public:
    // Kinds 0..5: 10.0 knob values; 11.4 knob names and menus; 13.8 links, popup menus and the
    // wave view; 13.8 tip views; 14.8 dialogs; 12.8 unused.
    explicit Font (int sizeKind, int styleFlags = juce::Font::plain);

    operator juce::Font() const { return font; }
    const juce::Font& get() const noexcept { return font; }
    float getHeight() const noexcept { return font.getHeight(); }

    static float heightOf (int sizeKind) noexcept;

    // "Verdana" where that family is installed, else the platform's default sans-serif family.
    static juce::String typefaceName();

private:
    juce::Font font;
};

} // namespace qn
