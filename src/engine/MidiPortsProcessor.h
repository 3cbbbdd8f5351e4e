// The processor add-on that takes notes from a MIDI input device of the computer: its four
// MIDI-in parameters, the device, the channel and note filters, and the merge into the host's
// MIDI at the start of every block; also a MIDI output that this product never opens.
#pragma once

#include "engine/AudioProcessorMixin.h"
#include "engine/MidiDeviceProvider.h"
#include "engine/MidiInputCallback.h"
#include "graph/Port.h"

#include <atomic>
#include <memory>

namespace qn
{

class AudioProcessorNotesBase;

// Devices are opened, started, stopped and deleted only on the message thread, by the add-on's
// timer: a parameter change on the apply thread just records the step asked for. The open
// device is swapped in and out under the processor's callback lock, so a block sees a device
// either open for the whole block or not at all.
class MidiPortsProcessor : public AudioProcessorMixin, private juce::Timer
{
public:
    static constexpr int deviceTimerMs = 50;

    // [message] Lists the devices through JUCE.
    explicit MidiPortsProcessor (AudioProcessorNotesBase& owner);
    MidiPortsProcessor (AudioProcessorNotesBase& owner,
                        std::unique_ptr<MidiDeviceProvider> deviceProvider);
    ~MidiPortsProcessor() override;

    // [message] While the processor is built: "Midi In", "Midi In Channel", "Midi In Octave",
    // "Midi In Note", in that order.
    void createMidiInParameters() override;
    // [message] "Midi Out", "Midi Out Channel".
    void createMidiOutParameters() override;
    // [callback lock held] The apply path's stepped changes.
    void parameterChanged (int index, int step) override;

    // [audio] With an input open, the device's messages join the host's MIDI at sample 0,
    // and the host's MIDI is cleared after the block.
    void processMidi (juce::MidiBuffer& hostMidi) override;
    void afterProcessBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& hostMidi) override;

    // [any thread] The device names listed at construction, in step order after "none".
    juce::StringArray getMidiInputNames() override;
    juce::StringArray getMidiOutputNames() override;
    // [audio] Inside processBlock: with no output open the message joins the host's MIDI, else it
    // goes to the device at once.
    void sendMidiOut (juce::MidiBuffer& hostMidi, const juce::MidiMessage& message,
                      int samplePosition) override;
    // [any thread]
    bool isMidiInputClosed() override;
    bool isMidiOutputClosed() override;
    int getMidiOutChannel() override;

    // [any thread] The ports of the parameters created here, null until created.
    ValuePort* getMidiInPort() const { return midiInPort; }
    ValuePort* getMidiInChannelPort() const { return midiInChannelPort; }
    ValuePort* getMidiInOctavePort() const { return midiInOctavePort; }
    ValuePort* getMidiInNotePort() const { return midiInNotePort; }
    ValuePort* getMidiOutPort() const { return midiOutPort; }
    ValuePort* getMidiOutChannelPort() const { return midiOutChannelPort; }

    // [any thread]
    void setMidiOutChannel (int channel);
    void setMidiOutChannelFromStep (int step);
    void setMidiInChannel (int channel);
    // [any thread] Ask for the input or output of a step (0 none, k device k - 1), as the
    // parameters do; the device changes on the message thread.
    void selectMidiInput (int step);
    void selectMidiOutput (int step);

    // [message] Carries out the device changes asked for since the last call. The timer calls
    // it; a caller on the message thread may call it to act at once.
    void serviceDevices();

    // [callback lock held] From the steps of "Midi In Octave" and "Midi In Note", into the
    // notes layer.
    void updateNoteFilter();
    // [any thread] -1 (every note) for octave step 0 or a note above 128, else the note number.
    static int noteFilterFor (int octaveStep, int noteStep);

private:
    // A step asked for on the apply thread and taken on the message thread. Requests are
    // numbered, so a change away and back before the timer runs still reopens the device.
    class DeviceRequest
    {
    public:
        void ask (int step) noexcept;
        bool take (int& step) noexcept;

    private:
        std::atomic<juce::uint64> asked{0};
        juce::uint32 taken = 0;
    };

    void timerCallback() override;
    void openMidiInput (int step);
    void openMidiOutput (int step);
    void closeMidiInput();
    void closeMidiOutput();
    static bool isPortOf (const ValuePort* port, int index);

    AudioProcessorNotesBase& notesLayer;
    std::unique_ptr<MidiDeviceProvider> devices;
    std::unique_ptr<MidiInputCallback> callback;
    juce::StringArray inputNames;
    juce::StringArray outputNames;
    std::unique_ptr<MidiInputDevice> input;
    std::unique_ptr<MidiOutputDevice> output;
    std::atomic<int> outChannel{1};

    ValuePort* midiInPort = nullptr;
    ValuePort* midiInChannelPort = nullptr;
    ValuePort* midiInOctavePort = nullptr;
    ValuePort* midiInNotePort = nullptr;
    ValuePort* midiOutPort = nullptr;
    ValuePort* midiOutChannelPort = nullptr;

    DeviceRequest inputRequest;
    DeviceRequest outputRequest;
    std::atomic<bool> inputOpen{false};
    std::atomic<MidiOutputDevice*> openOutput{nullptr};
    juce::CriticalSection deviceLock;
    bool stopping = false;

    const juce::String openFailedText;

    JUCE_DECLARE_NON_COPYABLE (MidiPortsProcessor)
};

} // namespace qn
