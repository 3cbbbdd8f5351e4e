#include "ui/waveedit/WaveDisplaySnapshot.h"

#include <algorithm>

namespace qn
{

void WaveDisplaySnapshot::refreshCurve (WaveEditData& data, int wave)
{
    const float* table = data.waveTables[wave];
    const int length = data.waveTableSizes[wave];
    if (table == nullptr || length <= 0)
    {
        curveValid = false;
        curveWave = wave;
        return;
    }

    const juce::SpinLock::ScopedTryLockType lock (data.tableLock);
    if (!lock.isLocked())
    {
        // The renderer is publishing this table; it posts evWaveRendered when done, and the
        // repaint that follows copies it. Until then the last copy is drawn, when it was of
        // this wave.
        curveValid = curveValid && curveWave == wave;
        return;
    }

    // The index accumulates in single precision, as the renderer's tables were laid out for.
    const float step = (float) (length - 1) / (float) (curvePoints - 1);
    float index = 0.0f;
    curve[0] = table[0];
    for (int k = 1; k < curvePoints; ++k)
    {
        index += step;
        curve[(size_t) k] = table[std::min ((int) index, length - 1)];
    }
    curveValid = true;
    curveWave = wave;
}

void WaveDisplaySnapshot::refreshTrace (TraceIndex index, const OscilloscopeData* scope)
{
    Trace& trace = traces[(size_t) index];
    if (scope == nullptr)
    {
        trace.valid = false;
        return;
    }

    const juce::SpinLock::ScopedTryLockType lock (scope->getDisplayLock());
    if (!lock.isLocked())
        return;

    const int columns = std::min (scope->getColumns(), traceColumns);
    std::copy_n (scope->getDisplayMinimum(), columns, trace.minimum);
    std::copy_n (scope->getDisplayMaximum(), columns, trace.maximum);
    trace.position = scope->getDisplayPosition();
    trace.gain = scope->displayGain();
    trace.valid = true;
}

} // namespace qn
