#include "dsp/WaveCubicProcessor.h"

namespace qn
{

WaveCubicProcessor::WaveCubicProcessor (AudioProcessorBase& owner)
    : WaveProcessor (owner)
{
}

void WaveCubicProcessor::createCubicWaves (int first, int count, bool cyclic)
{
    createRenderers (first, count, cyclic, true);
}

} // namespace qn
