// Fakes for the MIDI-port tests: MIDI devices that a test can offer, fail and feed from a device
// thread, and a small processor on the notes base that builds the MIDI-port add-on with them.
#pragma once

#include "BinaryData.h"
#include "engine/AudioProcessorNotesBase.h"
#include "engine/MidiPortsProcessor.h"
#include "messaging/EventIds.h"
#include "support/RecordingVoice.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace miditest
{

class FakeMidiInput;

// The devices of a pretend computer. The test owns it; the provider, the open devices and the
// test's device thread all work on it. deliver() behaves like a device thread: it reaches the
// callback only while an open input is started, and once stop() has returned it reaches it no
// more.
class FakeMidiDevices
{
public:
    juce::StringArray inputNames;
    juce::StringArray outputNames;
    std::set<int> failingInputs;
    std::set<int> failingOutputs;

    std::atomic<int> inputOpens{0};
    std::atomic<int> starts{0};
    std::atomic<int> stops{0};
    std::atomic<int> inputDeletes{0};
    std::atomic<int> outputOpens{0};
    std::atomic<int> outputDeletes{0};
    // Set when a device was opened, started, stopped or deleted off the message thread.
    std::atomic<bool> offMessageThread{false};

    std::vector<juce::MidiMessage> sentToOutput; // message thread or audio thread, one at a time

    bool deliver (const juce::MidiMessage& message);
    int openInputIndex(); // -1 when no input is open
    bool isStarted();

    void noteDeviceCall()
    {
        if (!juce::MessageManager::getInstance()->isThisTheMessageThread())
            offMessageThread = true;
    }

private:
    friend class FakeMidiInput;
    std::mutex lock;
    FakeMidiInput* open = nullptr;
};

class FakeMidiInput : public qn::MidiInputDevice
{
public:
    FakeMidiInput (FakeMidiDevices& owner, int deviceIndex, juce::MidiInputCallback& target)
        : devices (owner)
        , index (deviceIndex)
        , callback (target)
    {
        devices.noteDeviceCall();
        ++devices.inputOpens;
        const std::lock_guard<std::mutex> guard (devices.lock);
        devices.open = this;
    }

    ~FakeMidiInput() override
    {
        devices.noteDeviceCall();
        ++devices.inputDeletes;
        const std::lock_guard<std::mutex> guard (devices.lock);
        if (devices.open == this)
            devices.open = nullptr;
    }

    void start() override
    {
        devices.noteDeviceCall();
        ++devices.starts;
        const std::lock_guard<std::mutex> guard (devices.lock);
        started = true;
    }

    void stop() override
    {
        devices.noteDeviceCall();
        ++devices.stops;
        const std::lock_guard<std::mutex> guard (devices.lock);
        started = false;
    }

    FakeMidiDevices& devices;
    const int index;
    juce::MidiInputCallback& callback;
    bool started = false; // guarded by the devices' lock
};

inline bool FakeMidiDevices::deliver (const juce::MidiMessage& message)
{
    const std::lock_guard<std::mutex> guard (lock);
    if (open == nullptr || !open->started)
        return false;
    open->callback.handleIncomingMidiMessage (nullptr, message);
    return true;
}

inline int FakeMidiDevices::openInputIndex()
{
    const std::lock_guard<std::mutex> guard (lock);
    return open != nullptr ? open->index : -1;
}

inline bool FakeMidiDevices::isStarted()
{
    const std::lock_guard<std::mutex> guard (lock);
    return open != nullptr && open->started;
}

class FakeMidiOutput : public qn::MidiOutputDevice
{
public:
    explicit FakeMidiOutput (FakeMidiDevices& owner)
        : devices (owner)
    {
        devices.noteDeviceCall();
        ++devices.outputOpens;
    }

    ~FakeMidiOutput() override
    {
        devices.noteDeviceCall();
        ++devices.outputDeletes;
    }

    void sendMessageNow (const juce::MidiMessage& message) override
    {
        devices.sentToOutput.push_back (message);
    }

    FakeMidiDevices& devices;
};

class FakeMidiDeviceProvider : public qn::MidiDeviceProvider
{
public:
    explicit FakeMidiDeviceProvider (FakeMidiDevices& fakeDevices)
        : devices (fakeDevices)
    {
    }

    juce::StringArray getInputNames() override { return devices.inputNames; }
    juce::StringArray getOutputNames() override { return devices.outputNames; }

    std::unique_ptr<qn::MidiInputDevice> openInput (int index,
                                                    juce::MidiInputCallback& callback) override
    {
        devices.noteDeviceCall();
        if (!juce::isPositiveAndBelow (index, devices.inputNames.size()) ||
            devices.failingInputs.count (index) > 0)
            return nullptr;
        return std::make_unique<FakeMidiInput> (devices, index, callback);
    }

    std::unique_ptr<qn::MidiOutputDevice> openOutput (int index) override
    {
        devices.noteDeviceCall();
        if (!juce::isPositiveAndBelow (index, devices.outputNames.size()) ||
            devices.failingOutputs.count (index) > 0)
            return nullptr;
        return std::make_unique<FakeMidiOutput> (devices);
    }

private:
    FakeMidiDevices& devices;
};

// Parameters laid out as in the product around the MIDI-in block: 0 to 7 reserved, 8 "Midi In",
// 9 "Midi In Channel", 10 "Midi In Octave", 11 "Midi In Note", then, when asked for, 12 "Midi
// Out" and 13 "Midi Out Channel", and reserved ones up to 1943. With no fake devices the add-on
// lists the computer's devices through JUCE.
class MidiTestProcessor : public qn::AudioProcessorNotesBase
{
public:
    static constexpr int midiInIndex = 8;
    static constexpr int midiInChannelIndex = 9;
    static constexpr int midiInOctaveIndex = 10;
    static constexpr int midiInNoteIndex = 11;
    static constexpr int midiOutIndex = 12;
    static constexpr int midiOutChannelIndex = 13;

    explicit MidiTestProcessor (FakeMidiDevices* devices, bool withMidiOut = false)
    {
        calls.reserve (10000);
        errors.reserve (100);
        subscribe (qn::evErrorMessage);

        auto addOn = devices != nullptr
                         ? std::make_unique<qn::MidiPortsProcessor> (
                               *this, std::make_unique<FakeMidiDeviceProvider> (*devices))
                         : std::make_unique<qn::MidiPortsProcessor> (*this);
        midiPorts = addOn.get();
        setMidiPortsMixin (std::move (addOn));

        addReservedParameters (8);
        midiPorts->createMidiInParameters();
        if (withMidiOut)
            midiPorts->createMidiOutParameters();
        addReservedParameters (qn::paramCount - getParameterCount());

        voice = std::make_unique<testsupport::RecordingVoice> (*this, calls, 0);
        addVoice (voice.get());
        loadDefaultBank (BinaryData::defaultBank_fxb, BinaryData::defaultBank_fxbSize);
        finishConstruction();
    }

    ~MidiTestProcessor() override { stopIdleTimer(); }

    const juce::String getName() const override { return "MidiTestProcessor"; }

    void renderVoice (qn::ToneBase*, juce::AudioBuffer<float>&, int offset, int count) override
    {
        testsupport::recordCall (calls, {testsupport::VoiceCall::render, 0, offset, count});
    }

    // What the voice was told, in order: "on60", "off", "all", and "r0+32" for a span of 32
    // samples at 0.
    std::vector<std::string> trace() const
    {
        std::vector<std::string> lines;
        for (const auto& c : calls)
        {
            switch (c.kind)
            {
                case testsupport::VoiceCall::noteOn:
                    lines.push_back ("on" + std::to_string (c.a));
                    break;
                case testsupport::VoiceCall::noteOff:
                    lines.push_back ("off");
                    break;
                case testsupport::VoiceCall::allNotesOff:
                    lines.push_back ("all");
                    break;
                case testsupport::VoiceCall::render:
                    lines.push_back ("r" + std::to_string (c.a) + "+" + std::to_string (c.b));
                    break;
                default:
                    break;
            }
        }
        return lines;
    }

    void clearTrace() { calls.clear(); }

    // Note-ons, counted without the log's limit.
    int noteOns() const { return voice->noteOns.load(); }

    void respond (const qn::Event& event) override
    {
        if (event.id == qn::evErrorMessage && errors.size() < errors.capacity())
            errors.push_back (event.getText());
        AudioProcessorNotesBase::respond (event);
    }

    // Applies a parameter as a block would, then lets the add-on act on the message thread.
    void apply (int index, float value)
    {
        setParameterFromEditor (index, value, false);
        drainParameterUpdates();
        midiPorts->serviceDevices();
    }

    // Sets the step of a stepped parameter by the step rule.
    void applyStep (int index, int step)
    {
        apply (index, qn::valueForStep (step, getParameterPort (index)->steps));
    }

    // One block of `samples` with the given host MIDI; returns the host MIDI as the block left
    // it.
    juce::MidiBuffer run (int samples, juce::MidiBuffer midi = {})
    {
        juce::AudioBuffer<float> buffer (2, samples);
        buffer.clear();
        processBlock (buffer, midi);
        return midi;
    }

    using AudioProcessorNotesBase::drainParameterUpdates;

    qn::MidiPortsProcessor* midiPorts = nullptr;
    std::vector<testsupport::VoiceCall> calls;
    std::vector<juce::String> errors;

private:
    std::unique_ptr<testsupport::RecordingVoice> voice;
};

} // namespace miditest
