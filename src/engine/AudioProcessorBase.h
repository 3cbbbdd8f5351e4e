// The framework's plug-in processor: host answers, parameter registry and update ring, programs
// and state chunks, and block processing in chunks of at most 512 samples.
#pragma once

#include "engine/Document.h"
#include "engine/HeldParameters.h"
#include "engine/MillisecondClock.h"
#include "engine/ParameterUpdate.h"
#include "graph/AudioNode.h"
#include "graph/Port.h"
#include "messaging/CircularFifo.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <array>
#include <atomic>
#include <memory>
#include <vector>

namespace qn
{

class AudioProcessorMixin;
class EditorParameterQueue;
class HostParameter;

// Every registered port is driven through the update path; the most derived processor calls
// finishConstruction() at the end of its constructor and stopIdleTimer() first thing in its
// destructor, before anything that the apply path reaches is destroyed.
class AudioProcessorBase : public juce::AudioProcessor, public AudioNode, public juce::Timer
{
public:
    using ValuePort = PortBase<1, 1>;

    static constexpr int paramCount = 1944;
    static constexpr juce::uint32 parameterHoldMs = 1200;
    static constexpr int chunkSamples = 512;
    static constexpr int updateRingSize = 4888;

    AudioProcessorBase();
    ~AudioProcessorBase() override;

    // Host answers.
    const juce::String getName() const override;
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool hasEditor() const override;
    juce::AudioProcessorEditor* createEditor() override;

    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    // The host's parameters, by index; JUCE's parameter objects (HostParameter) call these.
    int getNumParameters() override;
    float getParameter (int index) override;
    void setParameter (int index, float value) override;
    const juce::String getParameterName (int index) override;
    const juce::String getParameterText (int index) override;
    juce::AudioProcessorParameter* getHostParameter (int index) const;

    // Programs and state chunks.
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& name) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void getCurrentProgramStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;

    // Registration, while the processor and its add-ons are built.
    ValuePort* registerParameter (ValuePort* port, const juce::String& name, int kind);
    ValuePort* createParameter (const juce::String& name, int steps, int kind);
    void addReservedParameters (int n);
    void appendParameterPort (ValuePort* port);
    ValuePort* getParameterPort (int index) const;
    int getParameterCount() const { return parameterCount; }

    // The editor's setters (and MIDI learn's, and the program loader's).
    void setParameterFromEditor (int index, float value, bool notifyHost);
    void setParameterStepFromEditor (int index, int step);
    void queueModulationOffset (int index, float offset);

    // The open editor's queues; set once its value cache is filled, cleared first thing when it
    // goes away. Both take the callback lock, under which every apply runs.
    void setEditorQueue (EditorParameterQueue* queue);

    AudioProcessorMixin* getWaveMixin() const { return waveMixin.get(); }
    void setWaveMixin (AudioProcessorMixin* mixin);
    AudioProcessorMixin* getMidiPortsMixin() const { return midiPortsMixin.get(); }
    void setMidiPortsMixin (AudioProcessorMixin* mixin);

    bool isInitialised() const { return initialised; }
    bool isModified() const { return modified; }

    void setMillisecondClock (const MillisecondClock& clock);

    // The idle timer: drains the ring and refreshes the waves while the host sends no blocks.
    void timerCallback() override;

    virtual void loadProgram (int program, bool notifyHost);
    virtual void steppedParameterChanged (int index, int step);
    virtual void continuousParameterChanged (int index, float value);
    virtual void modulationParameterChanged (int index, float value);
    virtual void processMidi (juce::MidiBuffer& midi);
    virtual void preProcessBlock (juce::AudioBuffer<float>& buffer);
    virtual void processChunk (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                               int count) = 0;
    virtual void postProcessBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi);
    virtual void storeParametersToProgram();

    void respond (const Event& event) override;

protected:
    void finishConstruction();
    void stopIdleTimer();

    void drainParameterUpdates();
    void applyParameter (int index, float value);

    // Samples of the block being processed, for the note layer's offset checks.
    int getBlockSamples() const { return blockSamples; }

private:
    bool pushUpdate (const ParameterUpdate& update);
    bool storeAndPush (int index, float value, const ParameterUpdate& update);
    void applyNow (int index, float value);
    void setHeld (int index, bool held);
    void processMidiLearn (juce::MidiBuffer& midi);

    Document document;
    int currentProgram = 0;
    bool modified = false;
    std::atomic<juce::uint32> lastProcessBlockMs{0};
    bool initialised = false;
    std::array<std::atomic<float>, paramCount> parameterValues{};
    int parameterCount = 0;
    std::unique_ptr<AudioProcessorMixin> waveMixin;
    std::unique_ptr<AudioProcessorMixin> midiPortsMixin;
    std::array<ValuePort*, paramCount> parameterPorts{};
    std::vector<std::unique_ptr<ValuePort>> ownedPorts;
    CircularFifo<ParameterUpdate, updateRingSize> parameterUpdates;
    std::array<std::atomic<juce::uint32>, paramCount> parameterHoldUntil{};
    std::atomic<int> learnTarget{-1};
    std::array<int, 128> controllerToParameter{};
    std::array<int, paramCount> parameterToController{};

    std::array<HostParameter*, paramCount> hostParameters{};
    // Host changes held back by an editor change or a program load, looked at again at every
    // drain until their hold has passed; kept here rather than re-queued, so none is lost to a
    // full ring.
    HeldParameters<paramCount> heldParameters;
    juce::SpinLock updatePushLock;
    juce::SpinLock learnLock;
    EditorParameterQueue* editorQueue = nullptr;
    const MillisecondClock* clock = &MillisecondClock::system();
    int blockSamples = 0;
    bool stopping = false;

    const juce::String bankNewerText;
    const juce::String presetNewerText;
    const juce::String presetLoadedText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioProcessorBase)
};

} // namespace qn
