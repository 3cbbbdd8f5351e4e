#include "engine/OscilloscopeData.h"

#include "engine/AudioProcessorBase.h"
#include "engine/AudioProcessorMixin.h"
#include "messaging/EventIds.h"

#include <algorithm>
#include <cmath>

namespace qn
{

OscilloscopeData::OscilloscopeData (AudioProcessorMixin& parent, ValuePort* zoom, float reset)
    : AudioNode (&parent)
    , owner (parent)
    , zoomPort (zoom)
    , resetValue (reset)
{
    std::fill (std::begin (minimum), std::end (minimum), 0.0f);
    std::fill (std::begin (maximum), std::end (maximum), 0.0f);
    std::fill (std::begin (displayMinimum), std::end (displayMinimum), 0.0f);
    std::fill (std::begin (displayMaximum), std::end (displayMaximum), 0.0f);
    clear();
    subscribe (evToggleScopeMode);
}

OscilloscopeData::~OscilloscopeData() = default;

void OscilloscopeData::clear() noexcept
{
    std::fill (std::begin (minimum), std::end (minimum), resetValue);
    std::fill (std::begin (maximum), std::end (maximum), resetValue);
    markChanged (0, columns - 1);
    position = 0.0;
    publish();
}

int OscilloscopeData::columnAt (double where) const noexcept
{
    // Truncation toward zero keeps a position a hair below 0 in column 0; the clamp keeps
    // every write inside the record.
    if (!(where >= 0.0))
        return 0;
    return where < (double) (columns - 1) ? (int) where : columns - 1;
}

void OscilloscopeData::setPosition (double phase, float newRate) noexcept
{
    if (!freeRunning)
    {
        position = columns * phase;
        if (!(position >= 0.0 && position < columns))
            position = 0.0;
    }
    rate = newRate;
}

void OscilloscopeData::fill (int from, int to, float low, float high) noexcept
{
    from = std::max (from, 0);
    to = std::min (to, columns - 1);
    markChanged (from, to);
    for (int c = from; c <= to; ++c)
    {
        minimum[c] = low;
        maximum[c] = high;
    }
}

void OscilloscopeData::capture (const float* x, int count) noexcept
{
    if (!(rate > 0.0f && std::isfinite (rate)) || count <= 0)
    {
        publish();
        return;
    }

    const double period = (double) (1.0f / rate);
    const double d = 1.0 / (period / columns * owner.math->sampleRate);

    if (d < 1.0)
    {
        // Column by column: the samples that fall into one column are folded in one run.
        int n = 0;
        while (n < count)
        {
            const int c = columnAt (position);
            const double inColumn = std::ceil ((c + 1 - position) / d);
            const int run = inColumn >= 1.0 ? (int) std::min (inColumn, (double) (count - n)) : 1;
            int i = n;
            if (c != lastColumn)
            {
                minimum[c] = pendingMin;
                maximum[c] = pendingMax;
                markChanged (c, c);
                lastColumn = c;
                pendingMin = pendingMax = x[i++];
            }
            if (i < n + run)
            {
                const auto range = juce::FloatVectorOperations::findMinAndMax (x + i, n + run - i);
                pendingMin = std::min (pendingMin, range.getStart());
                pendingMax = std::max (pendingMax, range.getEnd());
            }
            position += d * run;
            if (position >= columns)
            {
                position = std::fmod (position, (double) columns);
                lastColumn = -1;
            }
            n += run;
        }
    }
    else
    {
        if (std::floor (d * count) > columns)
        {
            const int n = (int) (columns / d) + 2;
            if (n < count)
            {
                position = std::fmod (position + d * (count - n), (double) columns);
                lastColumn = columnAt (position) - 1;
                x += count - n;
                count = n;
            }
        }
        int c = columnAt (position);
        for (int n = 0; n < count; ++n)
        {
            const float v = x[n];
            fill (lastColumn + 1, c, pendingMin, pendingMax);
            position += d;
            lastColumn = c;
            pendingMin = pendingMax = v;
            if (position >= columns)
            {
                fill (lastColumn + 1, columns - 1, v, v);
                position = std::fmod (position, (double) columns);
                lastColumn = -1;
            }
            c = columnAt (position);
        }
    }
    publish();
}

void OscilloscopeData::publish() noexcept
{
    const juce::SpinLock::ScopedTryLockType lock (displayLock);
    if (!lock.isLocked())
    {
        publicationPending = true;
        return;
    }
    if (changedFrom <= changedTo)
    {
        const auto n = (size_t) (changedTo - changedFrom + 1);
        std::copy_n (minimum + changedFrom, n, displayMinimum + changedFrom);
        std::copy_n (maximum + changedFrom, n, displayMaximum + changedFrom);
    }
    changedFrom = columns;
    changedTo = -1;
    displayPosition = position;
    publicationPending = false;
}

void OscilloscopeData::markChanged (int from, int to) noexcept
{
    changedFrom = std::min (changedFrom, from);
    changedTo = std::max (changedTo, to);
}

void OscilloscopeData::publishIfPending() noexcept
{
    if (publicationPending)
        publish();
}

float OscilloscopeData::displayGain() const noexcept
{
    const float v = zoomPort != nullptr ? zoomPort->getValue() : 0.5f;
    return std::pow (2.0f, 13.0f * v) * 0.03125f;
}

void OscilloscopeData::respond (const Event& event)
{
    if (event.id != evToggleScopeMode)
        return;
    const bool wasFreeRunning = freeRunning.exchange (!freeRunning);
    if (wasFreeRunning)
    {
        const juce::ScopedLock lock (owner.getProcessor().getCallbackLock());
        clear();
    }
}

} // namespace qn
