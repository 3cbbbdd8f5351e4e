// Test signals that the host can render through a plug-in in place of a WAV file.
#pragma once

#include <juce_audio_basics/juce_audio_basics.h>

namespace vsthost
{

// Parses "sine:FREQ[:AMP]", "const:VALUE" or "noise[:SEED]" and fills a stereo buffer of
// the given length. Returns an error text, empty on success.
juce::String makeSignal (const juce::String& spec, double sampleRate, int numSamples,
                         juce::AudioBuffer<float>& out);

} // namespace vsthost
