// The add-on interface of the processor: waves, oscilloscope and MIDI ports plug in here.
#pragma once

#include "graph/AudioNode.h"

#include <juce_audio_basics/juce_audio_basics.h>

namespace qn
{

class AudioProcessorBase;
class Wave;
class WaveEditData;
class Osc;
class OscilloscopeData;

// A node under the processor's root, so it shares the dispatcher, the port arena and the maths.
// Every operation has an empty default; each add-on overrides the ones it serves.
class AudioProcessorMixin : public AudioNode
{
public:
    // [message]
    explicit AudioProcessorMixin (AudioProcessorBase& owner);
    ~AudioProcessorMixin() override;

    // [any thread]
    AudioProcessorBase& getProcessor() const { return *processor; }

    // [audio] The slots of processBlock, in the order it calls them.
    virtual void processMidi (juce::MidiBuffer& hostMidi);
    virtual void preRender (juce::AudioBuffer<float>& buffer, int offset, int count);
    virtual void processBlock (juce::AudioBuffer<float>& buffer);
    virtual void postRender (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                             int count);
    virtual void afterProcessBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi);
    // [callback lock held] A stepped parameter was applied.
    virtual void parameterChanged (int index, int step);

    // [message] While the processor is built.
    virtual void createWaves (int first, int count, bool cyclic);
    virtual void createCubicWaves (int first, int count, bool cyclic);
    virtual void createWaveParameters();
    // [callback lock held]
    virtual void waveParameterChanged (int index);
    // [message] The wave add-on's objects, for the editor; their own rules apply.
    virtual Wave* getWave (int n);
    virtual WaveEditData* getWaveEditData();
    virtual const float* getWaveTable (int n);
    virtual int getWaveTableSize (int n);

    // [message] While the processor is built.
    virtual void createScopeParameters();
    virtual void setScopeSource (int index, Osc* oscillator);
    // [message] The capture records, for the editor (read them under their display lock).
    virtual OscilloscopeData* getInputLeftScope (int i);
    virtual OscilloscopeData* getInputRightScope (int i);
    virtual OscilloscopeData* getOutputLeftScope (int i);
    virtual OscilloscopeData* getOutputRightScope (int i);
    // [audio] A note restarted the curve.
    virtual void scopeModeChanged();

    // [message] While the processor is built.
    virtual void createMidiInParameters();
    virtual void createMidiOutParameters();
    // [any thread]
    virtual juce::StringArray getMidiInputNames();
    virtual juce::StringArray getMidiOutputNames();
    // [audio]
    virtual void sendMidiOut (juce::MidiBuffer& hostMidi, const juce::MidiMessage& message,
                              int samplePosition);
    // [any thread]
    virtual bool isMidiInputClosed();
    virtual bool isMidiOutputClosed();
    virtual int getMidiOutChannel();

protected:
    AudioProcessorBase* const processor;

private:
    JUCE_DECLARE_NON_COPYABLE (AudioProcessorMixin)
};

} // namespace qn
