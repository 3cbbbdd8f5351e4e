// A play head that tells a hosted plug-in a steady tempo from a start position.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace vsthost
{

class HostPlayHead : public juce::AudioPlayHead
{
public:
    HostPlayHead (double sampleRate, double bpm, double ppqStart, bool playing);

    // Moves the play head to the given sample of the render.
    void setSamplePosition (juce::int64 sample);

    juce::Optional<PositionInfo> getPosition() const override;

private:
    double sampleRate;
    double bpm;
    double ppqStart;
    bool playing;
    juce::int64 samplePosition = 0;
};

} // namespace vsthost
