// The MIDI devices of the computer through JUCE (ALSA sequencer ports on Linux).
#pragma once

#include "engine/MidiDeviceProvider.h"

namespace qn
{

// Remembers the devices it listed and opens them by their identifiers, so that an index keeps
// naming the device that was listed even when devices come and go later. Without an ALSA
// sequencer both lists are empty.
class JuceMidiDeviceProvider : public MidiDeviceProvider
{
public:
    juce::StringArray getInputNames() override;
    juce::StringArray getOutputNames() override;
    std::unique_ptr<MidiInputDevice> openInput (int index,
                                                juce::MidiInputCallback& callback) override;
    std::unique_ptr<MidiOutputDevice> openOutput (int index) override;

private:
    juce::Array<juce::MidiDeviceInfo> inputs;
    juce::Array<juce::MidiDeviceInfo> outputs;
};

} // namespace qn
