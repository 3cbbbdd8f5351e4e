#include "dsp/WaveCubic.h"

WaveCubic::WaveCubic (qn::AudioNode* parent, bool isCyclic, qn::WaveRecord* waveRecord,
                      qn::PortBase<1, 1>* endLevel)
    : Wave (parent, isCyclic, waveRecord, endLevel)
{
}

void WaveCubic::setCubicTable (CubicTablePort* table)
{
    cubicTable = table;
    if (cubicTable == nullptr)
        return;
    cubicTable->perSample = true;
    renderCubicTable();
}

void WaveCubic::renderTables()
{
    renderMipChain();
    renderCubicTable();
}

void WaveCubic::renderCubicTable()
{
    if (cubicTable != nullptr)
        WaveArithmetic::renderCubicTable (record->mipChain.data, cubicTable->data);
}

void WaveCubic::evaluateSegment (float* destination, double a, double b, double c, double d)
{
    WaveArithmetic::evaluateSegment (destination, a, b, c, d);
}
