#include "product/HostDispatcher.h"

#include "product/EditorKeyRelay.h"
#include "product/MessageThreadHandover.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace qn
{

namespace
{

// JUCE's own dispatcher, the same function for every effect it makes.
std::atomic<AEffectDispatcherProc> wrapperDispatcher{nullptr};

// Every effect made and not yet closed, with its processor and whether the host has opened its
// editor and not closed it. Only the editor, key, program-name and close calls look here, never the
// calls of the audio thread.
struct Instance
{
    AEffect* effect = nullptr;
    juce::AudioProcessor* processor = nullptr;
    bool editorOpen = false;
};

// Recursive: the editor takes a host's key with the lock held, and may call the host, which may
// call back into the editor calls here.
std::recursive_mutex instancesLock;
std::vector<Instance> instances;

// The thread that drives the open editors: JUCE's wrapper makes the thread that opens the
// first editor, and every thread that idles one, its message thread.
std::atomic<std::thread::id> editorThread{};

// How long a close made on another thread waits for the editors' thread to take it over; hosts
// idle their editors every 15 to 50 ms.
constexpr std::chrono::milliseconds closeHandoverLimit{300};

bool anyEditorOpen()
{
    const std::lock_guard<std::recursive_mutex> held (instancesLock);
    return std::any_of (instances.begin(), instances.end(),
                        [] (const Instance& i) { return i.editorOpen; });
}

std::vector<Instance>::iterator find (AEffect* effect)
{
    return std::find_if (instances.begin(), instances.end(),
                         [effect] (const Instance& i) { return i.effect == effect; });
}

// Sets whether the effect's editor is open and answers whether it was.
bool noteEditor (AEffect* effect, bool open)
{
    const std::lock_guard<std::recursive_mutex> held (instancesLock);
    const auto found = find (effect);
    if (found == instances.end())
        return false;
    return std::exchange (found->editorOpen, open);
}

// Forgets the effect and answers whether its editor was open.
bool forget (AEffect* effect)
{
    const std::lock_guard<std::recursive_mutex> held (instancesLock);
    const auto found = find (effect);
    if (found == instances.end())
        return false;
    const bool editorOpen = found->editorOpen;
    instances.erase (found);
    return editorOpen;
}

juce::AudioProcessor* processorOf (AEffect* effect)
{
    const std::lock_guard<std::recursive_mutex> held (instancesLock);
    const auto found = find (effect);
    return found != instances.end() ? found->processor : nullptr;
}

// A text the host passes, zero-terminated: UTF-8, or, when its bytes are not UTF-8, one
// character per byte (Latin-1), as JUCE's wrapper reads every such text.
juce::String hostText (const char* bytes)
{
    const auto length = (int) std::strlen (bytes);
    if (juce::CharPointer_UTF8::isValidString (bytes, length))
        return juce::String::fromUTF8 (bytes, length);
    return juce::String (juce::CharPointer_ASCII (bytes));
}

void setProgramName (AEffect* effect, const void* name)
{
    auto* processor = processorOf (effect);
    if (processor != nullptr && name != nullptr && processor->getNumPrograms() > 0)
        processor->changeProgramName (processor->getCurrentProgram(),
                                      hostText (static_cast<const char*> (name)));
}

// The editor's key call, which FST's list lacks: the number of BeRo's clean-room VST header (as
// OpenMPT's VstDefinitions.h carries it), which hosts such as Ardour send. The key-up call has no
// use here and goes on to JUCE, which answers it as not taken.
constexpr int editKeyDownOpcode = 59;

// The host's key for the effect's open editor. The registry stays locked while the editor takes
// it: a close on another thread forgets the effect first, so it waits until the key is taken.
bool keyDown (AEffect* effect, int character, std::intptr_t virtualKey, float modifiers)
{
    const std::lock_guard<std::recursive_mutex> held (instancesLock);
    const auto found = find (effect);
    return found != instances.end() &&
           EditorKeyRelay::keyDown (found->processor, character, virtualKey, modifiers);
}

bool isContentScaleCall (int index, std::intptr_t value)
{
    return index == CCONST ('P', 'r', 'e', 'S') && value == CCONST ('A', 'e', 'C', 's');
}

bool isAcceptedScaleFactor (float factor)
{
    return std::isfinite (factor) && factor >= HostDispatcher::minimumScaleFactor &&
           factor <= HostDispatcher::maximumScaleFactor;
}

} // namespace

AEffect* HostDispatcher::install (AEffect* effect, juce::AudioProcessor* processor)
{
    if (effect == nullptr)
        return nullptr;
    {
        const std::lock_guard<std::recursive_mutex> held (instancesLock);
        instances.push_back ({effect, processor, false});
    }
    wrapperDispatcher.store (effect->dispatcher);
    effect->dispatcher = &HostDispatcher::dispatch;
    return effect;
}

std::intptr_t HostDispatcher::dispatch (AEffect* effect, int opcode, int index, std::intptr_t value,
                                        void* ptr, float opt)
{
    const auto forward = wrapperDispatcher.load();
    switch (opcode)
    {
        case effEditOpen:
        {
            if (!anyEditorOpen())
                editorThread.store (std::this_thread::get_id());
            const auto opened = forward (effect, opcode, index, value, ptr, opt);
            if (opened != 0)
                noteEditor (effect, true);
            return opened;
        }
        case effEditIdle:
            editorThread.store (std::this_thread::get_id());
            break;
        case effEditClose:
            noteEditor (effect, false);
            break;
        case effClose:
        {
            if (!forget (effect))
                break;
            // A host that drops the effect with its editor open: close the editor first, as
            // effEditClose does, so that nothing of it is left to run once the effect is gone,
            // and close both on the editors' thread, which may be repainting it meanwhile.
            const auto close = [=]
            {
                forward (effect, effEditClose, 0, 0, nullptr, 0.0f);
                return forward (effect, opcode, index, value, ptr, opt);
            };
            if (editorThread.load() == std::this_thread::get_id())
                return close();
            return MessageThreadHandover::run (close, closeHandoverLimit);
        }
        case editKeyDownOpcode:
            return keyDown (effect, index, value, opt) ? 1 : 0;
        case effSetProgramName:
            setProgramName (effect, ptr);
            return 0;
        case effVendorSpecific:
            if (isContentScaleCall (index, value) && !isAcceptedScaleFactor (opt))
                return 0;
            break;
        default:
            break;
    }
    return forward (effect, opcode, index, value, ptr, opt);
}

} // namespace qn
