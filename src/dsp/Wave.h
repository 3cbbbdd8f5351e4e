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
    // [audio] Runs the pending stages of a rendering at once, so that the tables hold the
    // current points without waiting for two updates.
    void renderNow() noexcept;
    // [callback lock held] The points changed: the next update renders anew.
    void markDirty() noexcept { dirty = true; }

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
    bool needsUpdate() const noexcept { return dirty || stage != stageIdle; }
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
    int32_t pointX[WaveArithmetic::maxControlPoints] = {};
    float pointY[WaveArithmetic::maxControlPoints] = {};
    juce::SpinLock* tableLock = nullptr;

private:
    void publishTable() noexcept;

    JUCE_DECLARE_NON_COPYABLE (Wave)
};

} // namespace qn
