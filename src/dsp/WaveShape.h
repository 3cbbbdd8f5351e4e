// One wave's 40 point slots as plain values: positions, levels and point types.
#pragma once

#include "graph/Dimensions.h"

#include <cstdint>

namespace qn
{

// Values in a wave's rendered table.
constexpr int waveTableSize = 8192;

// The wave-point parameters: X, Y and Type of every slot, registered for slots 0..19 of every
// wave first, then for slots 20..39.
constexpr int wavePointParameterCount = 3 * waveCount * wavePointSlots;

// How far the X parameter of a wave's (0..15) point slot (0..39) lies after the first
// wave-point parameter; its Y and Type parameters follow it.
constexpr int wavePointOffset (int wave, int slot)
{
    constexpr int half = wavePointSlots / 2;
    return 3 * (waveCount * half * (slot / half) + half * wave + slot % half);
}

struct WaveShape
{
    // Position of each slot in steps of 1/8192 of a cycle, 0..8191.
    int32_t x[wavePointSlots] = {};
    // Level of each slot, 0 (most attenuation) .. 1 (full level).
    float y[wavePointSlots] = {};
    // 0 for an empty slot, else the point type 1..3.
    int32_t type[wavePointSlots] = {};

    // Slot by slot: equal positions and types, levels within 1e-6 of each other.
    bool equals (const WaveShape& other) const;
};

} // namespace qn
