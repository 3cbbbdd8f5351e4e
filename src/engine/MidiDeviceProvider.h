// The computer's MIDI devices as the MIDI-port add-on sees them: list, open, start, stop.
#pragma once

#include <juce_audio_devices/juce_audio_devices.h>

#include <memory>

namespace qn
{

// An open input device. Deleting it closes it; opening, starting, stopping and deleting are
// slow system calls, made on the message thread.
class MidiInputDevice
{
public:
    virtual ~MidiInputDevice() = default;

    // After start() the device thread calls the callback given at opening; once stop() has
    // returned it calls it no more.
    virtual void start() = 0;
    virtual void stop() = 0;
};

// An open output device; deleting it closes it.
class MidiOutputDevice
{
public:
    virtual ~MidiOutputDevice() = default;

    virtual void sendMessageNow (const juce::MidiMessage& message) = 0;
};

// The device indices of openInput() and openOutput() are positions in the lists that
// getInputNames() and getOutputNames() returned last; an index outside them opens nothing.
class MidiDeviceProvider
{
public:
    virtual ~MidiDeviceProvider() = default;

    virtual juce::StringArray getInputNames() = 0;
    virtual juce::StringArray getOutputNames() = 0;

    // Null when the device cannot be opened.
    virtual std::unique_ptr<MidiInputDevice> openInput (int index,
                                                        juce::MidiInputCallback& callback) = 0;
    virtual std::unique_ptr<MidiOutputDevice> openOutput (int index) = 0;
};

} // namespace qn
