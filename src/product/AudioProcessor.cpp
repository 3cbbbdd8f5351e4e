#include "product/AudioProcessor.h"

namespace qn
{

AudioProcessor::AudioProcessor()
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("Input", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Output", juce::AudioChannelSet::stereo(), true))
{
}

const juce::String AudioProcessor::getName() const { return "Tidewheel"; }

bool AudioProcessor::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainInputChannelSet() == juce::AudioChannelSet::stereo()
           && layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

void AudioProcessor::prepareToPlay (double, int) {}

void AudioProcessor::releaseResources() {}

void AudioProcessor::processBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}

double AudioProcessor::getTailLengthSeconds() const { return 15.0; }

bool AudioProcessor::acceptsMidi() const { return true; }

bool AudioProcessor::producesMidi() const { return false; }

bool AudioProcessor::hasEditor() const { return false; }

juce::AudioProcessorEditor* AudioProcessor::createEditor() { return nullptr; }

int AudioProcessor::getNumPrograms() { return 1; }

int AudioProcessor::getCurrentProgram() { return 0; }

void AudioProcessor::setCurrentProgram (int) {}

const juce::String AudioProcessor::getProgramName (int) { return "Tidewheel"; }

void AudioProcessor::changeProgramName (int, const juce::String&) {}

void AudioProcessor::getStateInformation (juce::MemoryBlock&) {}

void AudioProcessor::setStateInformation (const void*, int) {}

} // namespace qn
