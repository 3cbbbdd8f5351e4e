// The renderer of one wave: its point slots become control points, the B-spline curve and the
// mip chain of its wave record, over two updates, and a published copy of the table.
#pragma once

#include "dsp/WaveArithmetic.h"
#include "dsp/WaveShape.h"
#include "graph/AllPorts.h"
#include "graph/AudioNode.h"
#include "graph/Port.h"

#include <juce_core/juce_core.h>

namespace qn
{

class Wave : public AudioNode
{
public:
    // [message] The record's ports are the wave's points and tables; endLevelPort, when set,
    // closes the curve at its level.
    Wave (AudioNode* parent, bool cyclic, WaveRecord* record, ValuePort* endLevelPort);
    ~Wave() override;

    // [audio] The tables of the second stage: the mip chain here, the cubic table too in
    // WaveCubic.
    virtual void renderTables();
    // [audio] Sets the published table to 0; the caller holds the table lock.
    virtual void clearTable();

    // [audio] One step of the re-rendering: the curve when the points changed, the tables on
    // the next call, then the published copy and evWaveRendered. [audio] here and below also
    // means the idle timer, which calls it holding the processor's callback lock.
    void update() noexcept;
    // [audio] Runs the pending stages of a rendering at once, so that the tables and the
    // published copy hold the current points without waiting for two updates.
    void renderNow() noexcept;
    // [callback lock held] The points changed: the next update renders anew.
    void markDirty() noexcept { dirty = true; }

    // [callback lock held] Whether the oscillator reads this wave's curve and tables; a wave
    // starts in use. A cyclic wave without an end level that is not in use keeps the stages'
    // timing but only records the control points they work from; the spline, the mip chain
    // and the published copy wait, because nothing reads them. Becoming used brings the curve
    // and the mip chain to what the renderings so far left, except what the next update
    // renders anew before anything reads it, and publishes the latest table.
    void setInUse (bool used) noexcept;
    // [audio] Brings the published copy to the latest rendering (rendering tables that waited
    // first) and posts evWaveRendered; false while the table lock is busy.
    bool publishLatest() noexcept;
    // [audio] Whether the published copy waits for publishLatest.
    bool isPublishBehind() const noexcept { return publishBehind; }
    // [audio] Whether the next update renders the tables from a new curve, so that until then
    // they need not be brought up to date.
    bool rendersTablesNext() const noexcept
    {
        return inUse && stage == stageCurveReady && pointCount != 0;
    }

    // [message] The published copy of mip level 0; read it while holding the table lock.
    const float* getTable() const { return table; }
    int getTableSize() const { return waveTableSize; }
    // [message] While built: the lock that serialises the published copy with its readers;
    // without one the copy is made unguarded.
    void setTableLock (juce::SpinLock* lock) { tableLock = lock; }

    // [audio] The stages, one by one.
    void buildControlPoints() noexcept;
    void sampleSpline() noexcept;
    void renderMipChain() noexcept;

    // [audio]
    bool isDirty() const noexcept { return dirty; }
    // [audio] Whether update() has anything to do: most blocks it has not.
    bool needsUpdate() const noexcept
    {
        return dirty || stage != stageIdle || (inUse && publishBehind);
    }
    int getStage() const noexcept { return stage; }
    int getPointCount() const noexcept { return pointCount; }

    enum Stage
    {
        // Nothing pending.
        stageIdle = 0,
        // The curve is new; the tables are pending.
        stageCurveReady = 1,
        // The tables are new; the published copy waits for the table lock.
        stagePublishPending = 2
    };

protected:
    WaveRecord* const record;
    ValuePort* const endLevelPort;
    int pointCount = 0;
    bool cyclic;
    float table[waveTableSize] = {};
    bool dirty = true;
    int stage = stageIdle;
    // Beside the stage, so that the update's test of every block reads one cache line.
    bool inUse = true;
    // What a wave not in use owes its buffers. The curve of a wave with points is always
    // written whole, so it follows from the control points alone; an empty wave's curve is
    // never read beyond its first sample.
    bool curveBehind = false;   // the curve is not yet that of the current control points
    bool mipBehind = false;     // the mip chain is not yet that of tablePointX/Y
    bool publishBehind = false; // the published copy is not yet that of the latest rendering
    bool publishEmpty = false;  // ... which was of an empty wave
    int32_t pointX[WaveArithmetic::maxControlPoints] = {};
    float pointY[WaveArithmetic::maxControlPoints] = {};
    juce::SpinLock* tableLock = nullptr;

private:
    // Brings what the oscillator reads to what the renderings so far left, except what the
    // next update renders anew before it is read, and publishes the latest table.
    void catchUp() noexcept;
    // The second stage of a wave not in use: its tables are those of the current control
    // points, which are kept for them.
    void deferTables() noexcept;
    // The curve of the kept control points (unless the curve holds it), then its tables.
    void renderDeferredTables() noexcept;
    void publishTable() noexcept;
    // The copy into the published table under the table lock: mip level 0, or 0 for an
    // empty wave; false when the lock is busy.
    bool copyToTable (bool empty) noexcept;

    // The control points of the latest rendering's tables, while its mip chain waits; current
    // until the points are built anew.
    int32_t tablePointX[WaveArithmetic::maxControlPoints] = {};
    float tablePointY[WaveArithmetic::maxControlPoints] = {};
    int tablePointCount = 0;
    bool tablePointsCurrent = false;

    JUCE_DECLARE_NON_COPYABLE (Wave)
};

} // namespace qn
