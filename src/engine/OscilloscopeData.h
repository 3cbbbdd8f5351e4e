// One oscilloscope capture record: per column the minimum and maximum of the samples of one
// cycle of the curve, with a copy published for the editor.
#pragma once

#include "engine/ColumnRuns.h"
#include "engine/MinMaxFold.h"
#include "graph/AudioNode.h"

#include <atomic>
#include <cstdint>

namespace qn
{

class AudioProcessorMixin;

// The audio side works on `minimum`, `maximum` and the position and publishes them under a
// try-lock; the editor reads only the display copy, holding `getDisplayLock`. [audio] below
// also means a thread holding the processor's callback lock (a mode toggle clears under it).
class OscilloscopeData : public AudioNode
{
public:
    static constexpr int numColumns = 375;

    // [message]
    OscilloscopeData (AudioProcessorMixin& parent, ValuePort* zoom, float reset);
    ~OscilloscopeData() override;

    // [audio] Every column to the reset value, the position to 0; then publishes. The columns
    // are marked rather than written, so a clear costs what the columns written since the last
    // one cost to publish.
    void clear() noexcept;
    // [audio] A clear that also forgets the extremes gathered before it, so that the capture
    // starts from an empty record: for a display that has just opened.
    void restart() noexcept;
    // [audio] Aligns the position with the curve's phase (unless free running) and keeps the
    // rate.
    void setPosition (double phase, float newRate) noexcept;
    // [audio] Folds the samples into the columns; nothing is captured at a rate that is not a
    // finite positive number. Publishes at the end.
    void capture (const float* samples, int count) noexcept;
    // [audio] Makes a publication that an earlier try-lock could not.
    void publishIfPending() noexcept;

    // [audio] The column runs that capturing count samples would walk from this record's
    // state; false (and the runs marked invalid) when the capture is not one of runs of
    // several samples per column.
    bool planRuns (ColumnRuns& runs, int count) const noexcept;
    // [audio] Whether these runs are what capturing count samples would walk from this
    // record's state.
    bool canReplay (const ColumnRuns& runs, int count) const noexcept;
    // [audio] Captures as capture() does, along runs that canReplay() accepted, into two
    // records at once: the runs are walked once for both. Publishes both at the end.
    static void replayPair (const ColumnRuns& runs, OscilloscopeData& a, const float* samplesA,
                            OscilloscopeData& b, const float* samplesB) noexcept;

    // [any thread] The display's vertical scale from the zoom parameter.
    float displayGain() const noexcept;
    // [any thread]
    bool isFreeRunning() const { return freeRunning; }

    // On the thread that posts evToggleScopeMode (the editor's): flips free running, and
    // clears the record under the callback lock when it ends.
    void respond (const Event& event) override;

    // [message] The published copy; hold the display lock while reading it.
    const juce::SpinLock& getDisplayLock() const { return displayLock; }
    const float* getDisplayMinimum() const { return displayMinimum; }
    const float* getDisplayMaximum() const { return displayMaximum; }
    double getDisplayPosition() const { return displayPosition; }
    int getColumns() const { return columns; }

    // [audio] The working state, for the audio side and its tests; a clear's marked columns
    // are settled first.
    const float* getMinimum() const noexcept;
    const float* getMaximum() const noexcept;
    double getPosition() const { return position; }
    int getLastColumn() const { return lastColumn; }

private:
    void publish() noexcept;
    void store (int column, float low, float high) noexcept;
    void fill (int from, int to, float low, float high) noexcept;
    void markChanged (int from, int to) noexcept;
    int columnAt (double where) const noexcept;
    // Columns that one sample advances.
    double step() const noexcept;
    bool capturesAtRate() const noexcept;
    // Walks the runs of count samples from (where, last), calling onRun for each.
    template <typename OnRun>
    void walkRuns (double d, int count, double& where, int& last, OnRun onRun) const noexcept;
    void foldRun (const ColumnRuns::Run& run, const float* x) noexcept;
    // The two halves of a run's fold: entering its column, and taking the rest's extremes.
    void enterRun (const ColumnRuns::Run& run, const float* x) noexcept;
    void takeExtremes (MinMaxFold::Extremes range) noexcept;
    // Writes the reset value into the columns that a clear marked and none has written since.
    void settleClear() const noexcept;

    AudioProcessorMixin& owner;
    ValuePort* const zoomPort;
    float resetValue;
    std::atomic<bool> freeRunning{false};
    // The working state: the audio thread's, or a thread's that holds the callback lock.
    // Mutable, as a reader settles a clear's marked columns.
    mutable float minimum[numColumns];
    mutable float maximum[numColumns];
    int columns = numColumns;
    float rate = 0.0f;
    double position = 0.0;
    int lastColumn = -1;
    float pendingMin = 0.0f;
    float pendingMax = 0.0f;
    // Guarded by displayLock.
    float displayMinimum[numColumns];
    float displayMaximum[numColumns];
    double displayPosition = 0.0;
    juce::SpinLock displayLock;
    bool publicationPending = false;
    // The columns written since the last publication: only those are copied.
    int changedFrom = numColumns;
    int changedTo = -1;
    // A column holds its own extremes only when it was written since the last clear, that is
    // when its generation is the record's; the others read as the reset value.
    std::uint32_t generation = 1;
    mutable std::uint32_t columnGeneration[numColumns] = {};
    // A clear waits for its publication; the display copy holds values other than the reset
    // value only in the columns from displayWrittenFrom to displayWrittenTo.
    bool resetPending = false;
    int displayWrittenFrom = 0;
    int displayWrittenTo = numColumns - 1;

    JUCE_DECLARE_NON_COPYABLE (OscilloscopeData)
};

} // namespace qn
