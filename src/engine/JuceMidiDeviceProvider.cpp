/*
 * Lists the computer's MIDI devices and opens them through JUCE, wrapping each opened device in a
 * small owner class. Listing comes first: the open calls look an index up in the array stored by
 * the latest listing, and before any listing they refuse every index.
 */
#include "engine/JuceMidiDeviceProvider.h"

namespace qn
{

namespace
{

class JuceMidiInputDevice : public MidiInputDevice
{
public:
    explicit JuceMidiInputDevice (std::unique_ptr<juce::MidiInput> openDevice)
        : device (std::move (openDevice))
    {
    }

    void start() override { device->start(); }
    void stop() override { device->stop(); }

private:
    std::unique_ptr<juce::MidiInput> device;
};

class JuceMidiOutputDevice : public MidiOutputDevice
{
public:
    explicit JuceMidiOutputDevice (std::unique_ptr<juce::MidiOutput> openDevice)
        : device (std::move (openDevice))
    {
    }

    void sendMessageNow (const juce::MidiMessage& message) override
    {
        device->sendMessageNow (message);
    }

private:
    std::unique_ptr<juce::MidiOutput> device;
};

// Device names as a menu shows them: two devices of one name are told apart by a number.
juce::StringArray namesOf (const juce::Array<juce::MidiDeviceInfo>& devices)
{
    juce::StringArray names;
    for (const auto& device : devices)
        names.add (device.name);
    // Case is ignored and the first of the duplicates is numbered too, so two devices called
    // "Synth" become "Synth (1)" and "Synth (2)". Order and count stay the same, so a name's
    // position is still its device's index.
    names.appendNumbersToDuplicates (true, true);
    return names;
}

} // namespace

juce::StringArray JuceMidiDeviceProvider::getInputNames()
{
    inputs = juce::MidiInput::getAvailableDevices();
    return namesOf (inputs);
}

juce::StringArray JuceMidiDeviceProvider::getOutputNames()
{
    outputs = juce::MidiOutput::getAvailableDevices();
    return namesOf (outputs);
}

std::unique_ptr<MidiInputDevice>
JuceMidiDeviceProvider::openInput (int index, juce::MidiInputCallback& callback)
{
    if (!juce::isPositiveAndBelow (index, inputs.size()))
        return nullptr;
    // A device that has gone since the listing fails to open here, and the null is passed on to
    // the caller.
    auto device = juce::MidiInput::openDevice (inputs[index].identifier, &callback);
    if (device == nullptr)
        return nullptr;
    return std::make_unique<JuceMidiInputDevice> (std::move (device));
}

std::unique_ptr<MidiOutputDevice> JuceMidiDeviceProvider::openOutput (int index)
{
    if (!juce::isPositiveAndBelow (index, outputs.size()))
        return nullptr;
    auto device = juce::MidiOutput::openDevice (outputs[index].identifier);
    if (device == nullptr)
        return nullptr;
    return std::make_unique<JuceMidiOutputDevice> (std::move (device));
}

} // namespace qn
