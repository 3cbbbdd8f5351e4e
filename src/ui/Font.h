// The editor's typeface in one of its six sizes, chosen by what the text is.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qn
{

// The size of a text by its role; value and dialog sizes are one step apart from their
// neighbours, text and tip share one height.
enum class FontKind
{
    value,  // 10.0: a knob's value label
    label,  // 11.4: a knob's name, the MIDI-learn display's label, the text of every menu
    text,   // 13.8: links, popup menus, the wave view and the text dialog's field
    tip,    // 13.8: the tip views
    dialog, // 14.8: the dialogs' titles and messages
    spare   // 12.8: no component of this product
};

// typefaceName() at the height of a size kind.
// juce::Font is final, so this holds one and converts to it wherever a juce::Font is expected.
class Font
{
public:
    explicit Font (FontKind kind, int styleFlags = juce::Font::plain);

    operator juce::Font() const { return font; }
    const juce::Font& get() const noexcept { return font; }
    float getHeight() const noexcept { return font.getHeight(); }

    static float heightOf (FontKind kind) noexcept;

    // "Verdana" where that family is installed, else the platform's default sans-serif family.
    static juce::String typefaceName();

private:
    juce::Font font;
};

} // namespace qn
