// The plug-in's entry points and the factory that JUCE's VST 2 wrapper calls for every new
// instance. JUCE's wrapper exports VSTPluginMain and main itself; the build renames those in its
// object (to juceVstPluginMain and juceVstMain), so that the host finds the entry points below,
// which put the host dispatcher in front of the wrapper's.
#include "product/AudioProcessor.h"
#include "product/HostDispatcher.h"

extern "C" AEffect* juceVstPluginMain (audioMasterCallback host);

extern "C" __attribute__ ((visibility ("default"))) AEffect*
VSTPluginMain (audioMasterCallback host);
extern "C" __attribute__ ((visibility ("default"))) AEffect*
VSTPluginMain (audioMasterCallback host)
{
    return qn::HostDispatcher::install (juceVstPluginMain (host));
}

// Older hosts look for `main`, which C++ reserves: the symbol gets its name from the assembler.
extern "C" __attribute__ ((visibility ("default"))) AEffect*
tidewheelMain (audioMasterCallback host) asm("main");
extern "C" __attribute__ ((visibility ("default"))) AEffect*
tidewheelMain (audioMasterCallback host)
{
    return VSTPluginMain (host);
}

juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new qn::AudioProcessor();
}
