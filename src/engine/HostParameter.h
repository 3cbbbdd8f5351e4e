// The host's view of one parameter index: a JUCE parameter object over the processor's registry.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace qn
{

class AudioProcessorBase;

// Value, name, text and text-to-value go to the registry by index; setValue is the host's
// automation path. The editor tells the host of its changes with
// sendValueChangedMessageToListeners, which never comes back through setValue.
class HostParameter : public juce::AudioProcessorParameter
{
public:
    HostParameter (AudioProcessorBase& owner, int parameterIndex);

    float getValue() const override;
    void setValue (float newValue) override;
    float getDefaultValue() const override;
    juce::String getName (int maximumStringLength) const override;
    juce::String getLabel() const override;
    juce::String getText (float value, int maximumStringLength) const override;
    float getValueForText (const juce::String& text) const override;

private:
    AudioProcessorBase& processor;
    const int index;

    JUCE_DECLARE_NON_COPYABLE (HostParameter)
};

} // namespace qn
