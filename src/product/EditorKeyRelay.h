// The keys that a host hands the plug-in itself (effEditKeyDown) rather than to its window:
// which instance's editor they are for, and whether it takes them.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <optional>

namespace qn
{

class EditorKeyRelay
{
public:
    // The host's key for the processor's open editor: true when the editor took it; false for a
    // key it leaves to the host, with no processor or editor, or off the message thread.
    // [any thread; the processor lives throughout the call]
    static bool keyDown (juce::AudioProcessor* processor, int character, std::intptr_t virtualKey,
                         float modifiers);

    // A host's key as JUCE names it: the virtual key when there is one, else the character,
    // with the modifiers; none for a key of neither.
    static std::optional<juce::KeyPress> translate (int character, std::intptr_t virtualKey,
                                                    float modifiers);
};

} // namespace qn
