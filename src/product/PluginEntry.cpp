// The factory that JUCE's VST 2 wrapper calls for every new instance.
#include "product/AudioProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new qn::AudioProcessor();
}
