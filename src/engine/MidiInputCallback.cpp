/*
 * Gathers device messages in one buffer while the audio thread reads the other. The spin lock
 * covers only adding, swapping and clearing; the reading itself needs no lock, because the swap
 * has already turned the device thread to the other buffer.
 */
#include "engine/MidiInputCallback.h"

#include <cstdint>

namespace qn
{

namespace
{

// What juce::MidiBuffer stores per message besides its bytes: the sample position and the size.
constexpr int eventHeaderBytes = (int) (sizeof (int32_t) + sizeof (uint16_t));

} // namespace

MidiInputCallback::MidiInputCallback()
    : current (&bufferA)
{
    bufferA.ensureSize ((size_t) bufferBytes);
    bufferB.ensureSize ((size_t) bufferBytes);
}

MidiInputCallback::~MidiInputCallback() = default;

int MidiInputCallback::channelOf (const juce::MidiMessage& message)
{
    if (message.getRawDataSize() < 1)
        return 0;
    const int status = message.getRawData()[0];
    // Status 0x93 gives 3 + 1 = channel 4, while 0xF8 gives 0.
    return status >= 0xF0 ? 0 : (status & 0x0F) + 1;
}

void MidiInputCallback::handleIncomingMidiMessage (juce::MidiInput*,
                                                   const juce::MidiMessage& message)
{
    const int wanted = channel.load (std::memory_order_relaxed);
    if (wanted != 0 && channelOf (message) != wanted)
        return;

    const int bytes = message.getRawDataSize();
    const juce::SpinLock::ScopedLockType lock (bufferLock);
    // The check comes before the add so that the reserved space is never exceeded: 227 three-byte
    // messages take 2043 bytes, and one more would need 2052 and is dropped.
    if (accepting && current->data.size() + eventHeaderBytes + bytes <= bufferBytes)
        current->addEvent (message.getRawData(), bytes, 0);
}

const juce::MidiBuffer& MidiInputCallback::takeMessages()
{
    juce::MidiBuffer* filled = nullptr;
    {
        const juce::SpinLock::ScopedLockType lock (bufferLock);
        filled = current;
        current = filled == &bufferA ? &bufferB : &bufferA;
        // This is the buffer that the previous call returned, so that result ends here.
        current->clear();
    }
    return *filled;
}

void MidiInputCallback::setChannel (int newChannel)
{
    channel.store (newChannel, std::memory_order_relaxed);
}

void MidiInputCallback::open()
{
    clearBoth (true);
}

void MidiInputCallback::close()
{
    clearBoth (false);
}

void MidiInputCallback::clearBoth (bool accept)
{
    const juce::SpinLock::ScopedLockType lock (bufferLock);
    bufferA.clear();
    bufferB.clear();
    // Changed under the lock that guards adding, so a late message is either wiped with the
    // buffers or refused.
    accepting = accept;
}

} // namespace qn
