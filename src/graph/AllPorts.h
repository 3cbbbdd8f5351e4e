// The arena of all ports of one processor, allocated in one piece by the root node.
#pragma once

#include "graph/Port.h"

namespace qn
{

// One wave's ports: its 40 point slots, its curve and its mip chain.
class WaveRecord
{
public:
    // A point slot: position in 8192 steps, continuous level, and point type in 4 steps.
    class Point
    {
    public:
        Port<1, 1, 8192> x;
        Port<1, 1, 0> y;
        Port<1, 1, 4> type;
    };

    Point points[wavePointSlots];
    // The curve at four samples per table value.
    Port<1, 32768, 0> curve;
    // The 8192-value table followed by its 11 halved copies, 8192 down to 4 values.
    Port<1, 16380, 0> mipChain;
};

// Every member keeps its address for the life of the processor, so nodes and the parameter
// table may hold plain pointers into it. Nothing is allocated after construction.
class AllPorts
{
public:
    AllPorts() = default;
    AllPorts (const AllPorts&) = delete;
    AllPorts& operator= (const AllPorts&) = delete;
    virtual ~AllPorts() = default;

    Port<2, spanLength, 0> audioIn;
    Port<2, spanLength, 0> audioOut;
    Port<1, 1, 0> spare;
    WaveRecord waves[waveCount];
    // 32 values per value of the mip chain, level by level, of the one wave the oscillator
    // reads: only that wave's values are ever read, so only they are kept.
    Port<1, 524160, 0> cubicTable;
    Port<1, 1, 5> interpolation;
    Port<1, 1, loopLengthCount> loopLength;
    Port<1, 1, 18> syncDivision;
    Port<1, 1, 0> freeRate;
    Port<1, 1, 3> speedType;
    Port<1, 1, 7> oscMode;
    Port<1, spanLength, 0> oscOutput;
    Port<1, 1, 0> scopeZoom;
    PortUnit mix;
};

} // namespace qn
