/*
 * Filters a port's control value through three cascaded one-pole low-passes, sample by sample or
 * as a ramp towards a constant. process first seeds the stages if a reset was requested, then
 * refreshes the coefficient before stepping; the stage values carry over from one span to the
 * next.
 */
#include "dsp/ParameterSmoother.h"

#include <algorithm>
#include <cmath>

namespace qn
{

namespace
{
constexpr double ln2 = 0.693147180559945309417232121458176568;
constexpr double speedScale = 8.5 * ln2;
// Keeps the first stage off denormals.
constexpr double antiDenormal = (double) 1e-14f;
} // namespace

ParameterSmoother::ParameterSmoother (AudioNode* parentNode, BlockPort* smoothedPort,
                                      float smoothingSpeed)
    : AudioNode (parentNode)
    , speed (smoothingSpeed)
    , port (smoothedPort)
{
}

void ParameterSmoother::computeCoefficient() noexcept
{
    // The inner exponential is 1 at speed 0 and 2^8.5, about 362, at speed 1; with a positive
    // smoothingBase a higher speed gives a smaller a and a quicker response.
    a = std::exp (-2.0 * math->smoothingBase * std::exp ((double) speed * speedScale));
    oneMinusA = 1.0 - a;
}

float ParameterSmoother::step (double input) noexcept
{
    stage1 = input * oneMinusA + a * stage1 + antiDenormal;
    stage2 = stage1 * oneMinusA + a * stage2;
    stage3 = stage2 * oneMinusA + a * stage3;
    return (float) stage3;
}

void ParameterSmoother::process (int count) noexcept
{
    float* samples = port->channel[0];
    count = std::clamp (count, 0, spanLength);

    if (state == stateResetRequested)
    {
        stage1 = stage2 = stage3 = samples[0];
        state = stateRunning;
    }

    if (port->perSample)
    {
        computeCoefficient();
        for (int n = 0; n < count; ++n)
            samples[n] = step (samples[n]);
        return;
    }

    // Copied first, because the loop below overwrites sample 0 with the ramp.
    const double constant = samples[0];
    if (std::abs (constant - stage3) <= runThreshold)
        return;

    computeCoefficient();
    port->perSample = true;
    for (int n = 0; n < count; ++n)
        samples[n] = step (constant);
}

} // namespace qn
