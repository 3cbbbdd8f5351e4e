// Fakes shared by the processor core's tests: a settable clock and MIDI built from messages.
#pragma once

#include "engine/MillisecondClock.h"
#include "support/FakePlayHead.h"

#include <juce_audio_processors/juce_audio_processors.h>

namespace enginetest
{

class FakeClock : public qn::MillisecondClock
{
public:
    explicit FakeClock (juce::uint32 start)
        : time (start)
    {
    }
    juce::uint32 now() const override { return time; }

    juce::uint32 time;
};

inline juce::MidiBuffer midiOf (std::initializer_list<std::pair<juce::MidiMessage, int>> events)
{
    juce::MidiBuffer midi;
    for (const auto& e : events)
        midi.addEvent (e.first, e.second);
    return midi;
}

} // namespace enginetest
