// The typeface of the text inside the skin images, read from the font files that
// scripts/install-deps.sh installs, so that captions come out the same on every machine.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qn::skingen
{

class SkinFont
{
public:
    // Throws std::runtime_error when a font file is missing or does not load.
    SkinFont();

    juce::Font regular (float height) const;
    juce::Font bold (float height) const;

private:
    juce::Typeface::Ptr regularFace;
    juce::Typeface::Ptr boldFace;
};

} // namespace qn::skingen
