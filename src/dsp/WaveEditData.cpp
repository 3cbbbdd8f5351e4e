#include "dsp/WaveEditData.h"

int32_t WaveEditData::assignParameterIds (int32_t first)
{
    constexpr int half = wavePointSlots / 2;
    int32_t n = first;

    for (int h = 0; h < 2; ++h)
    {
        for (int wave = 0; wave < waveCount; ++wave)
        {
            for (int slot = half * h; slot < half * (h + 1); ++slot)
            {
                xParameterIds[wave][slot] = n;
                yParameterIds[wave][slot] = n + 1;
                typeParameterIds[wave][slot] = n + 2;
                n += 3;
            }
        }
    }
    return n;
}
