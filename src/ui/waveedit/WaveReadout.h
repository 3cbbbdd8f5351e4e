// The status text of a dragged point: its position and level in the view's terms.
#pragma once

#include <juce_core/juce_core.h>

namespace qn
{

struct WaveReadout
{
    // A transfer curve: input and output value.
    bool inOut = false;
    // Time runs downwards, the level is a pan position.
    bool vertical = false;
    // The values that level 0 and level 1 stand for.
    float rangeLow = 0.0f;
    float rangeHigh = 1.0f;

    // The text for a point at an X step and a level 0..1.
    juce::String text (int step, float level) const;
    // "C" in the middle; toward level 0 a percentage with "R", toward 1 with "L".
    static juce::String panText (float p);
};

} // namespace qn
