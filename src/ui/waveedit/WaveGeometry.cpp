/*
 * Converts between the model's units (X steps 0 to 8191, levels 0 to 1) and pixels along t and v.
 * With the margins taken off, 375 pixels carry time and 136 carry level. The functions keep no
 * state, and most conversions to integers truncate, so a trip to pixels and back can lose some
 * steps.
 */
#include "ui/waveedit/WaveGeometry.h"

#include <algorithm>

namespace qn
{

namespace
{
constexpr int timeExtent = WaveGeometry::width - 2 * WaveGeometry::timeMargin;
constexpr int valueExtent = WaveGeometry::height - 2 * WaveGeometry::valueMargin;
} // namespace

float WaveGeometry::timePixel (int x) noexcept
{
    return (float) timeExtent * (float) x / (float) steps + (float) timeMargin;
}

float WaveGeometry::valuePixel (float level) noexcept
{
    // Level 1 gives 11 and level 0 gives 147, as v grows downwards.
    return (float) valueExtent * (1.0f - level) + (float) valueMargin;
}

int WaveGeometry::handleTimePixel (float fraction) noexcept
{
    // The 0.01 keeps a product that rounding left just under a whole pixel from truncating to the
    // pixel before.
    return (int) (0.01f + (float) timeExtent * fraction + (float) timeMargin);
}

int WaveGeometry::stepAt (int t) noexcept
{
    // Multiplying first keeps the precision: t = 1 gives 21, where dividing first would give 0.
    // The right edge, t = 375, gives 8192, one past the largest step.
    return ((t - timeMargin) * steps) / timeExtent;
}

int WaveGeometry::clampedStepAt (int t) noexcept
{
    return std::clamp (stepAt (t), 0, largestStep);
}

float WaveGeometry::levelAt (int v) noexcept
{
    const float level = (float) (valueMargin - v) / (float) valueExtent + 1.0f;
    return std::clamp (level, 0.0f, 1.0f);
}

int WaveGeometry::gridStepAt (int t, bool triplets) noexcept
{
    const int divisions = triplets ? 48 : 64;
    const int line = (int) (((float) (t - timeMargin) / (float) timeExtent) * (float) divisions);
    return std::clamp ((line * steps) / divisions, 0, largestStep);
}

float WaveGeometry::roundDownToTwentieth (float level) noexcept
{
    return (float) (int) (level * 20.0f) / 20.0f;
}

float WaveGeometry::roundDownToTwentyFourth (float level) noexcept
{
    return (float) (int) (level * 24.0f) / 24.0f;
}

juce::Rectangle<int> WaveGeometry::selectionLimits (bool vertical) noexcept
{
    const int outset = selectionOutset;
    const juce::Rectangle<int> horizontal (timeMargin - outset, valueMargin - outset,
                                           timeExtent + 2 * outset - 1, valueExtent + 2 * outset);
    if (!vertical)
        return horizontal;
    // Swaps position and size together: (-1, -12, 160, 398) instead of (-12, -1, 398, 160).
    return {horizontal.getY(), horizontal.getX(), horizontal.getHeight(), horizontal.getWidth()};
}

} // namespace qn
