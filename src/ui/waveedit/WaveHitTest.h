// Finding points of a wave: the point under a pixel and a point's neighbours in time.
#pragma once

#include "dsp/WaveShape.h"

namespace qn
{

class WaveHitTest
{
public:
    // A point is hit when its integer pixel position lies less than this far away (the
    // distance is truncated to an integer first).
    static constexpr int hitDistance = 6;

    // The slot of the nearest point within reach of (t, v), the lower slot on a tie; -1 none.
    static int pointAt (const WaveShape& shape, int t, int v) noexcept;
    // The point with the smallest X above the slot's own; the lower slot on a tie; -1 none.
    // Points at the slot's own X are never neighbours.
    static int nearestRight (const WaveShape& shape, int slot) noexcept;
    // The point with the largest X below the slot's own, under the same rules.
    static int nearestLeft (const WaveShape& shape, int slot) noexcept;
};

} // namespace qn
