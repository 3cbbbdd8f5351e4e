// A VST 2 plug-in loaded from its shared library through JUCE's hosting, and what the test
// host does with it: describe it, render audio through it, save and restore its chunks.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <memory>
#include <vector>

namespace vsthost
{

struct NoteAt
{
    juce::int64 sample = 0;
    int note = 60;
    int velocity = 100;
};

struct ParameterAt
{
    juce::int64 sample = 0; // applied before the block that holds this sample
    int index = 0;
    float value = 0.0f;
};

struct RenderOptions
{
    int blockSize = 512;
    double bpm = 120.0;
    double ppqStart = 0.0;
    bool stopped = false;
    // Offline unless asked: a render is not a real-time stream, so the plug-in is told that
    // its host renders offline (from its first block on, as JUCE's wrapper learns it).
    bool realtime = false;
    std::vector<NoteAt> notes;
    std::vector<ParameterAt> parameters;
};

struct ParameterInfo
{
    int index = 0;
    juce::String name;
    juce::String text;
    float value = 0.0f;
};

// "param INDEX<tab>NAME<tab>TEXT<tab>VALUE", as the host prints a parameter.
juce::String parameterLine (const ParameterInfo& parameter);

class HostedPlugin
{
public:
    // Loads the plug-in at `path`; on failure returns null and sets `error`.
    static std::unique_ptr<HostedPlugin> load (const juce::String& path, double sampleRate,
                                               int maxBlockSize, juce::String& error);

    ~HostedPlugin();

    juce::AudioPluginInstance& instance() { return *plugin; }
    const juce::PluginDescription& description() const { return desc; }

    juce::String uniqueIdText() const;
    int numInputs() const;
    int numOutputs() const;
    bool acceptsMidi() const;
    int numParameters() const;
    ParameterInfo parameter (int index) const;
    void setParameter (int index, float value);

    // Renders `input` (stereo) through the plug-in and returns the output.
    juce::AudioBuffer<float> render (const juce::AudioBuffer<float>& input,
                                     const RenderOptions& options);

    // The plug-in's own chunk: the bank chunk, or the program chunk when `program`.
    juce::MemoryBlock getChunk (bool program);
    bool setChunk (const juce::MemoryBlock& chunk, bool program);

private:
    HostedPlugin (std::unique_ptr<juce::AudioPluginInstance>, juce::PluginDescription, double, int);

    std::unique_ptr<juce::AudioPluginInstance> plugin;
    juce::PluginDescription desc;
    double sampleRate;
    int maxBlockSize;
};

} // namespace vsthost
