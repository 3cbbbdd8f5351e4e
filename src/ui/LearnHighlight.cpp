/*
 * Draws the overlay half a pixel inside the area, so that the one-pixel outline, centred on its
 * path, covers whole pixels and is not clipped.
 */
#include "ui/LearnHighlight.h"

namespace qn
{

void paintLearnHighlight (juce::Graphics& g, juce::Rectangle<int> area, juce::Colour highlight,
                          bool outlined, float cornerSize)
{
    const auto r = area.toFloat().reduced (0.5f);
    g.setColour (highlight.brighter (0.9f).withAlpha (0.1f));
    g.fillRoundedRectangle (r, cornerSize);
    if (outlined)
    {
        g.setColour (highlight);
        g.drawRoundedRectangle (r, cornerSize, 1.0f);
    }
    g.setColour (juce::Colours::black);
}

} // namespace qn
