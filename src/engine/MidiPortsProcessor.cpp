/*
 * Merges a MIDI input device into the host's MIDI and sends outgoing messages to a device or back
 * to the host. A parameter change leaves a numbered request, the timer takes it and closes the old
 * device before it opens the new one, and the audio thread sees the result through inputOpen and
 * openOutput. Two locks share the work: deviceLock keeps device changes and destruction apart, and
 * the processor's callback lock keeps a swap out of a running block. Slow device calls stay
 * outside the callback lock so that audio does not wait for them.
 */
#include "engine/MidiPortsProcessor.h"

#include "engine/AudioProcessorNotesBase.h"
#include "engine/JuceMidiDeviceProvider.h"
#include "messaging/EventIds.h"

namespace qn
{

// Packs a serial number into the high 32 bits and the step into the low 32, so both change in one
// atomic write. The loop retries when another thread asked in between. Only the latest request
// survives: asking for 2 and then 5 before a tick opens just 5.
void MidiPortsProcessor::DeviceRequest::ask (int step) noexcept
{
    auto current = asked.load (std::memory_order_relaxed);
    juce::uint64 next = 0;
    do
    {
        const auto serial = (juce::uint32) (current >> 32) + 1u;
        next = ((juce::uint64) serial << 32) | (juce::uint32) step;
    } while (!asked.compare_exchange_weak (current, next, std::memory_order_release,
                                           std::memory_order_relaxed));
}

bool MidiPortsProcessor::DeviceRequest::take (int& step) noexcept
{
    const auto current = asked.load (std::memory_order_acquire);
    const auto serial = (juce::uint32) (current >> 32);
    // Both serials start at 0, so nothing is pending before the first ask(). `taken` needs no
    // atomic because serviceDevices() calls this under deviceLock.
    if (serial == taken)
        return false;
    taken = serial;
    step = (int) (juce::uint32) current;
    return true;
}

//==============================================================================
MidiPortsProcessor::MidiPortsProcessor (AudioProcessorNotesBase& owner)
    : MidiPortsProcessor (owner, std::make_unique<JuceMidiDeviceProvider>())
{
}

// The name lists are fetched through `devices`, which therefore has to stay declared before them.
// Listing here also fixes the provider's indices, so step k keeps meaning the name at k - 1.
MidiPortsProcessor::MidiPortsProcessor (AudioProcessorNotesBase& owner,
                                        std::unique_ptr<MidiDeviceProvider> deviceProvider)
    : AudioProcessorMixin (owner)
    , notesLayer (owner)
    , devices (std::move (deviceProvider))
    , callback (std::make_unique<MidiInputCallback>())
    , inputNames (devices->getInputNames())
    , outputNames (devices->getOutputNames())
    , openFailedText ("Error\nCannot open this MIDI port. Please choose another MIDI port.")
{
    startTimer (deviceTimerMs);
}

MidiPortsProcessor::~MidiPortsProcessor()
{
    stopTimer();
    // A tick that is already running holds the device lock; once it is ours no tick is inside,
    // and the flag keeps a late one from starting.
    const juce::ScopedLock lock (deviceLock);
    stopping = true;
    closeMidiOutput();
    closeMidiInput();
    // The input device holds a reference to the callback, so the callback goes only after the
    // device is closed.
    callback.reset();
}

//==============================================================================
void MidiPortsProcessor::createMidiInParameters()
{
    // One step more than there are devices, as step 0 means none: three inputs give steps 0 to 3.
    midiInPort = processor->createParameter ("Midi In", inputNames.size() + 1, portKindParameter);
    // Step 0 passes all channels and steps 1 to 16 are the channel numbers, so the step goes to
    // the callback unchanged.
    midiInChannelPort = processor->createParameter ("Midi In Channel", 17, portKindParameter);
    midiInOctavePort = processor->createParameter ("Midi In Octave", 12, portKindParameter);
    midiInNotePort = processor->createParameter ("Midi In Note", 12, portKindParameter);
}

void MidiPortsProcessor::createMidiOutParameters()
{
    midiOutPort =
        processor->createParameter ("Midi Out", outputNames.size() + 1, portKindParameter);
    // There is no step for all channels here, so step 0 is channel 1 and the step is raised by one
    // when stored.
    midiOutChannelPort = processor->createParameter ("Midi Out Channel", 16, portKindParameter);
}

bool MidiPortsProcessor::isPortOf (const ValuePort* port, int index)
{
    // A port that has not been created is null and matches no index.
    return port != nullptr && port->index == index;
}

void MidiPortsProcessor::parameterChanged (int index, int step)
{
    if (isPortOf (midiInPort, index))
        selectMidiInput (step);
    else if (isPortOf (midiInChannelPort, index))
        setMidiInChannel (step);
    else if (isPortOf (midiInOctavePort, index) || isPortOf (midiInNotePort, index))
        updateNoteFilter();
    else if (isPortOf (midiOutPort, index))
        selectMidiOutput (step);
    else if (isPortOf (midiOutChannelPort, index))
        setMidiOutChannelFromStep (step);
}

int MidiPortsProcessor::noteFilterFor (int octaveStep, int noteStep)
{
    if (octaveStep < 1)
        return -1;
    // Octave step 1 starts at note 0, so octave step 6 with note step 0 gives 72 + 0 - 12 = 60.
    // Steps 11 and 11 give 131, which is out of range and becomes -1.
    const int note = octaveStep * 12 + noteStep - 12;
    return note > 128 ? -1 : note;
}

void MidiPortsProcessor::updateNoteFilter()
{
    if (midiInOctavePort == nullptr || midiInNotePort == nullptr)
        return;
    notesLayer.setNoteFilter (
        noteFilterFor (midiInOctavePort->getStep(), midiInNotePort->getStep()));
}

//==============================================================================
void MidiPortsProcessor::processMidi (juce::MidiBuffer& hostMidi)
{
    if (!inputOpen.load (std::memory_order_acquire))
        return;
    // Events at an equal position keep the order they were added in, so the host's own events at
    // sample 0 come before the device's.
    for (const auto metadata : callback->takeMessages())
        hostMidi.addEvent (metadata.data, metadata.numBytes, 0);
}

void MidiPortsProcessor::afterProcessBlock (juce::AudioBuffer<float>&, juce::MidiBuffer& hostMidi)
{
    // The buffer also carries MIDI back to the host, so without this the merged device notes would
    // leave with the output.
    if (inputOpen.load (std::memory_order_acquire))
        hostMidi.clear();
}

juce::StringArray MidiPortsProcessor::getMidiInputNames()
{
    return inputNames;
}

juce::StringArray MidiPortsProcessor::getMidiOutputNames()
{
    return outputNames;
}

void MidiPortsProcessor::sendMidiOut (juce::MidiBuffer& hostMidi, const juce::MidiMessage& message,
                                      int samplePosition)
{
    // The pointer stays valid for the whole block because closeMidiOutput() clears it under the
    // callback lock before deleting the device. A device gets the message at once, without regard
    // to samplePosition.
    if (auto* device = openOutput.load (std::memory_order_acquire))
        device->sendMessageNow (message);
    else
        hostMidi.addEvent (message, samplePosition);
}

bool MidiPortsProcessor::isMidiInputClosed()
{
    return !inputOpen.load (std::memory_order_acquire);
}

bool MidiPortsProcessor::isMidiOutputClosed()
{
    return openOutput.load (std::memory_order_acquire) == nullptr;
}

int MidiPortsProcessor::getMidiOutChannel()
{
    return outChannel.load (std::memory_order_relaxed);
}

void MidiPortsProcessor::setMidiOutChannel (int channel)
{
    outChannel.store (channel, std::memory_order_relaxed);
}

void MidiPortsProcessor::setMidiOutChannelFromStep (int step)
{
    setMidiOutChannel (step + 1);
}

void MidiPortsProcessor::setMidiInChannel (int channel)
{
    callback->setChannel (channel);
}

void MidiPortsProcessor::selectMidiInput (int step)
{
    inputRequest.ask (step);
}

void MidiPortsProcessor::selectMidiOutput (int step)
{
    outputRequest.ask (step);
}

//==============================================================================
void MidiPortsProcessor::timerCallback()
{
    serviceDevices();
}

void MidiPortsProcessor::serviceDevices()
{
    JUCE_ASSERT_MESSAGE_THREAD
    const juce::ScopedLock lock (deviceLock);
    if (stopping)
        return;

    int step = 0;
    if (inputRequest.take (step))
        openMidiInput (step);
    if (outputRequest.take (step))
        openMidiOutput (step);
}

void MidiPortsProcessor::openMidiInput (int step)
{
    // The old device is closed even when the same step is asked for again, and it stays closed if
    // the new one fails to open.
    closeMidiInput();
    if (step == 0)
        return;

    // Needed before start(), since an earlier close() left the callback dropping messages. The
    // callback lock is not needed: inputOpen is false here, so no block is taking messages.
    callback->open();
    auto opened = devices->openInput (step - 1, *callback);
    if (opened == nullptr)
    {
        callback->close();
        postString (evErrorMessage, openFailedText);
        return;
    }

    // What arrives before inputOpen is set waits in the callback's buffer for the first block that
    // takes it.
    opened->start();
    const juce::ScopedLock lock (processor->getCallbackLock());
    input = std::move (opened);
    inputOpen.store (true, std::memory_order_release);
}

void MidiPortsProcessor::closeMidiInput()
{
    if (input == nullptr)
        return;

    // Stopped first, so that the device thread no longer calls the callback when its buffers are
    // emptied below.
    input->stop();
    std::unique_ptr<MidiInputDevice> closed;
    {
        const juce::ScopedLock lock (processor->getCallbackLock());
        // Only the ownership moves under the lock; the slow deletion waits until the lock is
        // released.
        closed = std::move (input);
        inputOpen.store (false, std::memory_order_release);
    }
    // No block takes messages any more; what the device gathered must not replay at a reopen.
    callback->close();
    closed.reset();
}

void MidiPortsProcessor::openMidiOutput (int step)
{
    closeMidiOutput();
    if (step == 0)
        return;

    auto opened = devices->openOutput (step - 1);
    if (opened == nullptr)
    {
        postString (evErrorMessage, openFailedText);
        return;
    }

    const juce::ScopedLock lock (processor->getCallbackLock());
    output = std::move (opened);
    openOutput.store (output.get(), std::memory_order_release);
}

void MidiPortsProcessor::closeMidiOutput()
{
    if (output == nullptr)
        return;

    std::unique_ptr<MidiOutputDevice> closed;
    {
        // Taking the lock waits for a running block to end, so no sendMidiOut() still uses the
        // device when it is deleted below.
        const juce::ScopedLock lock (processor->getCallbackLock());
        openOutput.store (nullptr, std::memory_order_release);
        closed = std::move (output);
    }
    closed.reset();
}

} // namespace qn
