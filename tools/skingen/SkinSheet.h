// The contact sheet of the README: the knob at five values, the 16 wave buttons, the frames of
// one wave button and a few other controls, the small ones at twice their size.
#pragma once

#include "SkinCatalogue.h"

namespace qn::skingen
{

class SkinSheet
{
public:
    static juce::Image draw (const SkinCatalogue& catalogue, const SkinFont& font);
};

} // namespace qn::skingen
