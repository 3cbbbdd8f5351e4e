#include "dsp/GaincarverModulation.h"

#include <algorithm>

namespace qn
{

GaincarverModulation::GaincarverModulation (AudioNode* parent, StereoPort* in, BlockPort* shapePort,
                                            BlockPort* depthPort, StereoPort* out)
    : AudioNode (parent)
    , input (in)
    , shape (shapePort)
    , depth (depthPort)
    , output (out)
{
}

GaincarverModulation::~GaincarverModulation() = default;

void GaincarverModulation::process (int count)
{
    process (count, input->channel[0], input->channel[1], output->channel[0], output->channel[1]);
}

namespace
{

// out = in x gain, one channel; in place when out is in.
void applyGain (const float* gain, const float* in, float* out, int count)
{
    if (out == in)
    {
        for (int n = 0; n < count; ++n)
            out[n] = out[n] * gain[n];
        return;
    }
    for (int n = 0; n < count; ++n)
        out[n] = in[n] * gain[n];
}

} // namespace

void GaincarverModulation::process (int count, const float* inLeft, const float* inRight,
                                    float* outLeft, float* outRight)
{
    float* s = shape->channel[0];
    if (!shape->perSample)
    {
        std::fill (s, s + count, s[0]);
        shape->perSample = true;
    }

    const float* d = depth->channel[0];
    float gain[512];
    if (depth->perSample)
    {
        for (int n = 0; n < count; ++n)
            gain[n] = 1.0f + (0.5f * s[n] - 0.5f) * d[n];
    }
    else
    {
        const float h = 0.5f * d[0];
        const float k = 1.0f - h;
        for (int n = 0; n < count; ++n)
            gain[n] = s[n] * h + k;
    }

    // A mono input feeds both channels from the left one: the right channel goes first then,
    // before the left output overwrites it.
    if (outLeft == inRight)
    {
        applyGain (gain, inRight, outRight, count);
        applyGain (gain, inLeft, outLeft, count);
    }
    else
    {
        applyGain (gain, inLeft, outLeft, count);
        applyGain (gain, inRight, outRight, count);
    }
}

} // namespace qn
