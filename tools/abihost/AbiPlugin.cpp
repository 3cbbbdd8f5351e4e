/*
 * Loads a plug-in library, drives the effect it returns and answers what the effect asks of its
 * host. Calls go out through the function pointers of fx; requests come back into the static
 * hostCallback, which finds the instance through effect->user and passes them to answer. The order
 * is load, start, any number of blocks and events, then close. A null fx means closed and turns
 * the outgoing calls into no-ops. process moves the sample position on, and the time requests are
 * computed from it.
 */
#include "AbiPlugin.h"

#include <cstring>
#include <dlfcn.h>
#include <vector>

namespace abihost
{

namespace
{

using EntryPoint = AEffect* (*) (audioMasterCallback);

// The instance whose entry point is running: the plug-in calls back before it has handed over
// its effect, so the callback cannot find the instance through the effect yet.
thread_local AbiPlugin* loading = nullptr;

} // namespace

std::unique_ptr<AbiPlugin> AbiPlugin::load (const std::string& path, std::string& error,
                                            const char* entry)
{
    // RTLD_NOW resolves every function at once, so a missing symbol fails here with a message and
    // not later in the middle of a call.
    void* library = dlopen (path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
    {
        // dlerror clears its message when read, so it is called once and the result kept.
        const char* reason = dlerror();
        error = "cannot open " + path + ": " + (reason != nullptr ? reason : "unknown error");
        return nullptr;
    }
    const auto main = reinterpret_cast<EntryPoint> (dlsym (library, entry));
    if (main == nullptr)
    {
        error = path + " has no entry point " + entry;
        return nullptr;
    }

    // The constructor is private, which std::make_unique cannot reach.
    std::unique_ptr<AbiPlugin> plugin (new AbiPlugin());
    loading = plugin.get();
    AEffect* effect = main (reinterpret_cast<audioMasterCallback> (&AbiPlugin::hostCallback));
    // Reset at once, or a later callback without an effect on this thread would be led to an
    // instance that may no longer exist.
    loading = nullptr;
    // On this failure fx is still null, so destroying the plugin sends no effClose.
    if (effect == nullptr || effect->magic != kEffectMagic)
    {
        error = path + ": the entry point returned no effect";
        return nullptr;
    }
    effect->user = plugin.get();
    plugin->fx = effect;
    return plugin;
}

AbiPlugin::~AbiPlugin()
{
    close();
}

std::intptr_t AbiPlugin::dispatch (int opcode, int index, std::intptr_t value, void* ptr, float opt)
{
    if (fx == nullptr)
        return 0;
    return fx->dispatcher (fx, opcode, index, value, ptr, opt);
}

void AbiPlugin::start (double rate, int block)
{
    // Stored before effOpen, because the plug-in may ask for rate and block size while it opens
    // and answer replies from these members.
    sampleRate = rate;
    blockSize = block;
    dispatch (effOpen);
    dispatch (effSetSampleRate, 0, 0, nullptr, static_cast<float> (rate));
    dispatch (effSetBlockSize, 0, block);
    dispatch (effMainsChanged, 0, 1);
}

void AbiPlugin::close()
{
    if (fx == nullptr)
        return;
    // fx is cleared before the call, so anything that re-enters during effClose, a second close
    // included, finds the plug-in closed already.
    AEffect* const closing = fx;
    fx = nullptr;
    closing->dispatcher (closing, effClose, 0, 0, nullptr, 0.0f);
}

void AbiPlugin::setParameter (int index, float value)
{
    if (fx != nullptr)
        fx->setParameter (fx, index, value);
}

float AbiPlugin::getParameter (int index)
{
    return fx != nullptr ? fx->getParameter (fx, index) : 0.0f;
}

std::string AbiPlugin::getText (int opcode, int index)
{
    std::vector<char> buffer (256, '\0');
    dispatch (opcode, index, 0, buffer.data());
    // Ends the text even if the plug-in filled all 256 bytes. After close the buffer stays zeroed
    // and the result is empty.
    buffer.back() = '\0';
    return buffer.data();
}

void AbiPlugin::process (float** inputs, float** outputs, int frames)
{
    if (fx == nullptr)
        return;
    fx->processReplacing (fx, inputs, outputs, frames);
    // Advancing after the block means that a time request during it gets the position of its first
    // sample. A stopped transport stays where it is.
    if (playing.load())
        samplePosition += frames;
}

void AbiPlugin::sendNote (int note, int velocity, int delta)
{
    VstMidiEvent midi{};
    midi.type = kVstMidiType;
    midi.byteSize = sizeof (VstMidiEvent);
    midi.deltaFrames = delta;
    midi.midiData[0] = static_cast<unsigned char> (velocity > 0 ? 0x90 : 0x80);
    midi.midiData[1] = static_cast<unsigned char> (note & 0x7f);
    midi.midiData[2] = static_cast<unsigned char> (velocity & 0x7f);

    // VstEvents ends in an open array of event pointers: room for one.
    alignas (VstEvents) unsigned char storage[sizeof (VstEvents) + sizeof (VstEvent*)]{};
    auto* events = reinterpret_cast<VstEvents*> (storage);
    events->numEvents = 1;
    events->events[0] = reinterpret_cast<VstEvent*> (&midi);
    // The event and its list live on this stack frame, so the pointers are valid only until the
    // dispatcher returns.
    dispatch (effProcessEvents, 0, 0, events);
}

std::intptr_t AbiPlugin::hostCallback (AEffect* effect, int opcode, int index, std::intptr_t value,
                                       void* ptr, float opt)
{
    auto* plugin = effect != nullptr && effect->user != nullptr
                       ? static_cast<AbiPlugin*> (effect->user)
                       : loading;
    // Without an instance only the version can be answered; every other request gets 0.
    if (plugin == nullptr)
        return opcode == audioMasterVersion ? kVstVersion : 0;
    return plugin->answer (opcode, index, value, ptr, opt);
}

std::intptr_t AbiPlugin::answer (int opcode, int index, std::intptr_t value, void* ptr, float opt)
{
    calls.record (opcode, index, opt);
    switch (opcode)
    {
        case audioMasterVersion:
            return kVstVersion;
        case audioMasterGetTime:
        {
            // Read once, so that the position and the tempo reported together agree even if
            // setTempo runs in between.
            const double bpm = tempo.load();
            timeInfo = {};
            timeInfo.samplePos = samplePosition;
            timeInfo.sampleRate = sampleRate;
            // At 48000 Hz and 120 bpm, sample 48000 is one second or 2 quarter notes. The whole
            // way from sample 0 is counted at the current tempo, so a tempo change makes this
            // value jump.
            timeInfo.ppqPos = samplePosition / sampleRate * bpm / 60.0;
            timeInfo.tempo = bpm;
            // Rounds down to a bar of four quarters: position 9.5 gives 4 * 2 = 8.
            timeInfo.barStartPos = 4.0 * static_cast<int> (timeInfo.ppqPos / 4.0);
            timeInfo.timeSigNumerator = 4;
            timeInfo.timeSigDenominator = 4;
            timeInfo.flags = kVstTempoValid | kVstPpqPosValid | kVstBarsValid | kVstTimeSigValid |
                             (playing.load() ? kVstTransportPlaying : 0);
            // The plug-in gets a pointer to the member itself, which the next time request
            // overwrites.
            return reinterpret_cast<std::intptr_t> (&timeInfo);
        }
        case audioMasterGetSampleRate:
            return static_cast<std::intptr_t> (sampleRate);
        case audioMasterGetBlockSize:
            return blockSize;
        case audioMasterGetCurrentProcessLevel:
            return offline.load() ? kVstProcessLevelOffline : kVstProcessLevelRealtime;
        case audioMasterSizeWindow:
            // The width comes in index and the height in value. The size is only noted for the
            // getters, and 1 tells the plug-in it was accepted.
            windowWidth.store (index);
            windowHeight.store (static_cast<int> (value));
            return 1;
        case audioMasterCanDo:
            return ptr != nullptr && std::strcmp (static_cast<const char*> (ptr), "sizeWindow") == 0
                       ? 1
                       : 0;
        case audioMasterGetVendorString:
        case audioMasterGetProductString:
            std::strcpy (static_cast<char*> (ptr), "abihost");
            return 1;
        default:
            return 0;
    }
}

} // namespace abihost
