// A wave renderer that also expands its mip chain into the cubic table that the oscillator's
// interpolating modes read, while its wave is the one in use.
#pragma once

#include "dsp/Wave.h"

namespace qn
{

class WaveCubic : public Wave
{
public:
    using CubicTablePort = PortBase<1, WaveArithmetic::cubicTableSize>;

    WaveCubic (AudioNode* parent, bool cyclic, WaveRecord* record, ValuePort* endLevelPort);

    // Gives this renderer the cubic table to keep equal to its mip chain (null takes it
    // away); the table is filled from the current mip chain at once, unless the next update
    // renders the tables of a new curve, which comes before anything reads them. The cubic
    // values of a wave depend on its mip chain alone, so a table handed from wave to wave
    // holds exactly what a table of its own would.
    void setCubicTable (CubicTablePort* table);

    // The mip chain, then the cubic table when this renderer holds it.
    void renderTables() override;
    void renderCubicTable() noexcept;

    // The 32 values of one Catmull-Rom segment, d + e (c + e (b + a e)) for e = k / 32.
    static void evaluateSegment (float* destination, double a, double b, double c,
                                 double d) noexcept;

private:
    CubicTablePort* cubicTable = nullptr;
};

} // namespace qn
