// The factory of the plug-in with the point editor switched on.
#include "EditableWaveProcessor.h"

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new editablewave::EditableWaveProcessor();
}
