// The overlay a learnable or drop-target control draws: a faint rounded fill, outlined when it is
// the target.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qn
{

// Fills the area inset by half a pixel with the highlight colour brightened and at alpha 0.1,
// outlines it in the highlight colour when outlined, and leaves the colour black.
void paintLearnHighlight (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour highlight,
                          bool outlined, float cornerSize = 6.0f);

} // namespace qn
