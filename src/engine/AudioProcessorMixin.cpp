/*
 * Supplies the neutral behaviour of an add-on, so the processor can call a slot without first
 * asking what the add-on supports. The notifications and block steps do nothing, while the queries
 * answer with null, zero, an empty list or a closed port. Callers therefore have to treat those
 * answers as "not available". The one thing set up here is the link to the owning processor.
 */
#include "engine/AudioProcessorMixin.h"

#include "engine/AudioProcessorBase.h"

namespace qn
{

// The owner is passed on as the node's parent and also kept under its own type. It is not owned
// here: the processor owns its add-ons, so it has to outlive them.
AudioProcessorMixin::AudioProcessorMixin (AudioProcessorBase& owner)
    : AudioNode (&owner)
    , processor (&owner)
{
}

AudioProcessorMixin::~AudioProcessorMixin() = default;

void AudioProcessorMixin::processMidi (juce::MidiBuffer&) {}

void AudioProcessorMixin::preRender (juce::AudioBuffer<float>&, int, int) {}

void AudioProcessorMixin::processBlock (juce::AudioBuffer<float>&) {}

void AudioProcessorMixin::postRender (juce::AudioBuffer<float>&, juce::MidiBuffer&, int, int) {}

void AudioProcessorMixin::afterProcessBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}

void AudioProcessorMixin::parameterChanged (int, int) {}

void AudioProcessorMixin::createWaves (int, int, bool) {}

void AudioProcessorMixin::createCubicWaves (int, int, bool) {}

void AudioProcessorMixin::createWaveParameters() {}

void AudioProcessorMixin::waveParameterChanged (int) {}

Wave* AudioProcessorMixin::getWave (int)
{
    return nullptr;
}

WaveEditData* AudioProcessorMixin::getWaveEditData()
{
    return nullptr;
}

const float* AudioProcessorMixin::getWaveTable (int)
{
    return nullptr;
}

// Zero matches the null table above, so a loop bounded by this size does not touch the pointer.
int AudioProcessorMixin::getWaveTableSize (int)
{
    return 0;
}

void AudioProcessorMixin::createScopeParameters() {}

void AudioProcessorMixin::setScopeSource (int, Osc*) {}

OscilloscopeData* AudioProcessorMixin::getInputLeftScope (int)
{
    return nullptr;
}

OscilloscopeData* AudioProcessorMixin::getInputRightScope (int)
{
    return nullptr;
}

OscilloscopeData* AudioProcessorMixin::getOutputLeftScope (int)
{
    return nullptr;
}

OscilloscopeData* AudioProcessorMixin::getOutputRightScope (int)
{
    return nullptr;
}

void AudioProcessorMixin::scopeModeChanged() {}

void AudioProcessorMixin::createMidiInParameters() {}

void AudioProcessorMixin::createMidiOutParameters() {}

juce::StringArray AudioProcessorMixin::getMidiInputNames()
{
    return {};
}

juce::StringArray AudioProcessorMixin::getMidiOutputNames()
{
    return {};
}

void AudioProcessorMixin::sendMidiOut (juce::MidiBuffer&, const juce::MidiMessage&, int) {}

// Without a port there is nothing to receive from, so the default answer is closed rather than
// open.
bool AudioProcessorMixin::isMidiInputClosed()
{
    return true;
}

bool AudioProcessorMixin::isMidiOutputClosed()
{
    return true;
}

int AudioProcessorMixin::getMidiOutChannel()
{
    return 0;
}

} // namespace qn
