// Receives a MIDI input device's messages on the device's thread and hands them to the audio
// thread through a double buffer.
#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <atomic>

namespace qn
{

// The device thread adds into the current buffer; once per block the audio thread makes the
// other buffer current and reads the filled one. Both buffers have their space reserved up
// front and never grow: a message that does not fit into the current buffer is dropped, so
// one block takes at most bufferBytes of messages and neither side allocates.
class MidiInputCallback : public juce::MidiInputCallback
{
public:
    // Room of each buffer, in juce::MidiBuffer bytes (a three-byte message takes nine).
    static constexpr int bufferBytes = 2048;

    MidiInputCallback();
    ~MidiInputCallback() override;

    // Device thread: a message of the chosen channel joins the current buffer at sample 0.
    void handleIncomingMidiMessage (juce::MidiInput* source,
                                    const juce::MidiMessage& message) override;

    // Audio thread, once per block: the messages gathered since the last call, in arrival
    // order. The result stays valid and unchanged until the next call.
    const juce::MidiBuffer& takeMessages();

    // 0 passes every message; 1 to 16 only the messages of that channel (no system messages).
    void setChannel (int newChannel);
    int getChannel() const { return channel.load (std::memory_order_relaxed); }

    // Both empty the two buffers. After close() messages that a device still delivers are
    // dropped, so nothing from before a close is handed over after the next open().
    // Neither may overlap takeMessages().
    void open();
    void close();

    // The channel of a message: 0 for a system message (status 0xF0 and above), else 1 to 16.
    static int channelOf (const juce::MidiMessage& message);

private:
    void clearBoth (bool accept);

    juce::MidiBuffer* current;
    juce::MidiBuffer bufferA;
    juce::MidiBuffer bufferB;
    std::atomic<int> channel{1};
    juce::SpinLock bufferLock;
    bool accepting = true;

    JUCE_DECLARE_NON_COPYABLE (MidiInputCallback)
};

} // namespace qn
