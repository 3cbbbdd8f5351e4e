// One wave's 40 point slots as plain values: positions, levels and point types.
#pragma once

#include <cstdint>

// Number of editable waves.
constexpr int waveCount = 16;
// Point slots per wave.
constexpr int wavePointSlots = 40;
// Values in a wave's rendered table.
constexpr int waveTableSize = 8192;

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
