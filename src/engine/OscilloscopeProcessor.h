// The processor add-on that captures the input and output over each cycle of the curve for the
// editor's oscilloscope, and owns the "Oscilloscope Zoom" parameter.
#pragma once

#include "engine/AudioProcessorMixin.h"
#include "engine/ColumnRuns.h"

#include <atomic>
#include <memory>

namespace qn
{

class OscilloscopeData;

// Around every rendered span: aligns the four records with the source oscillator's phase,
// captures input before and output after the voices, and posts evScopeBlock.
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
    void preRender (juce::AudioBuffer<float>& buffer, int offset, int count) override;
    void postRender (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                     int count) override;
    void scopeModeChanged() override;

    void respond (const Event& event) override;

    bool isFrozen() const { return frozen; }

private:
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
    // The column runs of the span being rendered, planned for the input pair and replayed for
    // the output pair.
    ColumnRuns spanRuns;
};

} // namespace qn
