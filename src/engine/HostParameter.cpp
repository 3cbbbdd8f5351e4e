/*
 * Passes the host's calls for one parameter on to the processor by index and keeps no value of its
 * own, so a read gives whatever the processor holds at that moment. The default is 0 and the label
 * empty for every index.
 */
#include "engine/HostParameter.h"

#include "engine/AudioProcessorBase.h"
#include "engine/ParameterValue.h"

namespace qn
{

HostParameter::HostParameter (AudioProcessorBase& owner, int parameterIndex)
    : processor (owner)
    , index (parameterIndex)
{
}

float HostParameter::getValue() const
{
    return processor.getParameter (index);
}

void HostParameter::setValue (float newValue)
{
    processor.setParameter (index, newValue);
}

float HostParameter::getDefaultValue() const
{
    return 0.0f;
}

juce::String HostParameter::getName (int maximumStringLength) const
{
    return processor.getParameterName (index).substring (0, maximumStringLength);
}

juce::String HostParameter::getLabel() const
{
    return {};
}

juce::String HostParameter::getText (float value, int maximumStringLength) const
{
    return twoDecimalsText (value).substring (0, maximumStringLength);
}

float HostParameter::getValueForText (const juce::String& text) const
{
    // Text that does not start with a number reads as 0 before it is normalised.
    return normalisedValue (text.getFloatValue());
}

} // namespace qn
