/*
 * Moves the one cubic table between renderers, so that a single wave at a time writes to it.
 */
#include "dsp/WaveCubicProcessor.h"

#include "dsp/WaveCubic.h"

#include <algorithm>

namespace qn
{

WaveCubicProcessor::WaveCubicProcessor (AudioProcessorBase& owner)
    : WaveProcessor (owner)
{
}

void WaveCubicProcessor::createCubicWaves (int first, int count, bool cyclic)
{
    createRenderers (first, count, cyclic, true);
    if (cubicHolder == nullptr)
        selectCubicWave (std::max (first, 0));
}

void WaveCubicProcessor::selectCubicWave (int n)
{
    // A null or non-cubic wave leaves the current selection untouched.
    auto* wave = dynamic_cast<WaveCubic*> (getWave (n));
    if (wave == nullptr || wave == cubicHolder)
        return;

    // Must precede the handover, which expands the mip chain that this call brings up to date.
    setWaveInUse (n);
    if (cubicHolder != nullptr)
        cubicHolder->setCubicTable (nullptr);
    cubicHolder = wave;
    cubicWave = n;
    wave->setCubicTable (&ports->cubicTable);
}

} // namespace qn
