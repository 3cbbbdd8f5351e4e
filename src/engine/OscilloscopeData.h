// One oscilloscope capture record: per column the minimum and maximum of the samples of one
// cycle of the curve, with a copy published for the editor.
#pragma once

#include "graph/AudioNode.h"

#include <atomic>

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

    // [audio] Every column to the reset value, the position to 0; then publishes.
    void clear() noexcept;
    // [audio] Aligns the position with the curve's phase (unless free running) and keeps the
    // rate.
    void setPosition (double phase, float newRate) noexcept;
    // [audio] Folds the samples into the columns; nothing is captured at a rate that is not a
    // finite positive number. Publishes at the end.
    void capture (const float* samples, int count) noexcept;
    // [audio] Makes a publication that an earlier try-lock could not.
    void publishIfPending() noexcept;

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

    // [audio] The working state, for the audio side and its tests.
    const float* getMinimum() const { return minimum; }
    const float* getMaximum() const { return maximum; }
    double getPosition() const { return position; }
    int getLastColumn() const { return lastColumn; }

private:
    void publish() noexcept;
    void fill (int from, int to, float low, float high) noexcept;
    void markChanged (int from, int to) noexcept;
    int columnAt (double where) const noexcept;

    AudioProcessorMixin& owner;
    ValuePort* const zoomPort;
    float resetValue;
    std::atomic<bool> freeRunning{false};
    // The working state: the audio thread's, or a thread's that holds the callback lock.
    float minimum[numColumns];
    float maximum[numColumns];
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

    JUCE_DECLARE_NON_COPYABLE (OscilloscopeData)
};

} // namespace qn
