/*
 * Holds lookup tables for powers of two, note frequencies and mip level layout, together with the
 * sample rate, tempo and song position. The constructor fills the tables and sets defaults, so the
 * object is usable before setSampleRate() is called. readPlayHead() takes tempo and position from
 * the host, and advance() moves the position on by a number of samples.
 */
#include "graph/AudioMath.h"

#include <cmath>

namespace qn
{

namespace
{
constexpr double defaultSampleRate = 44100.0;
constexpr double defaultBpm = 120.0;

// Rejects NaN, infinity, zero and negative values; the sample rate is used as a divisor.
bool isUsable (double v)
{
    return std::isfinite (v) && v > 0.0;
}

struct Exp2MantissaTable
{
    Exp2MantissaTable()
    {
        // Starts half a step in, so each entry is taken at the middle of its interval. The first
        // is 2^(1/131072), whose fraction scaled by 2^23 gives 44.
        float x = 1.0f / 131072.0f;
        for (auto& mantissa : values)
        {
            const float p = (float) std::exp2 ((double) x);
            const float v = (p - 1.0f) * 8388608.0f;
            // The cap keeps the value within 23 bits should the power round up to 2.
            mantissa = v < 8388608.0f ? (std::int32_t) v : 8388607;
            x += 1.0f / 65536.0f;
        }
    }

    std::int32_t values[AudioMath::exp2MantissaSize];
};

const Exp2MantissaTable& exp2MantissaTable()
{
    static const Exp2MantissaTable table;
    return table;
}
} // namespace

AudioMath::AudioMath()
    : exp2Mantissa (exp2MantissaTable().values)
{
    float a = 0.0f;
    for (auto& entry : pow2Fine)
    {
        entry = (float) std::exp2 ((double) a);
        a += 1.0f / 512.0f;
    }
    // Also half a step in; 512 of these steps make one step of pow2Fine.
    a = 1.0f / 524288.0f;
    for (auto& entry : pow2Finer)
    {
        entry = (float) std::exp2 ((double) a);
        a += 1.0f / 262144.0f;
    }

    pow2[0] = 1;
    for (int i = 1; i < numLevels; ++i)
        pow2[i] = pow2[i - 1] * 2;

    const long double semitone = std::pow (2.0L, 1.0L / 12.0L);
    // About 8.18 Hz, MIDI note 0; 69 semitones up gives 440 Hz. The product runs in long double so
    // that rounding does not build up.
    long double hz = (long double) (6.875 * std::pow (2.0, 0.25));
    for (auto& entry : noteHz)
    {
        entry = (float) hz;
        hz *= semitone;
    }

    // Levels lie end to end: level 2 has 2048 values and starts at 8192 + 4096 = 12288.
    std::int32_t offset = 0;
    for (int level = 0; level < numLevels; ++level)
    {
        const std::int32_t size = 8192 / pow2[level];
        levelSize[level] = size;
        levelSize32[level] = size * 32;
        levelOffset[level] = offset;
        levelOffset32[level] = offset * 32;
        levelScale[level] = 8192.0 / (pow2[level] * defaultSampleRate);
        offset += size;
    }

    sampleRateFloat = (float) defaultSampleRate;
    sampleRate = defaultSampleRate;
    smoothingBase = 50.0 * juce::MathConstants<double>::pi / defaultSampleRate;
    tableRate = 8192.0 / defaultSampleRate;
    bpm = defaultBpm;
    ppqPosition = 0.0;
    seconds = 0.0;
}

// An unusable rate leaves the previous one, and all values derived from it, in place.
void AudioMath::setSampleRate (double rate) noexcept
{
    if (!isUsable (rate))
        return;
    sampleRateFloat = (float) rate;
    sampleRate = rate;
    smoothingBase = 50.0 * juce::MathConstants<double>::pi / rate;
    tableRate = 8192.0 / rate;
}

void AudioMath::readPlayHead (juce::AudioPlayHead* playHead) noexcept
{
    juce::Optional<juce::AudioPlayHead::PositionInfo> position;
    if (playHead != nullptr)
        position = playHead->getPosition();

    if (!position.hasValue())
    {
        bpm = defaultBpm;
        return;
    }

    const double hostBpm = position->getBpm().orFallback (defaultBpm);
    bpm = isUsable (hostBpm) ? hostBpm : defaultBpm;

    // While the host is stopped, the position is not overwritten and keeps what advance() has
    // counted.
    if (position->getIsPlaying())
    {
        // A position the host leaves out, or one that is not finite, counts as 0.
        const double ppq = position->getPpqPosition().orFallback (0.0);
        const double time = position->getTimeInSeconds().orFallback (0.0);
        ppqPosition = std::isfinite (ppq) ? ppq : 0.0;
        seconds = std::isfinite (time) ? time : 0.0;
    }
}

void AudioMath::advance (int n) noexcept
{
    // At 120 bpm and 48000 samples per second, 24000 samples add one quarter note and 0.5 seconds.
    ppqPosition += n * bpm / (sampleRate * 60.0);
    seconds += n / sampleRate;
}

} // namespace qn
