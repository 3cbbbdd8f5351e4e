// Turns a jumping control value into a smooth per-sample ramp through three one-pole low-passes.
#pragma once

#include "graph/AudioNode.h"

namespace qn
{

// Works in place on a block port whose sample 0 holds the control value. While the
// output is within 2^-14 of a constant control value the port stays constant and costs one
// comparison; otherwise it is filled with the filtered ramp.
class ParameterSmoother : public AudioNode
{
public:
    ParameterSmoother (AudioNode* parentNode, BlockPort* smoothedPort, float smoothingSpeed);

    // The next process restarts the three stages from the port's sample 0.
    void reset() noexcept { state = stateResetRequested; }

    // Smooths the first count samples of the port in place.
    void process (int count) noexcept;

    // Log-frequency setting: each stage cuts off at 50 x 2^(8.5 x speed) Hz.
    float speed;
    const double runThreshold = 1.0 / 16384.0;

private:
    enum State
    {
        stateNew = 0,
        stateResetRequested = 1,
        stateRunning = 2
    };

    void computeCoefficient() noexcept;
    float step (double input) noexcept;

    BlockPort* const port;
    int state = stateNew;
    double stage1 = 0.0;
    double stage2 = 0.0;
    double stage3 = 0.0;
    double a = 0.0;
    double oneMinusA = 0.0;
};

} // namespace qn
