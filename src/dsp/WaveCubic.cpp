#include "dsp/WaveCubic.h"

namespace qn
{

WaveCubic::WaveCubic (AudioNode* parent, bool isCyclic, WaveRecord* waveRecord, ValuePort* endLevel)
    : Wave (parent, isCyclic, waveRecord, endLevel)
{
    record->cubicTable.perSample = true;
}

void WaveCubic::renderTables()
{
    renderMipChain();
    renderCubicTable();
}

void WaveCubic::renderCubicTable() noexcept
{
    WaveArithmetic::renderCubicTable (record->mipChain.data, record->cubicTable.data);
}

void WaveCubic::evaluateSegment (float* destination, double a, double b, double c,
                                 double d) noexcept
{
    WaveArithmetic::evaluateSegment (destination, a, b, c, d);
}

} // namespace qn
