#include "product/HostDispatcher.h"

#include "product/EditorKeyRelay.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

namespace qn
{

namespace
{

// JUCE's own dispatcher, the same function for every effect it makes.
std::atomic<AEffectDispatcherProc> wrapperDispatcher{nullptr};

// The effects whose editor the host has opened and not closed. Only the editor and close
// calls look here, never the calls of the audio thread.
std::mutex openEditorsLock;
std::vector<AEffect*> openEditors;

bool takeOpenEditor (AEffect* effect)
{
    const std::lock_guard<std::mutex> held (openEditorsLock);
    const auto found = std::find (openEditors.begin(), openEditors.end(), effect);
    if (found == openEditors.end())
        return false;
    openEditors.erase (found);
    return true;
}

void noteOpenEditor (AEffect* effect)
{
    const std::lock_guard<std::mutex> held (openEditorsLock);
    if (std::find (openEditors.begin(), openEditors.end(), effect) == openEditors.end())
        openEditors.push_back (effect);
}

// The editor's key calls, which FST's list lacks: the numbers of BeRo's clean-room VST header (as
// OpenMPT's VstDefinitions.h carries it), which hosts such as Ardour send. The key-up call has no
// use here and goes on to JUCE, which answers it as not taken.
constexpr int editKeyDownOpcode = 59;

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

AEffect* HostDispatcher::install (AEffect* effect)
{
    if (effect == nullptr)
        return nullptr;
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
            const auto opened = forward (effect, opcode, index, value, ptr, opt);
            if (opened != 0)
                noteOpenEditor (effect);
            return opened;
        }
        case effEditClose:
            takeOpenEditor (effect);
            break;
        case effClose:
            // A host that drops the effect with its editor open: close the editor first, as
            // effEditClose does, so that nothing of it is left to run once the effect is gone.
            if (takeOpenEditor (effect))
                forward (effect, effEditClose, 0, 0, nullptr, 0.0f);
            EditorKeyRelay::remove (effect);
            break;
        case editKeyDownOpcode:
            return EditorKeyRelay::keyDown (effect, index, value, opt) ? 1 : 0;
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
