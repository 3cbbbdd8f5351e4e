// Fakes shared by the processor core's tests: a settable clock and a scripted play head.
#pragma once

#include "engine/MillisecondClock.h"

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

class FakePlayHead : public juce::AudioPlayHead
{
public:
    FakePlayHead (double tempo, double ppq, bool playing)
    {
        info.setBpm (tempo);
        info.setPpqPosition (ppq);
        info.setTimeInSeconds (ppq * 60.0 / tempo);
        info.setIsPlaying (playing);
    }

    juce::Optional<PositionInfo> getPosition() const override { return info; }

    PositionInfo info;
};

inline juce::MidiBuffer midiOf (std::initializer_list<std::pair<juce::MidiMessage, int>> events)
{
    juce::MidiBuffer midi;
    for (const auto& e : events)
        midi.addEvent (e.first, e.second);
    return midi;
}

} // namespace enginetest
