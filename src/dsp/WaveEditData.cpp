/*
 * Derives every id from wavePointOffset, so this plain wave-by-wave loop still matches the
 * registration order: slot 0 of wave 1 gets first + 60.
 */
#include "dsp/WaveEditData.h"

namespace qn
{

int32_t WaveEditData::assignParameterIds (int32_t first)
{
    for (int wave = 0; wave < waveCount; ++wave)
    {
        for (int slot = 0; slot < wavePointSlots; ++slot)
        {
            const int32_t x = first + wavePointOffset (wave, slot);
            xParameterIds[wave][slot] = x;
            yParameterIds[wave][slot] = x + 1;
            typeParameterIds[wave][slot] = x + 2;
        }
    }
    return first + wavePointParameterCount;
}

} // namespace qn
