// The wave editor's own pseudo-random generator: draws of 15 bits, 0..32767.
#pragma once

#include <cstdint>

namespace qn
{

// A linear congruential generator kept inside the editor, so that randomising a wave neither
// depends on the C library's range nor disturbs the host's own random sequence.
class WaveRandom
{
public:
    static constexpr int largestDraw = 32767;

    explicit WaveRandom (uint32_t seed) noexcept
        : state (seed)
    {
    }

    // The next draw, 0..32767.
    int next() noexcept
    {
        state = state * 1103515245u + 12345u;
        return (int) ((state >> 16) & (uint32_t) largestDraw);
    }

private:
    uint32_t state;
};

} // namespace qn
