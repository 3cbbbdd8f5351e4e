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

void GaincarverModulation::process (int count) noexcept
{
    float* s = shape->channel[0];
    if (!shape->perSample)
    {
        std::fill (s, s + count, s[0]);
        shape->perSample = true;
    }

    const float* inLeft = input->channel[0];
    const float* inRight = input->channel[1];
    float* outLeft = output->channel[0];
    float* outRight = output->channel[1];
    const float* d = depth->channel[0];

    if (depth->perSample)
    {
        for (int n = 0; n < count; ++n)
        {
            const float gain = 1.0f + (0.5f * s[n] - 0.5f) * d[n];
            outLeft[n] = inLeft[n] * gain;
            outRight[n] = inRight[n] * gain;
        }
    }
    else
    {
        const float h = 0.5f * d[0];
        const float k = 1.0f - h;
        for (int n = 0; n < count; ++n)
        {
            const float gain = s[n] * h + k;
            outLeft[n] = inLeft[n] * gain;
            outRight[n] = inRight[n] * gain;
        }
    }
}

} // namespace qn
