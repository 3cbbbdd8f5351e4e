/*
 * Fills a cubic table owned elsewhere from this wave's mip chain, after the chain is rendered and,
 * unless a new curve's tables are due, at handover.
 */
#include "dsp/WaveCubic.h"

namespace qn
{

WaveCubic::WaveCubic (AudioNode* parent, bool isCyclic, WaveRecord* waveRecord, ValuePort* endLevel)
    : Wave (parent, isCyclic, waveRecord, endLevel)
{
}

void WaveCubic::setCubicTable (CubicTablePort* table)
{
    cubicTable = table;
    if (cubicTable == nullptr)
        return;
    cubicTable->perSample = true;
    if (!rendersTablesNext())
        renderCubicTable();
}

void WaveCubic::renderTables()
{
    // The cubic values are expanded from the record's mip chain, so the reverse order would leave
    // them one rendering behind.
    renderMipChain();
    renderCubicTable();
}

void WaveCubic::renderCubicTable() noexcept
{
    if (cubicTable != nullptr)
        WaveArithmetic::renderCubicTable (record->mipChain.data, cubicTable->data);
}

void WaveCubic::evaluateSegment (float* destination, double a, double b, double c,
                                 double d) noexcept
{
    WaveArithmetic::evaluateSegment (destination, a, b, c, d);
}

} // namespace qn
