#include "dsp/WaveCubic.h"

WaveCubic::WaveCubic (qn::AudioNode* parent, bool isCyclic, qn::WaveRecord* waveRecord,
                      qn::PortBase<1, 1>* endLevel)
    : Wave (parent, isCyclic, waveRecord, endLevel)
{
    record->cubicTable.perSample = true;
}

void WaveCubic::renderTables()
{
    renderMipChain();
    renderCubicTable();
}

void WaveCubic::renderCubicTable()
{
    WaveArithmetic::renderCubicTable (record->mipChain.data, record->cubicTable.data);
}

void WaveCubic::evaluateSegment (float* destination, double a, double b, double c, double d)
{
    WaveArithmetic::evaluateSegment (destination, a, b, c, d);
}
