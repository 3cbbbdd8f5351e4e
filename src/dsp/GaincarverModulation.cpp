/*
 * Multiplies a stereo span by a gain per sample worked out from the shape and depth ports. The
 * port overload hands its channels to the pointer overload, which readies the shape port, picks
 * the gain formula by whether depth varies within the span, and passes it to applyGain. Both ports
 * must be filled before process runs.
 */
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
    process (count, input->channel[0], input->channel[1], output->channel[0], output->channel[1]);
}

namespace
{

// Both channels times the gain of each sample; a span that the host's buffer holds is shaped
// in place, which the compiler vectorises only when it sees one pointer per channel.
template <typename Gain>
void applyGain (int count, const float* inLeft, const float* inRight, float* outLeft,
                float* outRight, Gain gainAt)
{
    if (outLeft == inLeft && outRight == inRight)
    {
        for (int n = 0; n < count; ++n)
        {
            const float gain = gainAt (n);
            outLeft[n] = outLeft[n] * gain;
            outRight[n] = outRight[n] * gain;
        }
        return;
    }
    for (int n = 0; n < count; ++n)
    {
        const float gain = gainAt (n);
        // Both products are taken before either write, because outLeft may be inRight: writing
        // left first would feed an already shaped sample to the right.
        const float left = inLeft[n] * gain;
        const float right = inRight[n] * gain;
        outLeft[n] = left;
        outRight[n] = right;
    }
}

} // namespace

void GaincarverModulation::process (int count, const float* inLeft, const float* inRight,
                                    float* outLeft, float* outRight) noexcept
{
    float* s = shape->channel[0];
    if (!shape->perSample)
    {
        // This writes into the shape port itself, so its flag has to change along with the
        // samples.
        std::fill (s, s + count, s[0]);
        shape->perSample = true;
    }

    const float* d = depth->channel[0];
    if (depth->perSample)
    {
        applyGain (count, inLeft, inRight, outLeft, outRight,
                   [s, d] (int n) { return 1.0f + (0.5f * s[n] - 0.5f) * d[n]; });
    }
    else
    {
        // One depth for the span folds the formula to shape x h + k: depth 0.5 gives h 0.25 and k
        // 0.75, so shape -1 gives 0.5.
        const float h = 0.5f * d[0];
        const float k = 1.0f - h;
        applyGain (count, inLeft, inRight, outLeft, outRight,
                   [s, h, k] (int n) { return s[n] * h + k; });
    }
}

} // namespace qn
