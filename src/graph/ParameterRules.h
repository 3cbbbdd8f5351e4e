// The rules that every parameter value follows: the clamp into [0, 1] and the step rule.
#pragma once

#include <juce_core/juce_core.h>

#include <cmath>

namespace qn
{

// A value from the host, the editor, a chunk or a port's setter: not finite counts as 0, then
// clamped to [0, 1].
inline float normalisedValue (float value) noexcept
{
    return std::isfinite (value) ? juce::jlimit (0.0f, 1.0f, value) : 0.0f;
}

// The step of a value among `steps`: min (trunc ((v + 0.00001) * steps), steps - 1), and never
// below 0; a value that is not finite counts as 0, and a continuous value (no steps) reads 0.
inline int stepForValue (float value, int steps) noexcept
{
    if (!std::isfinite (value))
        value = 0.0f;
    const double scaled = ((double) value + (double) 0.00001f) * (double) (float) steps;
    const int last = steps - 1;
    if (!(scaled < (double) last))
        return last > 0 ? last : 0;
    if (scaled < 0.0)
        return 0;
    return (int) scaled;
}

// The value of step i among `steps`: i / steps, and exactly 1.0 from the last step on.
inline float valueForStep (int step, int steps) noexcept
{
    return step >= steps - 1 ? 1.0f : (float) step / (float) steps;
}

} // namespace qn
