// The oscillator: reads the selected wave's tables at the phase that OscSync keeps.
#pragma once

#include "dsp/OscSync.h"

namespace qn
{

class WaveRecord;

// Renders one value per sample into its output port: mip level chosen from the rate, five
// interpolation modes, and in the one-shot modes a stop at the end of the cycle followed by
// a 0.2 s ramp to a hold level.
class Osc : public OscSync
{
public:
    // The curve and mip chain start on wave 0's record of the arena; the cubic table is the
    // arena's one, which the wave add-on keeps filled for the wave in use.
    Osc (AudioNode* parent, ValuePort* interpolation, ValuePort* velocityPitch, ValuePort* keyTrack,
         BlockPort* output, ValuePort* division, ValuePort* freeRate, ValuePort* mode,
         ValuePort* altMode, ValuePort* pitchOffset, ValuePort* fineTune);
    ~Osc() override;

    // Reads the curve and mip chain of this record.
    void setWave (WaveRecord* record) noexcept;
    void setHoldLevel (float level) noexcept;

    // Restarts the cycle at the given phase and clears a finished one-shot.
    void noteOn (int newNote, int velocity, float newPhase) noexcept;

    // Renders count samples (0..512) into the output port.
    void render (int count) noexcept;

    // The interpolation mode for a span: modes 3 and 4 fall back to 1 and 2 at low rates.
    int pickInterpolation (int level, double rate) const noexcept;
    // Mip level read at the given rate: 0 up to one table value per sample at 44100 Hz.
    static int mipLevel (double rate) noexcept;
    // Where a finished one-shot rests without a hold level: the curve's end, snapped.
    float curveEndLevel() const noexcept;

    float getHoldLevel() const noexcept { return useHoldLevel ? holdLevel : curveEndLevel(); }
    int getRampRemaining() const { return rampRemaining; }

    static constexpr double lowestMipRate = 5.38330078125; // 44100 / 8192
    static constexpr double oneShotEnd = 0.984375;         // 63/64 of the cycle

private:
    void prepareRender() noexcept;
    void renderLoop (int count, bool oneShot) noexcept;
    template <typename Fill>
    void runSpan (int count, double increment, bool oneShot, Fill fill) noexcept;
    void finishOneShot (int count) noexcept;

    PortBase<1, 32768>* curvePort = nullptr;
    PortBase<1, 16380>* mipPort = nullptr;
    ValuePort* const interpolationPort;
    ValuePort* const velocityPitchPort;
    ValuePort* const keyTrackPort;
    BlockPort* const output;
    PortBase<1, 524160>* const cubicPort;
    float* writePos = nullptr;
    float rampValue = 0.0f;
    float rampStep = 0.0f;
    int rampRemaining = 0;
    bool oneShotLoop = false;
    const float* mipData = nullptr;
    const float* cubicData = nullptr;
    bool useHoldLevel = false;
    float holdLevel = 0.0f;
};

} // namespace qn
