// A wave renderer that also expands its mip chain into the cubic table that the oscillator's
// interpolating modes read, while its wave is the one in use.
#pragma once

#include "dsp/Wave.h"

class WaveCubic : public Wave
{
public:
    using CubicTablePort = qn::PortBase<1, WaveArithmetic::cubicTableSize>;

    WaveCubic (qn::AudioNode* parent, bool cyclic, qn::WaveRecord* record,
               qn::PortBase<1, 1>* endLevelPort);

    // Gives this renderer the cubic table to keep equal to its mip chain (null takes it
    // away); the table is filled from the current mip chain at once. The cubic values of a
    // wave depend on its mip chain alone, so a table handed from wave to wave holds exactly
    // what a table of its own would.
    void setCubicTable (CubicTablePort* table);

    // The mip chain, then the cubic table when this renderer holds it.
    void renderTables() override;
    void renderCubicTable();

    // The 32 values of one Catmull-Rom segment, d + e (c + e (b + a e)) for e = k / 32.
    static void evaluateSegment (float* destination, double a, double b, double c, double d);

private:
    CubicTablePort* cubicTable = nullptr;
};
