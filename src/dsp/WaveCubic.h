// A wave renderer that also expands its mip chain into the cubic table that the oscillator's
// interpolating modes read.
#pragma once

#include "dsp/Wave.h"

namespace qn
{

class WaveCubic : public Wave
{
public:
    WaveCubic (AudioNode* parent, bool cyclic, WaveRecord* record, ValuePort* endLevelPort);

    // The mip chain, then the cubic table.
    void renderTables() override;
    void renderCubicTable() noexcept;

    // The 32 values of one Catmull-Rom segment, d + e (c + e (b + a e)) for e = k / 32.
    static void evaluateSegment (float* destination, double a, double b, double c,
                                 double d) noexcept;
};

} // namespace qn
