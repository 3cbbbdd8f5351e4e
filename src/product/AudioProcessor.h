// The product's processor: its add-ons, the 1944 parameters in their fixed order, the "Mix"
// smoother and the single volume-shaping voice.
#pragma once

#include "dsp/WavePointPorts.h"
#include "engine/AudioProcessorNotesBase.h"

#include <array>
#include <memory>

namespace qn
{

class AudioEditorBase;
class ButtonStates;
class ParameterSmoother;
class ToneTidewheel;
class WaveCubicProcessor;

// "Loop Length" steps 0..3 give these sync-division steps; any other step gives 6.
constexpr std::array<int, loopLengthCount> loopLengthDivisions{4, 6, 8, 10};

// Where the curve of each wave rests after a finished one-shot cycle.
constexpr std::array<float, waveCount> waveHoldLevels{1.0f, 1.0f, 1.0f,  1.0f,  1.0f,  1.0f,
                                                      1.0f, 1.0f, -1.0f, -1.0f, -1.0f, -1.0f,
                                                      1.0f, 1.0f, -1.0f, 1.0f};

class AudioProcessor : public AudioProcessorNotesBase
{
public:
    // [message]
    AudioProcessor();
    ~AudioProcessor() override;

    // [any thread]
    const juce::String getName() const override;

    // [callback lock held]
    void steppedParameterChanged (int index, int step) override;
    // [audio]
    void renderVoice (ToneBase* voice, juce::AudioBuffer<float>& buffer, int offset,
                      int count) override;

    // [callback lock held] Points the voice's oscillator at wave n (0..15) and its hold level,
    // and makes it the wave add-on's wave in use, whose values fill the cubic table.
    void selectWave (int n);
    int getSelectedWave() const { return selectedWave; }

    // [message] The product editor, its cache filled and linked.
    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;

    // [message]
    ButtonStates* getButtonStates() const noexcept { return buttonStates.get(); }

    // [any thread] Once built.
    ToneTidewheel* getVoice() const { return voice.get(); }
    const WavePointPorts& getWavePointPorts (int wave) const;

    ValuePort* getUsedWavePort() const { return usedWavePort; }
    ValuePort* getSpeedTypePort() const { return speedTypePort; }
    ValuePort* getLoopLengthPort() const { return loopLengthPort; }
    ValuePort* getMixPort() const { return mixPort; }
    ValuePort* getOscilloscopeZoomPort() const { return oscilloscopeZoomPort; }
    ValuePort* getMidiInPort() const { return midiInPort; }
    ValuePort* getMidiInChannelPort() const { return midiInChannelPort; }
    ValuePort* getMidiInOctavePort() const { return midiInOctavePort; }
    ValuePort* getMidiInNotePort() const { return midiInNotePort; }

protected:
    // [message] Fills and links the cache of an editor just built for this processor, and
    // hands the editor on: what createEditor returns.
    juce::AudioProcessorEditor* linked (AudioEditorBase* editor);

private:
    ValuePort* usedWavePort = nullptr;
    ValuePort* speedTypePort = nullptr;
    ValuePort* loopLengthPort = nullptr;
    ValuePort* midiInPort = nullptr;
    ValuePort* midiInChannelPort = nullptr;
    ValuePort* midiInOctavePort = nullptr;
    ValuePort* midiInNotePort = nullptr;
    ValuePort* oscilloscopeZoomPort = nullptr;
    ValuePort* mixPort = nullptr;
    std::array<WavePointPorts, waveCount> wavePointPorts{};
    // The wave add-on, owned by the base.
    WaveCubicProcessor* cubicWaves = nullptr;
    std::unique_ptr<ParameterSmoother> mixSmoother;
    std::unique_ptr<ToneTidewheel> voice;
    // Outlives every editor, so toggle buttons look the same when the editor reopens.
    std::unique_ptr<ButtonStates> buttonStates;
    int selectedWave = -1;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioProcessor)
};

} // namespace qn
