// A play head that reports whatever position a test gives it, or none.
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace testsupport
{

class FakePlayHead : public juce::AudioPlayHead
{
public:
    // Reports no position.
    FakePlayHead() = default;

    // Reports the tempo, the quarter-note position with its time at that tempo, and the
    // transport state.
    FakePlayHead (double tempo, double ppq, bool playing)
        : position (positionAt (tempo, ppq, ppq * 60.0 / tempo, playing))
    {
    }

    juce::Optional<PositionInfo> getPosition() const override { return position; }

    static PositionInfo positionAt (double bpm, double ppq, double seconds, bool playing)
    {
        PositionInfo info;
        info.setBpm (bpm);
        info.setPpqPosition (ppq);
        info.setTimeInSeconds (seconds);
        info.setIsPlaying (playing);
        return info;
    }

    juce::Optional<PositionInfo> position;
};

} // namespace testsupport
