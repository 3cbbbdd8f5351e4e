// Reading and writing the WAV files that the host renders from and to.
#pragma once

#include <juce_audio_formats/juce_audio_formats.h>

namespace vsthost
{

// Reads a WAV file into a stereo buffer (a mono file fills both channels). Returns an error
// text, empty on success.
juce::String readWav (const juce::File& file, juce::AudioBuffer<float>& out, double& sampleRate);

// Writes the buffer as 32-bit float WAV. Returns an error text, empty on success.
juce::String writeWav (const juce::File& file, const juce::AudioBuffer<float>& buffer,
                       double sampleRate);

} // namespace vsthost
