// The factory of the test plug-in.
#include "TestProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new testplugin::TestProcessor();
}
