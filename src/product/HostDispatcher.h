// The effect's dispatcher as hosts call it: a thin layer in front of JUCE's VST 2 wrapper that
// mends what careless hosts do at the ABI (closing the effect with its editor still open, on
// any thread; odd content-scale factors), what the wrapper reads wrongly (program names, which
// it takes byte by byte as Latin-1) and what it leaves unanswered (the keys a host hands the
// editor itself, effEditKeyDown), and hands every other call on unchanged.
#pragma once

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <cstdint>

namespace juce
{
class AudioProcessor;
}

namespace qn
{

class HostDispatcher
{
public:
    // Puts this dispatcher in front of the effect's own and returns the effect, whose
    // processor the wrapper made is `processor`; null stays null. [host's thread, inside the
    // entry point]
    static AEffect* install (AEffect* effect, juce::AudioProcessor* processor);

    // The content scale factors the editor accepts; anything else (not finite, 0, tiny or
    // huge) leaves the editor as it is.
    static constexpr float minimumScaleFactor = 0.5f;
    static constexpr float maximumScaleFactor = 4.0f;

private:
    // [any thread the host calls the dispatcher on]
    static std::intptr_t dispatch (AEffect* effect, int opcode, int index, std::intptr_t value,
                                   void* ptr, float opt);
};

} // namespace qn
