// The time base and lookup tables that every node of a processing tree shares.
#pragma once

#include <cstdint>

#include <juce_audio_basics/juce_audio_basics.h>

namespace qn
{

class AudioMath
{
public:
    static constexpr int numLevels = 12;
    static constexpr int exp2MantissaSize = 65536;

    AudioMath();
    AudioMath (const AudioMath&) = delete;
    AudioMath& operator= (const AudioMath&) = delete;
    virtual ~AudioMath() = default;

    // Sets the rate and the constants derived from it; a rate that is not a finite positive
    // number is ignored. The tables stay as they are.
    void setSampleRate (double rate) noexcept;

    // Takes the tempo from the host (120 when there is none, or when it is not a finite
    // positive number) and, only while the host plays, its quarter-note and time positions.
    void readPlayHead (juce::AudioPlayHead* playHead) noexcept;

    // Moves the position on by n samples (back when n is negative) at the current tempo.
    void advance (int n) noexcept;

    double getBpm() const noexcept { return bpm; }
    double getPpqPosition() const noexcept { return ppqPosition; }
    double getSeconds() const noexcept { return seconds; }

    // Mantissa bits of 2^x for x = (2i + 1) / 131072. The table is the same for every
    // processor, so one copy serves the whole process.
    const std::int32_t (&exp2Mantissa)[exp2MantissaSize];
    float pow2Fine[512];
    float pow2Finer[512];
    float sampleRateFloat;
    double sampleRate;
    std::int32_t pow2[numLevels];
    float noteHz[128];
    // 50 pi / sample rate.
    double smoothingBase;
    // 8192 / sample rate.
    double tableRate;
    std::int32_t levelSize[numLevels];
    std::int32_t levelSize32[numLevels];
    std::int32_t levelOffset[numLevels];
    std::int32_t levelOffset32[numLevels];
    // 8192 / (2^L x 44100), whatever the sample rate.
    double levelScale[numLevels];
    double bpm;
    double ppqPosition;
    double seconds;
};

} // namespace qn
