// The factory of the test plug-in with an editor.
#include "TestEditorProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new testeditor::TestEditorProcessor();
}
