#include "dsp/Osc.h"

#include "dsp/TableSpanReader.h"
#include "graph/AllPorts.h"
#include "graph/AudioMath.h"

#include <cmath>
#include <cstring>

namespace qn
{

namespace
{

const float inverseLn2 = (float) (1.0 / std::log (2.0));

// Rounds to the nearest integer, ties to even, for |x| below 2^31 (the phases of a span stay
// far inside that).
inline int roundToEven (double x)
{
    constexpr double magic = 6755399441055744.0; // 1.5 x 2^52
    return (int) ((x + magic) - magic);
}

// A span filler from a read of one phase.
template <typename Read>
auto samplewise (Read read)
{
    return [read] (double start, double increment, int count, float* out)
    {
        for (int n = 0; n < count; ++n)
            out[n] = read (start + n * increment);
    };
}

// 2^x through the mantissa table, as a float bit pattern.
float fastExp2 (const AudioMath& math, float x)
{
    const auto n = (int32_t) ((x + 127.0f) * 8388608.0f);
    const auto bits = (uint32_t) (n & ~0x7fffff) | (uint32_t) math.exp2Mantissa[(n >> 7) & 0xffff];
    float result;
    std::memcpy (&result, &bits, sizeof (result));
    return result;
}

} // namespace

Osc::Osc (AudioNode* parent, ValuePort* interpolation, ValuePort* velocityPitch,
          ValuePort* keyTrack, BlockPort* out, ValuePort* division, ValuePort* freeRate,
          ValuePort* mode, ValuePort* altMode, ValuePort* pitchOffset, ValuePort* fineTune)
    : OscSync (parent, division, freeRate, mode, altMode, pitchOffset, fineTune)
    , interpolationPort (interpolation)
    , velocityPitchPort (velocityPitch)
    , keyTrackPort (keyTrack)
    , output (out)
    , cubicPort (&ports->cubicTable)
{
    setWave (&ports->waves[0]);
}

Osc::~Osc() = default;

void Osc::setWave (WaveRecord* record) noexcept
{
    curvePort = &record->curve;
    mipPort = &record->mipChain;
}

void Osc::setHoldLevel (float level) noexcept
{
    useHoldLevel = true;
    holdLevel = level;
}

void Osc::noteOn (int newNote, int velocity, float newPhase) noexcept
{
    note = newNote;
    finished = false;
    phase = newPhase;
    if (velocityPitchPort == nullptr)
        return;

    const float v = 2.0f * velocityPitchPort->getValue() - 1.0f;
    const float k = keyTrackPort != nullptr ? 2.0f * keyTrackPort->getValue() - 1.0f : 0.0f;
    if (v == 0.0f && k == 0.0f)
    {
        pitchRatio = 1.0f;
        return;
    }
    const float keyTerm = (4.0f * k) * (float) (newNote - 60) / 12.0f;
    const float velocityTerm = (4.0f * v) * (float) (velocity - 64) / 63.0f;
    pitchRatio = fastExp2 (*math, keyTerm + velocityTerm);
}

int Osc::mipLevel (double rate) noexcept
{
    const auto w = (float) rate;
    if (w < (float) lowestMipRate)
        return 0;
    const float level = std::log (w / (float) lowestMipRate) * inverseLn2;
    return level >= 10.0f ? 10 : (int) level;
}

int Osc::pickInterpolation (int level, double rate) const noexcept
{
    const int mode = interpolationPort->getStep();
    if (rate < lowestMipRate || level == 11)
    {
        if (mode == 3)
            return 1;
        if (mode == 4)
            return 2;
    }
    return mode;
}

float Osc::curveEndLevel() const noexcept
{
    if (!curvePort->perSample)
        return 0.0f;
    const float v = curvePort->data[32764];
    if (std::abs (v) < 0.025f)
        return 0.0f;
    if (v > 0.975f)
        return 1.0f;
    if (v < -0.975f)
        return -1.0f;
    return v;
}

void Osc::render (int count) noexcept
{
    if (finished)
    {
        const int mode = getMode();
        if (mode != oscModeOneShot && mode != oscModeFreeOneShot)
        {
            finished = false;
        }
        else
        {
            output->perSample = true;
            writePos = output->channel[0];
            finishOneShot (count);
            return;
        }
    }

    if (curvePort->perSample)
    {
        renderLoop (count, oneShotLoop);
        output->perSample = true;
    }
    else
    {
        output->perSample = false;
        output->data[0] = 0.0f;
        advance (count);
        rampRemaining = 0;
    }
}

void Osc::prepareRender() noexcept
{
    output->perSample = true;
    writePos = output->channel[0];
    mipData = mipPort->data;
    cubicData = cubicPort->data;
    const int mode = getMode();
    oneShotLoop = useModePort && (mode == oscModeOneShot || mode == oscModeFreeOneShot);
}

void Osc::renderLoop (int count, bool oneShot) noexcept
{
    prepareRender();

    double w = getRate();
    double increment = w / math->sampleRate;
    // A tempo far out of range (or none at all) must not turn into table positions beyond
    // an int: such a span holds the curve where it stands.
    if (!(std::abs (increment) <= 1.0))
    {
        w = 0.0;
        increment = 0.0;
    }
    if (!std::isfinite (phase))
        phase = 0.0;

    const int level = mipLevel (w);
    const int mode = pickInterpolation (level, w);
    phase = reducePhase (phase);

    if (mode == 0)
    {
        const float* table = mipData + math->levelOffset[level];
        const int size = math->levelSize[level];
        const double n = size;
        runSpan (
            count, increment, oneShot,
            samplewise ([table, size, n] (double p) { return table[(int) (p * n) & (size - 1)]; }));
    }
    else if (mode == 1 || mode == 2)
    {
        const float* table = cubicData + math->levelOffset32[level];
        const int size = math->levelSize32[level];
        runSpan (count, increment, oneShot,
                 [table, size] (double start, double inc, int n, float* out)
                 { TableSpanReader::readRounded (table, size, start, inc, n, out); });
    }
    else
    {
        const double s = w * math->levelScale[level];
        float w0 = 0.0f;
        float w1 = 0.0f;
        if (s <= 2.0)
        {
            w0 = (float) std::min (1.0, 2.0 - s);
            w1 = 1.0f - w0;
        }
        else if (s <= 3.0)
        {
            w1 = (float) (3.0 - s);
        }
        const float* lower = cubicData + math->levelOffset32[level];
        const float* upper = cubicData + math->levelOffset32[level + 1];
        const int lowerSize = math->levelSize32[level];
        const int upperSize = math->levelSize32[level + 1];
        runSpan (count, increment, oneShot,
                 samplewise (
                     [=] (double p)
                     {
                         return w0 * lower[roundToEven (p * lowerSize) & (lowerSize - 1)] +
                                w1 * upper[roundToEven (p * upperSize) & (upperSize - 1)];
                     }));
    }
}

// The phase of sample n is taken as phase + n x increment rather than summed sample by sample,
// so that the samples of a span do not wait on each other. Fill writes the values of n samples
// from a start phase and an increment.
template <typename Fill>
void Osc::runSpan (int count, double increment, bool oneShot, Fill fill) noexcept
{
    float* out = writePos;
    const double start = phase;

    // The cycle ends at the first sample after which the phase has reached 63/64. An end that
    // falls exactly on a sample (a 1/4 note at 120 bpm and 48 kHz) counts as reached however
    // the rounding of the span's start went, so the host's block size cannot move it.
    const int end =
        oneShot ? TableSpanReader::firstReaching (start, increment, count, oneShotEnd - 1.0e-9)
                : count;
    if (end == count)
    {
        fill (start, increment, count, out);
        phase = start + count * increment;
        writePos = out + count;
        return;
    }

    fill (start, increment, end + 1, out);
    phase = start + (end + 1) * increment;
    writePos = out + end + 1;
    const float hold = getHoldLevel();
    rampRemaining = (int) (math->sampleRateFloat * 0.2f);
    rampValue = out[end];
    rampStep = (hold - rampValue) / (float) rampRemaining;
    finishOneShot (count - end - 1);
    finished = true;
}

void Osc::finishOneShot (int count) noexcept
{
    if (rampRemaining > 0 && rampRemaining >= count)
    {
        rampRemaining -= count;
        for (int n = 0; n < count; ++n)
        {
            rampValue += rampStep;
            *writePos++ = rampValue;
        }
    }
    else if (rampRemaining > 0)
    {
        const float hold = getHoldLevel();
        for (int n = 0; n < rampRemaining; ++n)
        {
            rampValue += rampStep;
            *writePos++ = rampValue;
        }
        for (int n = rampRemaining; n < count; ++n)
            *writePos++ = hold;
        rampRemaining = 0;
    }
    else
    {
        output->perSample = false;
        output->data[0] = getHoldLevel();
    }
}

} // namespace qn
