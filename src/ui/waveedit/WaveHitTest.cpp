/*
 * Searches a wave's points by scanning every slot, so it does not rely on the slots being in time
 * order. Slots whose type is 0 or less are passed over. Both searches return a slot index or -1,
 * which callers must test before indexing with it.
 */
#include "ui/waveedit/WaveHitTest.h"

#include "ui/waveedit/WaveGeometry.h"

#include <cmath>

namespace qn
{

namespace
{

// The nearest point whose distance (X of the point minus X of the slot, times direction) is
// positive.
int nearestInDirection (const WaveShape& shape, int slot, int direction) noexcept
{
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < wavePointSlots; ++i)
    {
        if (i == slot || shape.type[i] <= 0)
            continue;
        // The factor mirrors the axis so that one loop serves both sides: from X 1000 with
        // direction -1, a point at 700 is 300 away and one at 1200 is -200, which is rejected.
        const int distance = (shape.x[i] - shape.x[slot]) * direction;
        if (distance > 0 && (best < 0 || distance < bestDistance))
        {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

} // namespace

int WaveHitTest::pointAt (const WaveShape& shape, int t, int v) noexcept
{
    int best = -1;
    // Starting at the reach makes one comparison test both reach and nearness: 5.9 pixels
    // truncates to 5 and hits, 6.0 misses. The strict comparison leaves a tie with the lower slot.
    int bestDistance = hitDistance;
    for (int i = 0; i < wavePointSlots; ++i)
    {
        if (shape.type[i] <= 0)
            continue;
        const double dt = WaveGeometry::timePixelOfPoint (shape.x[i]) - t;
        const double dv = WaveGeometry::valuePixelOfPoint (shape.y[i]) - v;
        const int distance = (int) std::sqrt (dt * dt + dv * dv);
        if (distance < bestDistance)
        {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

int WaveHitTest::nearestRight (const WaveShape& shape, int slot) noexcept
{
    return nearestInDirection (shape, slot, 1);
}

int WaveHitTest::nearestLeft (const WaveShape& shape, int slot) noexcept
{
    return nearestInDirection (shape, slot, -1);
}

} // namespace qn
