// One wave's point ports by slot: the X, Y and Type parameter ports of its 40 slots.
#pragma once

#include "dsp/WaveShape.h"
#include "graph/Port.h"

struct WavePointPorts
{
    qn::PortBase<1, 1>* x[wavePointSlots] = {};
    qn::PortBase<1, 1>* y[wavePointSlots] = {};
    qn::PortBase<1, 1>* type[wavePointSlots] = {};
};
