// The wave add-on with cubic renderers, whose tables the oscillator's interpolating modes read.
#pragma once

#include "dsp/WaveProcessor.h"

namespace qn
{

class WaveCubic;

// One cubic table serves the wave in use: its renderer keeps it equal to its mip chain, and
// selecting another wave fills it from that wave's mip chain.
class WaveCubicProcessor : public WaveProcessor
{
public:
    explicit WaveCubicProcessor (AudioProcessorBase& processor);

    // Creates the renderers; the arena's cubic table goes to wave `first` until a wave is
    // selected.
    void createCubicWaves (int first, int count, bool cyclic) override;

    // Makes wave n the wave in use (catching up its curve and tables), hands the arena's cubic
    // table to its renderer and fills it from its mip chain (about a sixth of a millisecond),
    // unless it holds it already. Runs where parameters are applied, under the processor's
    // callback lock, so never during a render. [callback lock held]
    void selectCubicWave (int n);
    int getCubicWave() const { return cubicWave; }

private:
    WaveCubic* cubicHolder = nullptr;
    int cubicWave = -1;
};

} // namespace qn
