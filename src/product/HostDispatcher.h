// The effect's dispatcher as hosts call it: a thin layer in front of JUCE's VST 2 wrapper that
// mends what careless hosts do at the ABI (closing the effect with its editor still open, odd
// content-scale factors), takes the keys a host hands the editor itself (effEditKeyDown, which
// JUCE's wrapper leaves unanswered) and hands every other call on unchanged.
#pragma once

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <cstdint>

namespace qn
{

class HostDispatcher
{
public:
    // Puts this dispatcher in front of the effect's own and returns the effect; null stays
    // null. [host's thread, inside the entry point]
    static AEffect* install (AEffect* effect);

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
