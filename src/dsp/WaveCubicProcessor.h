// The wave add-on with cubic renderers, whose tables the oscillator's interpolating modes read.
#pragma once

#include "dsp/WaveProcessor.h"

namespace qn
{

class WaveCubicProcessor : public WaveProcessor
{
public:
    explicit WaveCubicProcessor (AudioProcessorBase& processor);

    void createCubicWaves (int first, int count, bool cyclic) override;
};

} // namespace qn
