// The editor's typeface in one of its six sizes.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qn
{

// "Verdana" at the height of a size kind; where the face is missing, JUCE's fallback draws it.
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

private:
    juce::Font font;
};

} // namespace qn
