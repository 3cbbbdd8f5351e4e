#include "ui/ValueToText.h"

#include <cmath>

namespace qn
{

juce::String percentText (float value)
{
    return juce::String ((juce::int64) std::trunc ((double) value * 100.0)) + "%";
}

juce::String twoDecimalsText (float value)
{
    // juce::String (float, 2) rounds ties to even; this rounds the magnitude half up in double.
    const double hundredths = std::floor (std::abs ((double) value) * 100.0 + 0.5);
    const auto whole = (juce::int64) (hundredths / 100.0);
    const auto fraction = (int) (hundredths - (double) whole * 100.0);
    const bool negative = value < 0.0f && hundredths > 0.0;
    return (negative ? "-" : "") + juce::String (whole) + "." +
           juce::String (fraction).paddedLeft ('0', 2);
}

} // namespace qn
