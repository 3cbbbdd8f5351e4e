// One wave's point ports by slot: the X, Y and Type parameter ports of its 40 slots.
#pragma once

#include "dsp/WaveShape.h"
#include "graph/Port.h"

namespace qn
{

struct WavePointPorts
{
    ValuePort* x[wavePointSlots] = {};
    ValuePort* y[wavePointSlots] = {};
    ValuePort* type[wavePointSlots] = {};
};

} // namespace qn
