// The framework's plug-in processor: host answers, parameter registry and update ring, programs
// and state chunks, and block processing in spans of at most spanLength samples.
#pragma once

#include "engine/Document.h"
#include "engine/HeldParameters.h"
#include "engine/MidiLearnMap.h"
#include "engine/MillisecondClock.h"
#include "engine/ParameterUpdate.h"
#include "engine/PendingParameters.h"
#include "graph/AudioNode.h"
#include "graph/Dimensions.h"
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
// destructor, before anything that the apply path reaches is destroyed. The derived processor
// also names the plug-in (getName) and hands down its default bank (loadDefaultBank).
//
// Threads: [audio] is the host's audio thread inside processBlock, which JUCE's wrapper runs
// under the callback lock; [message] is the message thread, or a host thread that holds the
// message manager's lock (JUCE's Linux VST 2 wrapper calls in that way); [any thread] may be
// called from any of them at once; [callback lock held] needs getCallbackLock() held by the
// caller. The sources are split by concern: AudioProcessorBase.cpp (lifecycle and block
// processing), AudioProcessorBaseParameters.cpp (registry, update ring, hold-off, apply and
// MIDI learn) and AudioProcessorBasePrograms.cpp (programs and chunks).
class AudioProcessorBase : public juce::AudioProcessor, public AudioNode, public juce::Timer
{
public:
    static constexpr juce::uint32 parameterHoldMs = 1200;
    static constexpr int updateRingSize = 4888;

    // [message]
    AudioProcessorBase();
    // [message]
    ~AudioProcessorBase() override;

    // [any thread] Host answers.
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    double getTailLengthSeconds() const override;
    bool acceptsMidi() const override;
    bool producesMidi() const override;
    bool hasEditor() const override;
    // [message]
    juce::AudioProcessorEditor* createEditor() override;

    // [message] Outside processBlock.
    void prepareToPlay (double sampleRate, int maximumExpectedSamplesPerBlock) override;
    void releaseResources() override;
    // [audio]
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) noexcept override;

    // [any thread] The host's parameters, by index; JUCE's parameter objects (HostParameter)
    // call these. setParameter queues the value, in the ring or, when the ring is full, in the
    // pending set, without a lock the audio thread holds; offline and before the first program
    // has loaded it applies the value at once, taking the callback lock.
    int getNumParameters() override;
    float getParameter (int index) override;
    void setParameter (int index, float value) override;
    const juce::String getParameterName (int index) override;
    const juce::String getParameterText (int index) override;
    juce::AudioProcessorParameter* getHostParameter (int index) const;

    // [any thread] Programs and state chunks; each takes the callback lock.
    int getNumPrograms() override;
    int getCurrentProgram() override;
    void setCurrentProgram (int index) override;
    const juce::String getProgramName (int index) override;
    void changeProgramName (int index, const juce::String& name) override;
    void getStateInformation (juce::MemoryBlock& destData) override;
    void getCurrentProgramStateInformation (juce::MemoryBlock& destData) override;
    void setStateInformation (const void* data, int sizeInBytes) override;
    void setCurrentProgramStateInformation (const void* data, int sizeInBytes) override;

    // [message] Registration, while the processor and its add-ons are built.
    ValuePort* registerParameter (ValuePort* port, const juce::String& name, int kind);
    ValuePort* createParameter (const juce::String& name, int steps, int kind);
    void addReservedParameters (int n);
    void appendParameterPort (ValuePort* port);
    // [any thread] Once built.
    ValuePort* getParameterPort (int index) const;
    int getParameterCount() const { return parameterCount; }

    // [any thread] The editor's setters (and MIDI learn's, and the program loader's): the
    // value is queued for the apply path (in the pending set when the ring is full) and holds
    // back host changes of the index for parameterHoldMs.
    void setParameterFromEditor (int index, float value, bool notifyHost);
    void setParameterStepFromEditor (int index, int step);
    void queueModulationOffset (int index, float offset);

    // [message] A new editor's queue: under the callback lock, so that no apply falls between
    // the two, every index that is neither modulation nor reserved is queued with its current
    // step (stepped ports) or base value, and the queue becomes the one the apply path feeds;
    // then every learned controller is announced to the editor (evMidiMapping).
    void linkEditorQueue (EditorParameterQueue& queue);
    // [message] Under the callback lock, the apply path stops feeding the queue, if it is the
    // linked one. The editor calls this first thing when it goes.
    void unlinkEditorQueue (EditorParameterQueue& queue);
    // [callback lock held] Whether an editor's queue is linked, that is whether an editor is
    // open: the audio side leaves undone what only an editor shows.
    bool isEditorLinked() const noexcept { return editorQueue != nullptr; }

    // [message] The add-on slots, filled while the processor is built; the processor owns
    // the add-ons.
    AudioProcessorMixin* getWaveMixin() const { return waveMixin.get(); }
    void setWaveMixin (std::unique_ptr<AudioProcessorMixin> mixin);
    AudioProcessorMixin* getMidiPortsMixin() const { return midiPortsMixin.get(); }
    void setMidiPortsMixin (std::unique_ptr<AudioProcessorMixin> mixin);

    // [any thread]
    bool isInitialised() const { return initialised; }
    // [callback lock held]
    bool isModified() const { return modified; }

    // [message] Before the clock is used; it must outlive the processor.
    void setMillisecondClock (const MillisecondClock& clock);

    // [message] The idle timer: drains the ring and refreshes the waves while the host sends
    // no blocks.
    void timerCallback() override;

    // [any thread] Takes the callback lock.
    virtual void loadProgram (int program, bool notifyHost);
    // [callback lock held] The apply path's hooks.
    virtual void steppedParameterChanged (int index, int step);
    virtual void continuousParameterChanged (int index, float value);
    virtual void modulationParameterChanged (int index, float value);
    // [audio] The steps of processBlock.
    virtual void processMidi (juce::MidiBuffer& midi);
    virtual void preProcessBlock (juce::AudioBuffer<float>& buffer);
    virtual void processChunk (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi, int offset,
                               int count) = 0;
    virtual void postProcessBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi);
    // [any thread] Takes the callback lock.
    virtual void storeParametersToProgram();

    // On the thread that posts: MIDI learn's target and unmapping.
    void respond (const Event& event) override;

protected:
    // [message] The last step of the most derived constructor, and the first of its
    // destructor.
    void finishConstruction();
    void stopIdleTimer();

    // [message] Before finishConstruction(): the bank file that program 0 starts from (the
    // product embeds one). Without it the document starts zero-filled.
    void loadDefaultBank (const void* file, int fileSize);

    // [callback lock held]
    void drainParameterUpdates();
    void applyParameter (int index, float value);

    // [audio] Samples of the block being processed, for the note layer's offset checks.
    int getBlockSamples() const { return blockSamples; }

private:
    // [any thread, callback lock not held] After a program or a chunk has loaded.
    void askHostToReadTheParameters();
    bool pushUpdate (const ParameterUpdate& update);
    bool storeAndPush (int index, float value, const ParameterUpdate& update);
    void queueEditorValue (int index, float value);
    void applyNow (int index, float value);
    void processMidiLearn (juce::MidiBuffer& midi);

    // Guarded by the callback lock: the stored programs, which one is current and whether it
    // changed since it loaded.
    Document document;
    int currentProgram = 0;
    bool modified = false;

    std::atomic<juce::uint32> lastProcessBlockMs{0};
    bool initialised = false;
    // The newest value of every index, written by the setters under updatePushLock.
    std::array<std::atomic<float>, paramCount> parameterValues{};
    int parameterCount = 0;
    std::unique_ptr<AudioProcessorMixin> waveMixin;
    std::unique_ptr<AudioProcessorMixin> midiPortsMixin;
    std::array<ValuePort*, paramCount> parameterPorts{};
    std::vector<std::unique_ptr<ValuePort>> ownedPorts;
    CircularFifo<ParameterUpdate, updateRingSize> parameterUpdates;
    std::array<std::atomic<juce::uint32>, paramCount> parameterHoldUntil{};
    std::atomic<int> learnTarget{-1};
    MidiLearnMap midiLearnMap;

    std::array<HostParameter*, paramCount> hostParameters{};
    // Guarded by the callback lock: host changes held back by an editor change or a program
    // load, looked at again at every drain until their hold has passed; kept here rather than
    // re-queued, so none is lost to a full ring.
    HeldParameters<paramCount> heldParameters;
    // Lock-free: the indices the drain looks at after the ring. The editor's found the ring
    // full, carry their newest value in pendingEditorValues (written under updatePushLock) and
    // override held host changes as their ring items do; the host's are the host changes the
    // ring brought or that found it full, each looked at once per drain however often it came,
    // with the value table's value, and held back as a ring item would be.
    PendingParameters<paramCount> pendingFromEditor;
    std::array<std::atomic<float>, paramCount> pendingEditorValues{};
    PendingParameters<paramCount> pendingFromHost;
    juce::SpinLock updatePushLock;
    // Guarded by the callback lock.
    EditorParameterQueue* editorQueue = nullptr;
    const MillisecondClock* clock = &MillisecondClock::system();
    int blockSamples = 0;
    // Guarded by the callback lock: set once the idle timer has stopped for good.
    bool stopping = false;

    const juce::String bankNewerText;
    const juce::String presetNewerText;
    const juce::String presetLoadedText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AudioProcessorBase)
};

} // namespace qn
