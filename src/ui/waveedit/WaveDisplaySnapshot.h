// The wave view's copy of what the audio side publishes: the shown wave's curve, sampled once
// per column, and the four oscilloscope records. Taken with try-locks, so a paint never waits
// for the audio thread; while a lock is busy the previous copy stays.
#pragma once

#include "dsp/WaveEditData.h"
#include "engine/OscilloscopeData.h"
#include "ui/waveedit/WaveGeometry.h"

#include <array>

namespace qn
{

class WaveDisplaySnapshot
{
public:
    static constexpr int curvePoints = WaveGeometry::width - 2 * WaveGeometry::timeMargin + 1;
    static constexpr int traceColumns = OscilloscopeData::numColumns;

    // Which record a trace is copied from.
    enum TraceIndex
    {
        inputLeft,
        inputRight,
        outputLeft,
        outputRight,
        traceCount
    };

    struct Trace
    {
        float minimum[traceColumns] = {};
        float maximum[traceColumns] = {};
        double position = 0.0;
        float gain = 1.0f;
        bool valid = false; // a record exists and was copied at least once
    };

    // The table value drawn at each column of the curve, read from the wave's published table
    // under the table lock; with the lock busy, the values of the last copy are kept. A wave
    // without a table has no curve. Message thread.
    void refreshCurve (WaveEditData& data, int wave);
    // The display copy of a record, under the record's display lock, kept while it is busy.
    void refreshTrace (TraceIndex index, const OscilloscopeData* scope);

    bool hasCurve() const noexcept { return curveValid; }
    const std::array<float, curvePoints>& getCurve() const noexcept { return curve; }
    const Trace& getTrace (TraceIndex index) const noexcept { return traces[(size_t) index]; }

private:
    std::array<float, curvePoints> curve{};
    bool curveValid = false;
    int curveWave = -1;
    std::array<Trace, traceCount> traces;
};

} // namespace qn
