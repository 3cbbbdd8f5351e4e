// The plug-in's entry points and the factory that JUCE's VST 2 wrapper calls for every new
// instance. JUCE's wrapper exports VSTPluginMain and main itself; the build renames those in its
// object (to juceVstPluginMain and juceVstMain), so that the host finds the entry points below,
// which put the host dispatcher in front of the wrapper's.
#include "product/AudioProcessor.h"
#include "product/EditorKeyRelay.h"
#include "product/HostDispatcher.h"

#include <utility>

extern "C" AEffect* juceVstPluginMain (audioMasterCallback host);

namespace
{
// The processor that the factory made inside the entry point on this thread, for its effect.
thread_local juce::AudioProcessor* madeForEntry = nullptr;
} // namespace

extern "C" __attribute__ ((visibility ("default"))) AEffect*
VSTPluginMain (audioMasterCallback host);
extern "C" __attribute__ ((visibility ("default"))) AEffect*
VSTPluginMain (audioMasterCallback host)
{
    auto* effect = qn::HostDispatcher::install (juceVstPluginMain (host));
    qn::EditorKeyRelay::add (effect, std::exchange (madeForEntry, nullptr));
    return effect;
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
    madeForEntry = new qn::AudioProcessor();
    return madeForEntry;
}
