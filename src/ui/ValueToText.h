// Formatters that turn a normalised value into the text of a value label.
#pragma once

#include <juce_core/juce_core.h>

namespace qn
{

using ValueToText = juce::String (*) (float value);

// trunc (value x 100) in double precision, then "%": 0.5 gives "50%", 0.999 gives "99%".
juce::String percentText (float value);
// Exactly two decimals, ties rounded half up (0.125 gives "0.13").
juce::String twoDecimalsText (float value);

} // namespace qn
