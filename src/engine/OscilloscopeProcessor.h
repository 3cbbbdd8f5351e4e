// The processor add-on that captures the input and output over each cycle of the curve for the
// editor's oscilloscope, and owns the "Oscilloscope Zoom" parameter.
#pragma once

#include "engine/AudioProcessorMixin.h"
#include "engine/ColumnRuns.h"

#include <array>
#include <atomic>
#include <memory>

namespace qn
{

class OscilloscopeData;

// Around every rendered span while an editor is open: aligns the four records with the source
// oscillator's phase, captures input before and output after the voices, and posts
// evScopeBlock. With no editor the records are left as they are; when one opens they start
// afresh (unless frozen) and fill within one cycle of the curve. The audio never depends on
// them. [audio] means the audio thread inside processBlock, under the callback lock.
class OscilloscopeProcessor : public AudioProcessorMixin
{
public:
    OscilloscopeProcessor (AudioProcessorBase& owner, ValuePort* zoom);
    ~OscilloscopeProcessor() override;

    void createScopeParameters() override;
    void setScopeSource (int index, Osc* oscillator) override;
    OscilloscopeData* getInputLeftScope (int i) override;
    OscilloscopeData* getInputRightScope (int i) override;
    OscilloscopeData* getOutputLeftScope (int i) override;
    OscilloscopeData* getOutputRightScope (int i) override;
    // [audio]
    void preRender (juce::AudioBuffer<float>& buffer, int offset, int count) override;
    void postRender (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                     int count) override;
    void scopeModeChanged() override;

    void respond (const Event& event) override;

    bool isFrozen() const { return frozen; }

private:
    std::array<OscilloscopeData*, 4> records() const noexcept;
    // Whether an editor shows the records; they start afresh when one has just opened.
    bool followEditor() noexcept;
    bool captures() const;
    // Captures a channel pair; along the span's column runs when both records accept them,
    // planning them first when asked.
    void captureStereo (OscilloscopeData& left, OscilloscopeData& right,
                        const juce::AudioBuffer<float>& buffer, bool stereo, int offset, int count,
                        bool plan);

    ValuePort* const zoomPort;
    Osc* source = nullptr;
    std::unique_ptr<OscilloscopeData> inputLeft;
    std::unique_ptr<OscilloscopeData> inputRight;
    std::unique_ptr<OscilloscopeData> outputLeft;
    std::unique_ptr<OscilloscopeData> outputRight;
    std::atomic<bool> frozen{false};
    // The audio thread's: whether an editor was open at the last span, and whether a note
    // would have cleared the records while none was.
    bool shown = false;
    bool clearMissed = false;
    // The column runs of the span being rendered, planned for the input pair and replayed for
    // the output pair.
    ColumnRuns spanRuns;
};

} // namespace qn
