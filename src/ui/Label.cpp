/*
 * Sets up a JUCE label whose text keeps its full width, because a minimum horizontal scale of 1
 * rules out squeezing.
 */
#include "ui/Label.h"

#include "ui/Font.h"

namespace qn
{

Label::Label (FontKind kind, const juce::String& text)
    : juce::Label ({}, text)
{
    setFont (Font (kind));
    setJustificationType (juce::Justification::bottomLeft);
    setMinimumHorizontalScale (1.0f);
    setBorderSize (juce::BorderSize<int> (0));
}

void Label::setTextColour (juce::Colour colour)
{
    setColour (juce::Label::textColourId, colour);
}

} // namespace qn
