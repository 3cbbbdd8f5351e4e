/*
 * Folds a stream of samples into the lows and highs of one cycle's columns and copies the changed
 * columns to the display. setPosition supplies the rate and, unless free running, the start; then
 * capture, or replayPair along runs from planRuns that canReplay accepted, advances position and
 * lastColumn and ends in publish. pendingMin and pendingMax carry unfinished extremes from one
 * call to the next. A clear only raises generation, so a column counts as written when its
 * columnGeneration matches. publish tries the display lock once and leaves the work pending if
 * that fails.
 */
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
    // The display range starts as the whole record, so this first publication puts resetValue into
    // each display column. The working columns stay marked until they are settled or written.
    clear();
    subscribe (evToggleScopeMode);
}

OscilloscopeData::~OscilloscopeData() = default;

void OscilloscopeData::clear() noexcept
{
    if (++generation == 0)
    {
        // After 2^32 clears the generations start again, with every column marked.
        std::fill (std::begin (columnGeneration), std::end (columnGeneration), 0u);
        // Zero in columnGeneration means not written, so the record's own number must not be 0.
        generation = 1;
    }
    resetPending = true;
    position = 0.0;
    publish();
}

void OscilloscopeData::restart() noexcept
{
    // clear leaves these alone. With -1 the next run enters its column whichever it is, and stores
    // resetValue there instead of extremes gathered earlier.
    lastColumn = -1;
    pendingMin = pendingMax = resetValue;
    clear();
}

void OscilloscopeData::settleClear() const noexcept
{
    for (int c = 0; c < columns; ++c)
        if (columnGeneration[c] != generation)
        {
            minimum[c] = maximum[c] = resetValue;
            // Marking the column as current keeps a second call from writing it again.
            columnGeneration[c] = generation;
        }
}

const float* OscilloscopeData::getMinimum() const noexcept
{
    settleClear();
    return minimum;
}

const float* OscilloscopeData::getMaximum() const noexcept
{
    settleClear();
    return maximum;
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
        // A phase of 0.5 gives 187.5, while exactly 1 gives 375, one past the last column, and
        // goes to 0. The negated test sends a NaN there too.
        if (!(position >= 0.0 && position < columns))
            position = 0.0;
    }
    rate = newRate;
}

void OscilloscopeData::store (int column, float low, float high) noexcept
{
    minimum[column] = low;
    maximum[column] = high;
    columnGeneration[column] = generation;
}

void OscilloscopeData::fill (int from, int to, float low, float high) noexcept
{
    from = std::max (from, 0);
    to = std::min (to, columns - 1);
    markChanged (from, to);
    for (int c = from; c <= to; ++c)
        store (c, low, high);
}

double OscilloscopeData::step() const noexcept
{
    const double period = (double) (1.0f / rate);
    // Samples per column, inverted. At a rate of 100 and 48000 samples per second a cycle has 480
    // samples, 1.28 per column, so a sample advances about 0.78 columns.
    return 1.0 / (period / columns * owner.math->sampleRate);
}

bool OscilloscopeData::capturesAtRate() const noexcept
{
    return rate > 0.0f && std::isfinite (rate);
}

// Column by column: the samples that fall into one column form one run.
template <typename OnRun>
void OscilloscopeData::walkRuns (double d, int count, double& where, int& last,
                                 OnRun onRun) const noexcept
{
    int n = 0;
    while (n < count)
    {
        const int c = columnAt (where);
        // The samples that still land before the next column: from 10.5 in steps of 0.25 these are
        // 10.5 and 10.75, and (11 - 10.5) / 0.25 gives 2.
        const double inColumn = std::ceil ((c + 1 - where) / d);
        // At least one sample is taken, so the loop moves on even if rounding gives 0; the block's
        // end cuts a longer run short.
        const int run = inColumn >= 1.0 ? (int) std::min (inColumn, (double) (count - n)) : 1;
        onRun (ColumnRuns::Run{c, c != last, n, n + run});
        last = c;
        where += d * run;
        if (where >= columns)
        {
            where = std::fmod (where, (double) columns);
            last = -1;
        }
        n += run;
    }
}

void OscilloscopeData::enterRun (const ColumnRuns::Run& run, const float* x) noexcept
{
    // The column being entered receives the extremes gathered before this run, so the curve is
    // stored one column late. The run's first sample then starts the next pair.
    store (run.column, pendingMin, pendingMax);
    markChanged (run.column, run.column);
    pendingMin = pendingMax = x[run.begin];
}

void OscilloscopeData::takeExtremes (MinMaxFold::Extremes range) noexcept
{
    pendingMin = std::min (pendingMin, range.start);
    pendingMax = std::max (pendingMax, range.end);
}

void OscilloscopeData::foldRun (const ColumnRuns::Run& run, const float* x) noexcept
{
    int i = run.begin;
    if (run.enters)
    {
        enterRun (run, x);
        // enterRun has already put the first sample into the pending pair. A run that does not
        // enter continues a column begun in an earlier call and folds all its samples.
        ++i;
    }
    if (i < run.end)
        takeExtremes (MinMaxFold::of (x + i, run.end - i));
}

bool OscilloscopeData::planRuns (ColumnRuns& runs, int count) const noexcept
{
    // Stays false on each early return, so canReplay refuses a plan that was not made.
    runs.valid = false;
    // Each run takes at least one sample, so the count also bounds the number of runs stored.
    if (!capturesAtRate() || count <= 0 || count > ColumnRuns::capacity)
        return false;
    const double d = step();
    if (!(d < 1.0))
        return false;

    runs.samples = count;
    runs.rate = rate;
    runs.sampleRate = owner.math->sampleRate;
    runs.startPosition = position;
    runs.startLastColumn = lastColumn;
    runs.runCount = 0;
    double where = position;
    int last = lastColumn;
    // Walks on copies of position and lastColumn; the record itself moves only when the runs are
    // captured.
    walkRuns (d, count, where, last,
              [&runs] (const ColumnRuns::Run& run) { runs.runs[runs.runCount++] = run; });
    runs.endPosition = where;
    runs.endLastColumn = last;
    runs.valid = true;
    return true;
}

// Position must match exactly, as any difference could shift a run's boundary. The last column
// matters because it decides whether the first run enters its column.
bool OscilloscopeData::canReplay (const ColumnRuns& runs, int count) const noexcept
{
    // The runs depend on the step, which depends on the rate and the sample rate alone.
    return runs.valid && runs.samples == count && capturesAtRate() && rate == runs.rate &&
           owner.math->sampleRate == runs.sampleRate && position == runs.startPosition &&
           lastColumn == runs.startLastColumn;
}

// Needs canReplay to have accepted the runs for both records, since nothing is checked here. Both
// then take the planned end state, the one their own walks would reach.
void OscilloscopeData::replayPair (const ColumnRuns& runs, OscilloscopeData& a,
                                   const float* samplesA, OscilloscopeData& b,
                                   const float* samplesB) noexcept
{
    for (int r = 0; r < runs.runCount; ++r)
    {
        const auto& run = runs.runs[r];
        int i = run.begin;
        if (run.enters)
        {
            a.enterRun (run, samplesA);
            b.enterRun (run, samplesB);
            ++i;
        }
        if (i < run.end)
        {
            MinMaxFold::Extremes forA, forB;
            MinMaxFold::ofPair (samplesA + i, samplesB + i, run.end - i, forA, forB);
            a.takeExtremes (forA);
            b.takeExtremes (forB);
        }
    }
    for (auto* record : {&a, &b})
    {
        record->position = runs.endPosition;
        record->lastColumn = runs.endLastColumn;
        record->publish();
    }
}

void OscilloscopeData::capture (const float* x, int count) noexcept
{
    if (!capturesAtRate() || count <= 0)
    {
        // Even without samples this delivers a clear or changes that an earlier publication left
        // waiting.
        publish();
        return;
    }

    const double d = step();
    if (d < 1.0)
    {
        walkRuns (d, count, position, lastColumn,
                  [this, x] (const ColumnRuns::Run& run) { foldRun (run, x); });
    }
    else
    {
        if (std::floor (d * count) > columns)
        {
            // Only the last cycle would remain visible, so earlier samples are skipped. With a
            // step of 3 and 512 samples, n is 127 and 385 are skipped; from position 0 that is
            // 1155 columns, or 30 after wrapping.
            const int n = (int) (columns / d) + 2;
            if (n < count)
            {
                position = std::fmod (position + d * (count - n), (double) columns);
                // One column back, so that the first fill writes just the column at the new
                // position.
                lastColumn = columnAt (position) - 1;
                x += count - n;
                count = n;
            }
        }
        int c = columnAt (position);
        for (int n = 0; n < count; ++n)
        {
            const float v = x[n];
            // Each sample spans a column or more, so the previous value fills the gap up to this
            // sample's column. At a step of 3, going from column 30 to 33 fills 31 to 33.
            fill (lastColumn + 1, c, pendingMin, pendingMax);
            position += d;
            lastColumn = c;
            pendingMin = pendingMax = v;
            if (position >= columns)
            {
                // The cycle ends within this sample's step, so its value also fills what is left
                // of the record; the next fill then starts from column 0.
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
        // The changed range and resetPending stay as they are, so the next attempt covers this
        // one's columns as well.
        publicationPending = true;
        return;
    }
    // After a clear, the columns written since the clear before it go back to the reset value.
    int from = changedFrom, to = changedTo;
    if (resetPending)
    {
        // If the display held columns 10 to 20 and 0 to 5 were written after the clear, 0 to 20
        // are visited and 6 to 20 return to resetValue.
        from = std::min (from, displayWrittenFrom);
        to = std::max (to, displayWrittenTo);
    }
    for (int c = from; c <= to; ++c)
    {
        const bool written = columnGeneration[c] == generation;
        displayMinimum[c] = written ? minimum[c] : resetValue;
        displayMaximum[c] = written ? maximum[c] : resetValue;
    }
    if (resetPending)
    {
        displayWrittenFrom = changedFrom;
        displayWrittenTo = changedTo;
    }
    else
    {
        displayWrittenFrom = std::min (displayWrittenFrom, changedFrom);
        displayWrittenTo = std::max (displayWrittenTo, changedTo);
    }
    resetPending = false;
    // An empty range: min and max with the next written column replace both ends.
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
    // Exponential from 1/32 at 0 to 256 at 1; the 0.5 used without a port gives about 2.83.
    return std::pow (2.0f, 13.0f * v) * 0.03125f;
}

void OscilloscopeData::respond (const Event& event)
{
    if (event.id != evToggleScopeMode)
        return;
    const bool wasFreeRunning = freeRunning.exchange (!freeRunning);
    if (wasFreeRunning)
    {
        // clear changes state that the audio thread works on, so it has to wait for the block to
        // end. Switching free running on changes no columns and needs no lock.
        const juce::ScopedLock lock (owner.getProcessor().getCallbackLock());
        clear();
    }
}

} // namespace qn
