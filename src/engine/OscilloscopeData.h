// One oscilloscope capture record: per column the minimum and maximum of the samples of one
// cycle of the curve, with a copy published for the editor.
#pragma once

#include "graph/AudioNode.h"

#include <atomic>

namespace qn
{

class AudioProcessorMixin;

// The audio side works on `minimum`, `maximum` and the position and publishes them under a
// try-lock; the editor reads only the display copy, holding `getDisplayLock`.
class OscilloscopeData : public AudioNode
{
public:
    static constexpr int numColumns = 375;

    OscilloscopeData (AudioProcessorMixin& parent, ValuePort* zoom, float reset);
    ~OscilloscopeData() override;

    // Every column to the reset value, the position to 0; then publishes.
    void clear();
    // Aligns the position with the curve's phase (unless free running) and keeps the rate.
    void setPosition (double phase, float newRate);
    // Folds the samples into the columns; nothing is captured at a rate that is not a finite
    // positive number. Publishes at the end.
    void capture (const float* samples, int count);
    // Makes a publication that an earlier try-lock could not.
    void publishIfPending();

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
    const float* getMinimum() const { return minimum; }
    const float* getMaximum() const { return maximum; }
    double getPosition() const { return position; }
    int getLastColumn() const { return lastColumn; }

private:
    void publish();
    void fill (int from, int to, float low, float high);
    void markChanged (int from, int to);
    int columnAt (double where) const;

    AudioProcessorMixin& owner;
    ValuePort* zoomPort;
    float resetValue;
    std::atomic<bool> freeRunning{false};
    float minimum[numColumns];
    float maximum[numColumns];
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

    JUCE_DECLARE_NON_COPYABLE (OscilloscopeData)
};

} // namespace qn
