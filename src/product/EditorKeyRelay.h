// The keys that a host hands the plug-in itself (effEditKeyDown) rather than to its window:
// which instance's editor they are for, and whether it takes them.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <cstdint>
#include <optional>

namespace qn
{

// Knows every effect by the processor JUCE's wrapper made for it, from the entry point until
// the effect closes.
class EditorKeyRelay
{
public:
    // [the host's thread, inside the entry point]
    static void add (const void* effect, juce::AudioProcessor* processor);
    // [the thread that closes the effect, before the wrapper deletes the processor]
    static void remove (const void* effect);

    // The host's key for the effect's open editor: true when the editor took it; false for a
    // key it leaves to the host, with no editor open, or off the message thread. [any thread]
    static bool keyDown (const void* effect, int character, std::intptr_t virtualKey,
                         float modifiers);

    // A host's key as JUCE names it: the virtual key when there is one, else the character,
    // with the modifiers; none for a key of neither.
    static std::optional<juce::KeyPress> translate (int character, std::intptr_t virtualKey,
                                                    float modifiers);
};

} // namespace qn
