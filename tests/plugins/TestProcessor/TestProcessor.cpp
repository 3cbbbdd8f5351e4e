/*
 * Builds a processor that logs what the framework tells it, so that a test can compare the calls
 * with what it expects. The constructor reserves the logs, subscribes to events, lays out the
 * parameters, hands its recording voices to the base, loads the embedded bank and finishes
 * construction, in that order. Afterwards parameter hooks, voice rendering and subscribed events
 * each append to a log or raise a counter, until clearRecords starts them afresh.
 */
#include "TestProcessor.h"

#include "BinaryData.h"
#include "graph/AllPorts.h"
#include "graph/AudioMath.h"
#include "messaging/EventIds.h"

namespace testplugin
{

TestProcessor::TestProcessor (int voiceModeOverride, int voicesToBuild, int polyphony)
{
    // The hooks and respond append only while size is below capacity, so a full log drops further
    // entries instead of allocating in the middle of a block.
    voiceCalls.reserve (100000);
    hookCalls.reserve (100000);
    statusTexts.reserve (1000);
    programNames.reserve (1000);

    // With the default of -1 the base keeps its own mode and counts, but voicesToBuild still sets
    // how many voices are made below.
    if (voiceModeOverride >= 0)
    {
        voiceMode = voiceModeOverride;
        maxVoices = polyphony;
        voiceCount = voicesToBuild;
    }

    subscribe (qn::evStatusText);
    subscribe (qn::evProgramModified);
    subscribe (qn::evProgramLoaded);
    subscribe (qn::evProgramName);

    createParameter ("Stepped", 4, qn::portKindParameter);
    createParameter ("Continuous", 0, qn::portKindParameter);
    // Indices follow creation order: the reserved slot takes 2, which puts "Gain" at 3, as the
    // header's constants expect.
    addReservedParameters (1);
    registerParameter (&ports->spare, "Gain", qn::portKindParameter);
    createParameter ("Modulated", 0, qn::portKindModulation);
    createParameter ("Wave Point", 0, qn::portKindWavePoint);
    for (int i = getParameterCount(); i < qn::paramCount; ++i)
        createParameter ("Param " + juce::String (i), 0, qn::portKindParameter);

    for (int i = 0; i < voicesToBuild; ++i)
    {
        // The unique_ptr owns the voice, and the base gets only the raw pointer.
        voices.push_back (std::make_unique<testsupport::RecordingVoice> (*this, voiceCalls, i));
        addVoice (voices.back().get());
    }

    ports->audioIn.perSample = true;
    loadDefaultBank (BinaryData::defaultBank_fxb, BinaryData::defaultBank_fxbSize);
    finishConstruction();
}

TestProcessor::~TestProcessor()
{
    // Stopped here because the logs and voices are destroyed before the base destructor runs.
    stopIdleTimer();
}

const juce::String TestProcessor::getName() const
{
    return "Tidewheel";
}

void TestProcessor::steppedParameterChanged (int index, int step)
{
    AudioProcessorNotesBase::steppedParameterChanged (index, step);
    if (hookCalls.size() < hookCalls.capacity())
        hookCalls.push_back ({index, true, step, 0.0f});
}

void TestProcessor::continuousParameterChanged (int index, float value)
{
    if (hookCalls.size() < hookCalls.capacity())
        hookCalls.push_back ({index, false, 0, value});
}

void TestProcessor::renderVoice (qn::ToneBase* voice, juce::AudioBuffer<float>& buffer, int offset,
                                 int count)
{
    // The voice's number is found by its address; a voice that is not in the list is still
    // rendered but leaves no record.
    for (size_t i = 0; i < voices.size(); ++i)
        if (voices[i].get() == voice)
            record ({VoiceCall::render, (int) i, offset, count, 0, 0, math->getPpqPosition()});

    // The audio passes scaled by "Gain", so a host sees the parameter act.
    const float gain = ports->spare.getValue();
    for (int ch = 0; ch < buffer.getNumChannels(); ++ch)
        buffer.applyGain (ch, offset, count, gain);
}

void TestProcessor::record (const VoiceCall& call)
{
    testsupport::recordCall (voiceCalls, call);
}

void TestProcessor::clearRecords()
{
    // Clearing a vector keeps its capacity, so logging goes on without a new reserve.
    voiceCalls.clear();
    hookCalls.clear();
    statusTexts.clear();
    programNames.clear();
    modifiedEvents = 0;
    programLoadedEvents = 0;
}

void TestProcessor::respond (const qn::Event& event)
{
    switch (event.id)
    {
        case qn::evStatusText:
            if (statusTexts.size() < statusTexts.capacity())
                statusTexts.push_back (event.getText());
            break;
        case qn::evProgramModified:
            ++modifiedEvents;
            break;
        case qn::evProgramLoaded:
            ++programLoadedEvents;
            break;
        case qn::evProgramName:
            if (programNames.size() < programNames.capacity())
                programNames.push_back (event.getText());
            break;
        default:
            // The four ids above end here and are not passed to the base.
            AudioProcessorNotesBase::respond (event);
            break;
    }
}

} // namespace testplugin
