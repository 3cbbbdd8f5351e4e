// A small plug-in with an editor, for the tests of the host's editor verb and of the editor's
// lifetime under load.
#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace testeditor
{

// Parameters: 0 "Switch" (off or on; the editor's button), 1 "Level" (0 to 1, 0.25 by default;
// the editor's strip; scales the audio), 2 "Position" (0 to 15, 8 by default; the Left and Right
// keys). The state is the three normalised values.
class TestEditorProcessor final : public juce::AudioProcessor
{
public:
    static constexpr int switchIndex = 0;
    static constexpr int levelIndex = 1;
    static constexpr int positionIndex = 2;
    static constexpr float defaultLevel = 0.25f;

    TestEditorProcessor();

    // Sets a parameter from the editor as one gesture: begin, the new value, end. [message]
    void setFromEditor (int index, float normalisedValue);

    juce::AudioParameterBool& switchParameter() { return *toggle; }
    juce::AudioParameterFloat& levelParameter() { return *level; }
    juce::AudioParameterInt& positionParameter() { return *position; }

    const juce::String getName() const override { return "TwTestEditor"; }
    void prepareToPlay (double, int) override {}
    void releaseResources() override {}
    bool isBusesLayoutSupported (const BusesLayout& layouts) const override;
    void processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    int getNumPrograms() override { return 1; }
    int getCurrentProgram() override { return 0; }
    void setCurrentProgram (int) override {}
    const juce::String getProgramName (int) override { return "Default"; }
    void changeProgramName (int, const juce::String&) override {}

    void getStateInformation (juce::MemoryBlock& destination) override;
    void setStateInformation (const void* data, int size) override;

private:
    juce::AudioParameterBool* const toggle;
    juce::AudioParameterFloat* const level;
    juce::AudioParameterInt* const position;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TestEditorProcessor)
};

} // namespace testeditor
