// A VST 2 plug-in driven on the bare ABI, as a host written in C drives it: the library opened
// with dlopen, its entry point called with this host's callback, then the effect's dispatcher,
// parameter and process pointers called straight, with nothing between host and plug-in.
#pragma once

#include "HostRecord.h"

#include <pluginterfaces/vst2.x/aeffectx.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace abihost
{

class AbiPlugin
{
public:
    // Opens the library at `path` and calls its entry point `entry` ("VSTPluginMain", or "main"
    // as older hosts do); null with `error` set when either fails or the entry returns no
    // effect. The library stays loaded until the process ends, as JUCE's message thread may
    // outlive the last effect by a moment.
    static std::unique_ptr<AbiPlugin> load (const std::string& path, std::string& error,
                                            const char* entry = "VSTPluginMain");

    // Closes the effect (effClose) unless that was done already.
    ~AbiPlugin();

    AEffect* effect() const { return fx; }

    // One dispatcher call, read from the effect at the time of the call as a host does.
    std::intptr_t dispatch (int opcode, int index = 0, std::intptr_t value = 0, void* ptr = nullptr,
                            float opt = 0.0f);
    // What a host does before the first block: effOpen, the sample rate, the block size and
    // effMainsChanged 1.
    void start (double sampleRate, int blockSize);
    // effClose, as a host does when it drops the plug-in, whatever is still open; the effect
    // is gone afterwards and every other call is refused.
    void close();
    bool isClosed() const { return fx == nullptr; }

    void setParameter (int index, float value);
    float getParameter (int index);
    // A text that the plug-in writes into a buffer, such as effGetVendorString's or
    // effGetProgramName's; the buffer has room for 256 bytes.
    std::string getText (int opcode, int index = 0);

    // processReplacing of `frames` samples, then the transport moves on by as many.
    void process (float** inputs, float** outputs, int frames);
    // A note-on (velocity > 0) or note-off (velocity 0) on channel 1 through effProcessEvents,
    // `delta` samples into the next block.
    void sendNote (int note, int velocity, int delta);

    // The transport and process level the host reports from now on.
    void setTempo (double bpm) { tempo.store (bpm); }
    void setPlaying (bool on) { playing.store (on); }
    void setOffline (bool on) { offline.store (on); }
    // Moves the transport to a sample, as a host's locate or loop does; on the thread that
    // processes, between two blocks.
    void setPosition (double sample) { samplePosition = sample; }

    // What the plug-in has asked of the host so far.
    HostRecord& record() { return calls; }

    // The width and height of the last audioMasterSizeWindow, 0 x 0 before any.
    int requestedWidth() const { return windowWidth.load(); }
    int requestedHeight() const { return windowHeight.load(); }

private:
    AbiPlugin() = default;

    static std::intptr_t hostCallback (AEffect* effect, int opcode, int index, std::intptr_t value,
                                       void* ptr, float opt);
    std::intptr_t answer (int opcode, int index, std::intptr_t value, void* ptr, float opt);

    AEffect* fx = nullptr;
    HostRecord calls;
    VstTimeInfo timeInfo{};
    double sampleRate = 44100.0;
    int blockSize = 512;
    double samplePosition = 0.0;
    std::atomic<double> tempo{120.0};
    std::atomic<bool> playing{true};
    std::atomic<bool> offline{false};
    std::atomic<int> windowWidth{0};
    std::atomic<int> windowHeight{0};
};

} // namespace abihost
