// The product's identity and palette, one set for the whole plug-in.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qn
{

// Built on first use, so they are ready whatever the order in which the library's statics are
// initialised; read-only afterwards, from any thread.
const juce::String& productName();
const juce::String& productVersion();
// The name without the digits 2 and 3, a blank and the version.
const juce::String& productTitle();

// The title rule, applied to any name and version.
juce::String buildProductTitle (const juce::String& name, const juce::String& version);

inline juce::Colour colourHighlight()
{
    return juce::Colour (0xffdcdcdcu);
}
inline juce::Colour colourBodyTextDisabled()
{
    return juce::Colour (0xff505050u);
}
inline juce::Colour colourTitleTextDisabled()
{
    return juce::Colour (0xff505050u);
}
inline juce::Colour colourBodyText()
{
    return juce::Colour (0xffaaaaaau);
}
// Always the body text colour.
inline juce::Colour colourBodyTextHover()
{
    return colourBodyText();
}
inline juce::Colour colourTitleText()
{
    return juce::Colour (0xffe6e6e6u);
}
inline juce::Colour colourAccent()
{
    return juce::Colour (0xff9f632bu);
}

} // namespace qn
