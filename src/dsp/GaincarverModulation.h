// The volume shaper: multiplies the stereo input by a gain taken from the curve and the depth.
#pragma once

#include "graph/AudioNode.h"
#include "graph/Port.h"

namespace qn
{

// gain = 1 - depth / 2 + depth x shape / 2: shape -1 at depth d gives 1 - d, shape +1 gives 1.
class GaincarverModulation : public AudioNode
{
public:
    GaincarverModulation (AudioNode* parent, StereoPort* input, BlockPort* shape, BlockPort* depth,
                          StereoPort* output);
    ~GaincarverModulation() override;

    // From the input port into the output port.
    void process (int count) noexcept;
    // The same from and into the given channels: an output may be its own channel's input,
    // and the left output may be the right input too (a mono input); each sample is read
    // before it is written.
    void process (int count, const float* inLeft, const float* inRight, float* outLeft,
                  float* outRight) noexcept;

private:
    StereoPort* const input;
    BlockPort* const shape;
    BlockPort* const depth;
    StereoPort* const output;
};

} // namespace qn
