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
    // A copy that waited while the wave was not in use goes out before the points move on.
    if (inUse && publishBehind && stage == stageIdle)
        publishLatest();

    switch (stage)
    {
        case stageIdle:
            if (!dirty)
                return;
            dirty = false;
            buildControlPoints();
            tablePointsCurrent = false;
            curveBehind = !inUse && pointCount != 0;
            if (inUse && pointCount != 0)
                sampleSpline();
            stage = stageCurveReady;
            return;

        case stageCurveReady:
            if (!inUse)
            {
                deferTables();
                return;
            }
            // The oscillator reads these tables whatever the editor does, so they are
            // rendered now even when the copy for the editor has to wait.
            if (pointCount != 0)
            {
                renderTables();
                mipBehind = false;
            }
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

    // What waited while the wave was not in use, all of it.
    if (mipBehind)
        renderDeferredTables();
    if (curveBehind)
    {
        sampleSpline();
        curveBehind = false;
    }
    publishLatest();
}

void Wave::setInUse (bool used) noexcept
{
    // Only a curve written whole follows from its control points alone.
    const bool defers = !used && cyclic && endLevelPort == nullptr;
    if (!defers && !inUse)
        catchUp();
    inUse = !defers;
}

void Wave::catchUp() noexcept
{
    // A new curve replaces the curve before it is read; a new mip chain, the mip chain and
    // its copy.
    const bool curveNext = stage == stageIdle && dirty;
    const bool tablesNext = stage == stageCurveReady && pointCount != 0;
    if (mipBehind && !tablesNext)
        renderDeferredTables();
    if (curveBehind && !curveNext)
    {
        sampleSpline();
        curveBehind = false;
    }
    if (!tablesNext)
        publishLatest();
}

void Wave::deferTables() noexcept
{
    if (pointCount != 0)
    {
        std::copy (pointX, pointX + pointCount, tablePointX);
        std::copy (pointY, pointY + pointCount, tablePointY);
        tablePointCount = pointCount;
        tablePointsCurrent = true;
        mipBehind = true;
    }
    publishEmpty = pointCount == 0;
    publishBehind = true;
    stage = stageIdle;
}

void Wave::renderDeferredTables() noexcept
{
    if (curveBehind || !tablePointsCurrent)
        WaveArithmetic::sampleSpline (tablePointX, tablePointY, tablePointCount,
                                      record->curve.data);
    renderTables();
    mipBehind = false;

    // The curve is now that of the tables' points; the current points' own waits unless they
    // are the same points. An empty wave's curve starts at 0.
    curveBehind = !tablePointsCurrent && pointCount != 0;
    if (pointCount == 0)
        record->curve.data[0] = 0.0f;
}

bool Wave::publishLatest() noexcept
{
    if (!publishBehind)
        return true;
    if (!publishEmpty && mipBehind)
        renderDeferredTables();
    if (!copyToTable (publishEmpty))
        return false;

    publishBehind = false;
    postAction (evWaveRendered);
    return true;
}

void Wave::publishTable() noexcept
{
    if (!copyToTable (pointCount == 0))
        return;

    stage = stageIdle;
    publishBehind = false;
    postAction (evWaveRendered);
}

bool Wave::copyToTable (bool empty) noexcept
{
    if (tableLock != nullptr && !tableLock->tryEnter())
        return false;

    if (empty)
        clearTable();
    else
        std::copy (record->mipChain.data, record->mipChain.data + waveTableSize, table);

    if (tableLock != nullptr)
        tableLock->exit();
    return true;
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
