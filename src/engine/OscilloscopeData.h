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
// try-lock; the editor reads only the display copy, holding `getDisplayLock`.
class OscilloscopeData : public AudioNode
{
public:
    using ValuePort = PortBase<1, 1>;
    static constexpr int numColumns = 375;

    OscilloscopeData (AudioProcessorMixin& parent, ValuePort* zoom, float reset);
    ~OscilloscopeData() override;

    // Every column to the reset value, the position to 0; then publishes. The columns are
    // marked rather than written, so a clear costs what the columns written since the last
    // one cost to publish.
    void clear();
    // Aligns the position with the curve's phase (unless free running) and keeps the rate.
    void setPosition (double phase, float newRate);
    // Folds the samples into the columns; nothing is captured at a rate that is not a finite
    // positive number. Publishes at the end.
    void capture (const float* samples, int count);
    // Makes a publication that an earlier try-lock could not.
    void publishIfPending();

    // The column runs that capturing count samples would walk from this record's state; false
    // (and the runs marked invalid) when the capture is not one of runs of several samples per
    // column.
    bool planRuns (ColumnRuns& runs, int count) const;
    // Whether these runs are what capturing count samples would walk from this record's state.
    bool canReplay (const ColumnRuns& runs, int count) const;
    // Captures as capture() does, along runs that canReplay() accepted, into two records at
    // once: the runs are walked once for both. Publishes both at the end.
    static void replayPair (const ColumnRuns& runs, OscilloscopeData& a, const float* samplesA,
                            OscilloscopeData& b, const float* samplesB);

    float displayGain() const;
    bool isFreeRunning() const { return freeRunning; }

    void respond (const Event& event) override;

    // The published copy, to be read under the display lock.
    const juce::SpinLock& getDisplayLock() const { return displayLock; }
    const float* getDisplayMinimum() const { return displayMinimum; }
    const float* getDisplayMaximum() const { return displayMaximum; }
    double getDisplayPosition() const { return displayPosition; }
    int getColumns() const { return columns; }

    // The working state, for the audio side and its tests.
    const float* getMinimum() const;
    const float* getMaximum() const;
    double getPosition() const { return position; }
    int getLastColumn() const { return lastColumn; }

private:
    void publish();
    void store (int column, float low, float high);
    void fill (int from, int to, float low, float high);
    void markChanged (int from, int to);
    int columnAt (double where) const;
    // Columns that one sample advances.
    double step() const;
    bool capturesAtRate() const;
    // Walks the runs of count samples from (where, last), calling onRun for each.
    template <typename OnRun>
    void walkRuns (double d, int count, double& where, int& last, OnRun onRun) const;
    void foldRun (const ColumnRuns::Run& run, const float* x);
    // The two halves of a run's fold: entering its column, and taking the rest's extremes.
    void enterRun (const ColumnRuns::Run& run, const float* x);
    void takeExtremes (MinMaxFold::Extremes range);
    // Writes the reset value into the columns that a clear marked and none has written since.
    void settleClear() const;

    AudioProcessorMixin& owner;
    ValuePort* zoomPort;
    float resetValue;
    std::atomic<bool> freeRunning{false};
    mutable float minimum[numColumns];
    mutable float maximum[numColumns];
    int columns = numColumns;
    float rate = 0.0f;
    double position = 0.0;
    int lastColumn = -1;
    float pendingMin = 0.0f;
    float pendingMax = 0.0f;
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
