/*
 * Turns point slots into a sampled curve, then a mip chain, then a published copy of its first
 * level. update drives this as a small state machine: one call builds the curve, the next renders
 * the tables and tries to publish. Points marked dirty in between wait until the stage is idle
 * again, so a rendering in progress keeps its own control points.
 */
#include "dsp/Wave.h"

#include "messaging/EventIds.h"

#include <algorithm>

namespace qn
{

Wave::Wave (AudioNode* parent, bool isCyclic, WaveRecord* waveRecord, ValuePort* endLevel)
    : AudioNode (parent)
    , record (waveRecord)
    , endLevelPort (endLevel)
    , cyclic (isCyclic)
{
    record->curve.perSample = true;
    record->mipChain.perSample = true;
}

Wave::~Wave() = default;

void Wave::renderTables()
{
    renderMipChain();
}

void Wave::clearTable()
{
    std::fill (table, table + waveTableSize, 0.0f);
}

void Wave::update() noexcept
{
    switch (stage)
    {
        case stageIdle:
            if (!dirty)
                return;
            dirty = false;
            buildControlPoints();
            if (pointCount != 0)
                sampleSpline();
            stage = stageCurveReady;
            return;

        case stageCurveReady:
            // The oscillator reads these tables whatever the editor does, so they are
            // rendered now even when the copy for the editor has to wait.
            if (pointCount != 0)
                renderTables();
            // Set before publishing, since publishTable moves the stage on to idle when it
            // succeeds; the other order would leave a finished copy marked as pending.
            stage = stagePublishPending;
            publishTable();
            return;

        default:
            publishTable();
            return;
    }
}

void Wave::renderNow() noexcept
{
    // Each update advances one stage: a pending copy, then a new curve, then its tables.
    for (int pass = 0; pass < 3 && (dirty || stage != stageIdle); ++pass)
        update();
}

void Wave::publishTable() noexcept
{
    // Never waits for a reader: if the lock is taken, the stage stays at publish pending and the
    // next update tries again.
    if (tableLock != nullptr && !tableLock->tryEnter())
        return;

    if (pointCount == 0)
        clearTable();
    else
        std::copy (record->mipChain.data, record->mipChain.data + waveTableSize, table);

    if (tableLock != nullptr)
        tableLock->exit();

    stage = stageIdle;
    postAction (evWaveRendered);
}

void Wave::buildControlPoints() noexcept
{
    pointCount = 0;
    for (auto& slot : record->points)
    {
        const int copies = slot.type.getStep();
        if (copies == 0)
            continue;

        // Both forms land on the curve's grid of 32768: cyclic step 4096 and non-cyclic value 0.5
        // each give 16384.
        const int32_t position =
            cyclic ? 4 * slot.x.getStep() : (int32_t) (slot.x.getValue() * 32768.0f);
        const float level = 2.0f * slot.y.getValue() - 1.0f;
        pointCount = WaveArithmetic::insertControlPoint (pointX, pointY, pointCount, position,
                                                         level, copies);
    }

    // Three equal entries at the end of the grid pull the cubic B-spline exactly onto the end
    // level. They are appended without a search, so the list stays sorted only while no slot lies
    // beyond 32768.
    if (endLevelPort != nullptr)
    {
        const float level = 2.0f * endLevelPort->getValue() - 1.0f;
        for (int k = 0; k < 3; ++k)
        {
            pointX[pointCount] = WaveArithmetic::curveSize;
            pointY[pointCount] = level;
            ++pointCount;
        }
    }

    pointCount = WaveArithmetic::shapeControlPoints (pointX, pointY, pointCount, cyclic);

    record->curve.perSample = pointCount != 0;
    if (pointCount == 0)
        record->curve.data[0] = 0.0f;
}

void Wave::sampleSpline() noexcept
{
    WaveArithmetic::sampleSpline (pointX, pointY, pointCount, record->curve.data);
}

void Wave::renderMipChain() noexcept
{
    WaveArithmetic::renderMipChain (record->curve.data, record->mipChain.data);
}

} // namespace qn
