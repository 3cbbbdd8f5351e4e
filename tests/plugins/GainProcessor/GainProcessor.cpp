/*
 * Scales stereo audio in place by a fixed gain table that the constructor fills once and
 * processBlock only reads. No state changes between blocks, so preparing, releasing, programs and
 * saved state have nothing to do. JUCE obtains the processor through the factory function at the
 * end.
 */
#include "GainProcessor.h"

namespace gainplugin
{

GainProcessor::GainProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("In", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Out", juce::AudioChannelSet::stereo(), true))
{
    // Rises from 0.5 towards 1 without reaching it: entry 0 is 0.5, entry 256 is 0.75 and entry
    // 511 about 0.999.
    for (int n = 0; n < gainSamples; ++n)
        gain[n] = 0.5f + 0.5f * (float) n / (float) gainSamples;
}

const juce::String GainProcessor::getName() const
{
    return "TwGainProcessor";
}

// Refuses every layout but stereo in and stereo out, mono included.
bool GainProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainInputChannelSet() == juce::AudioChannelSet::stereo() &&
           layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

double GainProcessor::getTailLengthSeconds() const
{
    return 0.0;
}

bool GainProcessor::acceptsMidi() const
{
    return true;
}

bool GainProcessor::producesMidi() const
{
    return false;
}

bool GainProcessor::hasEditor() const
{
    return false;
}

// Null agrees with hasEditor answering false; change the two together.
juce::AudioProcessorEditor* GainProcessor::createEditor()
{
    return nullptr;
}

void GainProcessor::prepareToPlay (double, int) {}

void GainProcessor::releaseResources() {}

void GainProcessor::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&)
{
    const int channels = juce::jmin (buffer.getNumChannels(), 2);
    // Walks the block in pieces of the table's length, so no index passes its end: 1200 samples
    // run as 512, 512 and 176. The ramp restarts with each piece and each block, and an empty
    // block skips the loop.
    for (int offset = 0; offset < buffer.getNumSamples(); offset += gainSamples)
    {
        const int count = juce::jmin (gainSamples, buffer.getNumSamples() - offset);
        for (int ch = 0; ch < channels; ++ch)
        {
            float* out = buffer.getWritePointer (ch, offset);
            for (int n = 0; n < count; ++n)
                out[n] = out[n] * gain[n];
        }
    }
}

int GainProcessor::getNumPrograms()
{
    return 1;
}

int GainProcessor::getCurrentProgram()
{
    return 0;
}

void GainProcessor::setCurrentProgram (int) {}

const juce::String GainProcessor::getProgramName (int)
{
    return {};
}

void GainProcessor::changeProgramName (int, const juce::String&) {}

void GainProcessor::getStateInformation (juce::MemoryBlock&) {}

void GainProcessor::setStateInformation (const void*, int) {}

} // namespace gainplugin

// The caller takes ownership of the new processor.
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new gainplugin::GainProcessor();
}
