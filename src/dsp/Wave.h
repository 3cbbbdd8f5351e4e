// The renderer of one wave: its point slots become control points, the B-spline curve and the
// mip chain of its wave record, over two updates, and a published copy of the table.
#pragma once

#include "dsp/WaveArithmetic.h"
#include "dsp/WaveShape.h"
#include "graph/AllPorts.h"
#include "graph/AudioNode.h"
#include "graph/Port.h"

#include <juce_core/juce_core.h>

class Wave : public qn::AudioNode
{
public:
    // The record's ports are the wave's points and tables; endLevelPort, when set, closes the
    // curve at its level.
    Wave (qn::AudioNode* parent, bool cyclic, qn::WaveRecord* record,
          qn::PortBase<1, 1>* endLevelPort);
    ~Wave() override;

    // The tables of the second stage: the mip chain here, the cubic table too in WaveCubic.
    virtual void renderTables();
    // Sets the published table to 0.
    virtual void clearTable();

    // One step of the re-rendering: the curve when the points changed, the tables on the
    // next call, then the published copy and evWaveRendered. Audio thread, or the idle timer
    // under the processor's callback lock.
    void update();
    // Runs the pending stages of a rendering at once, so that the tables hold the current
    // points without waiting for two updates. Same threads as update().
    void renderNow();
    void markDirty() { dirty = true; }

    // The published copy of mip level 0; read it while holding the table lock.
    const float* getTable() const { return table; }
    int getTableSize() const { return waveTableSize; }
    // The lock that serialises the published copy with its readers; without one the copy is
    // made unguarded.
    void setTableLock (juce::SpinLock* lock) { tableLock = lock; }

    void buildControlPoints();
    void sampleSpline();
    void renderMipChain();

    bool isDirty() const { return dirty; }
    // Whether update() has anything to do: most blocks it has not.
    bool needsUpdate() const { return dirty || stage != stageIdle; }
    int getStage() const { return stage; }
    int getPointCount() const { return pointCount; }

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
    qn::WaveRecord* record;
    qn::PortBase<1, 1>* endLevelPort;
    int pointCount = 0;
    bool cyclic;
    float table[waveTableSize] = {};
    bool dirty = true;
    int stage = stageIdle;
    int32_t pointX[WaveArithmetic::maxControlPoints] = {};
    float pointY[WaveArithmetic::maxControlPoints] = {};
    juce::SpinLock* tableLock = nullptr;

private:
    void publishTable();

    JUCE_DECLARE_NON_COPYABLE (Wave)
};
