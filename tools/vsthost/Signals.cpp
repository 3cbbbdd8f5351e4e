/*
 * Builds a stereo test signal from a short text whose first part picks the kind. The buffer is
 * sized and silenced before the arguments are checked, so a failed call leaves silence of the
 * requested length.
 */
#include "Signals.h"

namespace vsthost
{

juce::String makeSignal (const juce::String& spec, double sampleRate, int numSamples,
                         juce::AudioBuffer<float>& out)
{
    const auto parts = juce::StringArray::fromTokens (spec, ":", "");
    const auto kind = parts[0];
    out.setSize (2, numSamples);
    out.clear();

    if (kind == "sine")
    {
        // Text that is not a number reads as 0 and is refused here too.
        if (parts.size() < 2 || parts[1].getDoubleValue() <= 0.0)
            return "sine needs a frequency above 0, as sine:FREQ[:AMP]";
        const double frequency = parts[1].getDoubleValue();
        const float amplitude = parts.size() > 2 ? parts[2].getFloatValue() : 0.5f;
        for (int i = 0; i < numSamples; ++i)
        {
            // The phase is computed from the sample index, so no error builds up over a long
            // signal. At 48000 Hz, 1000 Hz repeats every 48 samples.
            const auto v = amplitude * (float) std::sin (juce::MathConstants<double>::twoPi *
                                                         frequency * i / sampleRate);
            out.setSample (0, i, v);
            out.setSample (1, i, v);
        }
        return {};
    }

    if (kind == "const")
    {
        if (parts.size() < 2)
            return "const needs a value, as const:VALUE";
        const float value = parts[1].getFloatValue();
        for (int ch = 0; ch < 2; ++ch)
            juce::FloatVectorOperations::fill (out.getWritePointer (ch), value, numSamples);
        return {};
    }

    if (kind == "noise")
    {
        // A given seed repeats the same noise, and 1 is the default. The channels draw in turn
        // from one generator, so left and right differ; values run from -1 up to, but not
        // including, 1.
        juce::Random random (parts.size() > 1 ? parts[1].getLargeIntValue() : 1);
        for (int i = 0; i < numSamples; ++i)
            for (int ch = 0; ch < 2; ++ch)
                out.setSample (ch, i, random.nextFloat() * 2.0f - 1.0f);
        return {};
    }

    return "unknown signal '" + spec + "' (sine:FREQ[:AMP], const:VALUE or noise[:SEED])";
}

} // namespace vsthost
