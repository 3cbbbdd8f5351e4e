/*
 * Turns a point's step and level into one of three status texts, with the input/output form taking
 * precedence over the vertical one.
 */
#include "ui/waveedit/WaveReadout.h"

#include "ui/ValueToText.h"
#include "ui/waveedit/WaveGeometry.h"

namespace qn
{

juce::String WaveReadout::text (int step, float level) const
{
    const float p = rangeLow + (rangeHigh - rangeLow) * level;
    if (inOut)
        return "In: " + twoDecimalsText ((float) step / (float) WaveGeometry::steps) +
               ", Out: " + twoDecimalsText (level);
    if (vertical)
        return "Position: " + juce::String (step) + "\nPan: " + panText (p);
    return "x: " + juce::String (step) + ", y: " + twoDecimalsText (p);
}

juce::String WaveReadout::panText (float p)
{
    // Between the extremes the percentage truncates to 0..99: 0.25 gives "50R", 0.498 gives "0R".
    // Only an exact 0.5 gives "C".
    if (p == 0.5f)
        return "C";
    if (p < 0.005f)
        return "R";
    if (p < 0.5f)
        return juce::String ((int) (100.0f - 200.0f * p)) + "R";
    if (p > 0.995f)
        return "L";
    return juce::String ((int) (200.0f * p - 100.0f)) + "L";
}

} // namespace qn
