// The arithmetic of dragging one point: where the pointer may go, and the X step and level
// that a drag step gives the point, with the neighbour stop, the hop and the grid snaps.
#pragma once

#include "dsp/WaveShape.h"
#include "ui/waveedit/WaveCommands.h"

namespace qn
{

class WavePointDrag
{
public:
    // How far the pointer may travel past the time edges.
    static constexpr int overshoot = 50;
    // Drag events swallowed after a point hopped over a neighbour.
    static constexpr int skipAfterHop = 8;

    // The grid settings of the view; triplets and the value grid already account for a
    // simple grid.
    struct Grid
    {
        bool snapToGrid = false;
        bool triplets = false;
        bool valueGrid = false;
    };

    struct TimeStep
    {
        int x = 0;
        bool send = false; // the parameter is to be set
        int skip = 0;      // drag events to swallow from now on
    };

    struct LevelStep
    {
        float level = 0.0f;
        bool send = false;
    };

    static int confineTime (int t) noexcept;
    static int confineValue (int v) noexcept;

    // Freely moved (Shift equal to the snap setting), a point stops one step before its
    // neighbours unless the pointer is more than 50 pixels past one, when it hops beyond it;
    // otherwise it lands on the grid.
    static TimeStep timeStep (const WaveShape& shape, int slot, WaveSlotLocks locks, int t,
                              int lastT, bool shift, Grid grid) noexcept;
    // The level under v, on the 24ths of the value grid unless Shift is held, or on the
    // twentieths when Shift differs from the snap setting.
    static LevelStep levelStep (const WaveShape& shape, int slot, int v, int lastV, bool shift,
                                Grid grid) noexcept;
};

} // namespace qn
