/*
 * Turns a sample count within a render into the position a plug-in asks for, at one fixed tempo in
 * 4/4. The renderer sets the sample before each block; getPosition() then derives everything else
 * from it.
 */
#include "HostPlayHead.h"

namespace vsthost
{

HostPlayHead::HostPlayHead (double rate, double tempo, double ppq, bool isPlaying)
    : sampleRate (rate)
    , bpm (tempo)
    , ppqStart (ppq)
    , playing (isPlaying)
{
}

void HostPlayHead::setSamplePosition (juce::int64 sample)
{
    samplePosition = sample;
}

juce::Optional<juce::AudioPlayHead::PositionInfo> HostPlayHead::getPosition() const
{
    const double seconds = (double) samplePosition / sampleRate;
    const double ppq = ppqStart + seconds * bpm / 60.0;

    PositionInfo info;
    info.setBpm (bpm);
    info.setTimeSignature (TimeSignature{4, 4});
    info.setPpqPosition (ppq);
    info.setPpqPositionOfLastBarStart (std::floor (ppq / 4.0) * 4.0);
    // The clock starts where ppqStart lies on the timeline: at 120 bpm and 44100 Hz, a start of 4
    // quarter notes adds 88200 samples, or 2 seconds.
    info.setTimeInSamples (samplePosition +
                           (juce::int64) std::llround (ppqStart * 60.0 / bpm * sampleRate));
    info.setTimeInSeconds (seconds + ppqStart * 60.0 / bpm);
    info.setIsPlaying (playing);
    return info;
}

} // namespace vsthost
