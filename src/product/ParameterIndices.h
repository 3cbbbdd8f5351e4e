// The product's parameter indices: the fixed order in which the processor registers them.
#pragma once

namespace qn
{

constexpr int paramLoopLength = 0;
constexpr int paramUsedWave = 1;
constexpr int paramSpeedType = 4;
constexpr int paramMidiIn = 8;
constexpr int paramMidiInChannel = 9;
constexpr int paramMidiInOctave = 10;
constexpr int paramMidiInNote = 11;
constexpr int paramOscilloscopeZoom = 14;
constexpr int paramMix = 16;
constexpr int paramFirstWavePoint = 24;

// Index of the X parameter of a wave's (0..15) point slot (0..39); Y and Type follow it.
constexpr int wavePointIndex (int wave, int slot)
{
    return paramFirstWavePoint + 960 * (slot / 20) + 3 * (20 * wave + slot % 20);
}

} // namespace qn
