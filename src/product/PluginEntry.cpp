// The plug-in's entry points and the factory that JUCE's VST 2 wrapper calls for every new
// instance. JUCE's wrapper exports VSTPluginMain and main itself; the build renames those in its
// object (to juceVstPluginMain and juceVstMain), so that the host finds the entry points below,
// which put the host dispatcher in front of the wrapper's.
#include "product/AudioProcessor.h"
#include "product/HostDispatcher.h"

#include <utility>

extern "C" AEffect* juceVstPluginMain (audioMasterCallback host);

namespace
{

// The processor that JUCE's entry point has just made on this thread, for the effect it
// returns.
thread_local juce::AudioProcessor* madeByTheEntryPoint = nullptr;

} // namespace

extern "C" __attribute__ ((visibility ("default"))) AEffect*
VSTPluginMain (audioMasterCallback host);
extern "C" __attribute__ ((visibility ("default"))) AEffect*
VSTPluginMain (audioMasterCallback host)
{
    madeByTheEntryPoint = nullptr;
    auto* effect = juceVstPluginMain (host);
    return qn::HostDispatcher::install (effect, std::exchange (madeByTheEntryPoint, nullptr));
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
    madeByTheEntryPoint = new qn::AudioProcessor();
    return madeByTheEntryPoint;
}
