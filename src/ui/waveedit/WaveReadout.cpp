#include "ui/waveedit/WaveReadout.h"

#include "ui/waveedit/WaveGeometry.h"

#include <cmath>

namespace qn
{

namespace
{

// Two decimals with halves rounded up, as the value labels show them.
juce::String twoDecimals (float value)
{
    const double hundredths = std::floor (std::abs ((double) value) * 100.0 + 0.5);
    return juce::String (std::copysign (hundredths / 100.0, (double) value), 2);
}

} // namespace

juce::String WaveReadout::text (int step, float level) const
{
    const float p = rangeLow + (rangeHigh - rangeLow) * level;
    if (inOut)
        return "In: " + twoDecimals ((float) step / (float) WaveGeometry::steps) +
               ", Out: " + twoDecimals (level);
    if (vertical)
        return "Position: " + juce::String (step) + "\nPan: " + panText (p);
    return "x: " + juce::String (step) + ", y: " + twoDecimals (p);
}

juce::String WaveReadout::panText (float p)
{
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
