// What a hosted plug-in tells the host about its parameters: every change gesture's begin and
// end and every value change, as lines in the order they came.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

#include <mutex>

namespace vsthost
{

class GestureLog final : private juce::AudioProcessorListener
{
public:
    // Listens to the hosted instance from now until destruction.
    explicit GestureLog (juce::AudioProcessor& plugin);
    ~GestureLog() override;

    // The lines since the last call: "begin INDEX", "change INDEX VALUE" and "end INDEX".
    // [any thread]
    juce::StringArray takeLines();

private:
    // The plug-in may report from any thread.
    void audioProcessorParameterChanged (juce::AudioProcessor*, int index, float value) override;
    void audioProcessorChanged (juce::AudioProcessor*, const ChangeDetails&) override {}
    void audioProcessorParameterChangeGestureBegin (juce::AudioProcessor*, int index) override;
    void audioProcessorParameterChangeGestureEnd (juce::AudioProcessor*, int index) override;
    void add (const juce::String& line);

    juce::AudioProcessor& plugin;
    std::mutex lock;
    juce::StringArray lines;
};

} // namespace vsthost
