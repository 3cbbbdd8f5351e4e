// A small processor on the framework's notes base, with recording voices, for the tests of the
// processor core; also built as a VST 2 plug-in for the host-contract tests.
#pragma once

#include "engine/AudioProcessorNotesBase.h"
#include "support/RecordingVoice.h"

#include <vector>

namespace testplugin
{

using testsupport::VoiceCall;

// What a parameter hook was told.
struct HookCall
{
    int index = 0;
    bool stepped = false;
    int step = 0;
    float value = 0.0f;
};

// Parameters: 0 "Stepped" (4 steps), 1 "Continuous", 2 reserved, 3 "Gain" (the arena's spare
// port; scales the audio), 4 "Modulated" (modulation kind), 5 "Wave Point" (wave-point kind),
// then "Param 6" to "Param 1943".
class TestProcessor : public qn::AudioProcessorNotesBase
{
public:
    static constexpr int steppedIndex = 0;
    static constexpr int continuousIndex = 1;
    static constexpr int reservedIndex = 2;
    static constexpr int gainIndex = 3;
    static constexpr int modulatedIndex = 4;
    static constexpr int wavePointIndex = 5;

    // `voiceModeOverride` -1 keeps the single always-active voice; otherwise `voices` voices
    // are built in that mode with the given polyphony.
    explicit TestProcessor (int voiceModeOverride = -1, int voices = 1, int polyphony = 1);
    ~TestProcessor() override;

    // The product's name, which the framework's host answers are checked beside.
    const juce::String getName() const override;

    void steppedParameterChanged (int index, int step) override;
    void continuousParameterChanged (int index, float value) override;
    void renderVoice (qn::ToneBase* voice, juce::AudioBuffer<float>& buffer, int offset,
                      int count) override;

    void record (const VoiceCall& call);
    void clearRecords();

    std::vector<VoiceCall> voiceCalls;
    std::vector<HookCall> hookCalls;
    std::vector<juce::String> statusTexts;
    int modifiedEvents = 0;
    int programLoadedEvents = 0;
    std::vector<juce::String> programNames;

    qn::ValuePort* port (int index) const { return getParameterPort (index); }
    testsupport::RecordingVoice& voice (int n) { return *voices[(size_t) n]; }
    int voiceCountGiven() const { return (int) voices.size(); }

    using AudioProcessorNotesBase::applyParameter;
    using AudioProcessorNotesBase::drainParameterUpdates;
    using AudioProcessorNotesBase::stopIdleTimer;

    void respond (const qn::Event& event) override;

private:
    std::vector<std::unique_ptr<testsupport::RecordingVoice>> voices;
};

} // namespace testplugin
