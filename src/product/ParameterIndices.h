// The product's parameter indices: the fixed order in which the processor registers them.
#pragma once

#include "dsp/WaveShape.h"
#include "graph/Dimensions.h"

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
    return paramFirstWavePoint + wavePointOffset (wave, slot);
}

// The named parameters come in registration order before the wave points, which fill the
// index space to its end: the processor registers exactly paramCount parameters, and the
// chunks store every one of them.
static_assert (paramLoopLength < paramUsedWave && paramUsedWave < paramSpeedType &&
               paramSpeedType < paramMidiIn && paramMidiIn < paramMidiInChannel &&
               paramMidiInChannel < paramMidiInOctave && paramMidiInOctave < paramMidiInNote &&
               paramMidiInNote < paramOscilloscopeZoom && paramOscilloscopeZoom < paramMix &&
               paramMix < paramFirstWavePoint);
static_assert (paramFirstWavePoint + wavePointParameterCount == paramCount);
static_assert (wavePointIndex (0, 0) == paramFirstWavePoint);
static_assert (wavePointIndex (waveCount - 1, wavePointSlots - 1) + 2 == paramCount - 1);

} // namespace qn
