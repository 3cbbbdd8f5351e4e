/*
 * Compares two waves, stopping at the first slot that differs.
 */
#include "dsp/WaveShape.h"

#include <cmath>

namespace qn
{

bool WaveShape::equals (const WaveShape& other) const
{
    for (int i = 0; i < wavePointSlots; ++i)
    {
        if (x[i] != other.x[i] || type[i] != other.type[i])
            return false;

        // Negated so that a NaN level counts as different.
        if (!(std::fabs ((double) y[i] - (double) other.y[i]) <= 1.0e-6))
            return false;
    }
    return true;
}

} // namespace qn
