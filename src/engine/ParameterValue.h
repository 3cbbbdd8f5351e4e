// The display text of a parameter value, and the value rules it builds on.
#pragma once

#include "graph/ParameterRules.h"

#include <juce_core/juce_core.h>

#include <cmath>

namespace qn
{

// [any thread] The value with exactly two decimals, rounded half up in double precision (0.125
// gives "0.13"; JUCE's and printf's formatting would round that tie to even).
inline juce::String twoDecimalsText (float value)
{
    const auto hundredths = static_cast<juce::int64> (
        std::floor (static_cast<double> (normalisedValue (value)) * 100.0 + 0.5));
    const auto fraction = static_cast<int> (hundredths % 100);
    return juce::String (hundredths / 100) + (fraction < 10 ? ".0" : ".") + juce::String (fraction);
}

} // namespace qn
