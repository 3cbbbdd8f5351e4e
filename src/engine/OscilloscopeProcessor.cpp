/*
 * Feeds four capture records, left and right of input and output, from the chunks being rendered.
 * For each chunk preRender must come first: it notes whether an editor is linked, aligns all four
 * records with the source oscillator and captures the input; postRender then captures the output.
 * The runs planned for the input are reused for the output while the records' states match.
 * Nothing is captured while no editor is linked, the display is frozen, or the source is absent or
 * finished.
 */
#include "engine/OscilloscopeProcessor.h"

#include "dsp/Osc.h"
#include "engine/AudioProcessorBase.h"
#include "engine/OscilloscopeData.h"
#include "messaging/EventIds.h"

#include <algorithm>

namespace qn
{

OscilloscopeProcessor::OscilloscopeProcessor (AudioProcessorBase& owner, ValuePort* zoom)
    : AudioProcessorMixin (owner)
    , zoomPort (zoom)
    , inputLeft (std::make_unique<OscilloscopeData> (*this, zoom, 0.0f))
    , inputRight (std::make_unique<OscilloscopeData> (*this, zoom, 0.0f))
    , outputLeft (std::make_unique<OscilloscopeData> (*this, zoom, 0.0f))
    , outputRight (std::make_unique<OscilloscopeData> (*this, zoom, 0.0f))
{
    subscribe (evScopeFrozen);
    subscribe (evScopeUnfrozen);
}

OscilloscopeProcessor::~OscilloscopeProcessor() = default;

void OscilloscopeProcessor::createScopeParameters()
{
    processor->registerParameter (zoomPort, "Oscilloscope Zoom", portKindParameter);
}

void OscilloscopeProcessor::setScopeSource (int index, Osc* oscillator)
{
    // There is one source, so other indices are ignored, just as the record getters return null
    // for them.
    if (index == 0)
        source = oscillator;
}

OscilloscopeData* OscilloscopeProcessor::getInputLeftScope (int i)
{
    return i == 0 ? inputLeft.get() : nullptr;
}

OscilloscopeData* OscilloscopeProcessor::getInputRightScope (int i)
{
    return i == 0 ? inputRight.get() : nullptr;
}

OscilloscopeData* OscilloscopeProcessor::getOutputLeftScope (int i)
{
    return i == 0 ? outputLeft.get() : nullptr;
}

OscilloscopeData* OscilloscopeProcessor::getOutputRightScope (int i)
{
    return i == 0 ? outputRight.get() : nullptr;
}

std::array<OscilloscopeData*, 4> OscilloscopeProcessor::records() const noexcept
{
    return {inputLeft.get(), inputRight.get(), outputLeft.get(), outputRight.get()};
}

// Acts on the change from closed to open only. The stored result also serves postRender and
// scopeModeChanged, so both halves of a chunk agree on whether the scope is shown.
bool OscilloscopeProcessor::followEditor() noexcept
{
    const bool linked = processor->isEditorLinked();
    if (linked && !shown)
    {
        // A frozen display keeps what it held when the editor closed, unless a note would have
        // cleared it meanwhile.
        for (auto* record : records())
            if (!frozen)
                record->restart();
            else if (clearMissed)
                record->clear();
        // Dropped in the unfrozen case too, where restart has already done what the missed clear
        // asked for.
        clearMissed = false;
    }
    shown = linked;
    return shown;
}

bool OscilloscopeProcessor::captures() const
{
    return source != nullptr && !frozen && !source->isFinished();
}

void OscilloscopeProcessor::captureStereo (OscilloscopeData& left, OscilloscopeData& right,
                                           const juce::AudioBuffer<float>& buffer, bool stereo,
                                           int offset, int count, bool plan)
{
    if (buffer.getNumChannels() < 1 || count <= 0)
        return;
    // With a single channel the right record captures channel 0 as well, so both show the same
    // curve.
    const int rightChannel = stereo && buffer.getNumChannels() > 1 ? 1 : 0;
    const float* leftSamples = buffer.getReadPointer (0, offset);
    const float* rightSamples = buffer.getReadPointer (rightChannel, offset);

    // Must precede the captures, which move the left record away from the state the plan starts
    // from.
    if (plan)
        left.planRuns (spanRuns, count);
    // Both records are tested, as either may have drifted from the planned state. If one fails, or
    // the step is a column or more per sample, each record walks by itself.
    if (left.canReplay (spanRuns, count) && right.canReplay (spanRuns, count))
    {
        OscilloscopeData::replayPair (spanRuns, left, leftSamples, right, rightSamples);
        return;
    }
    left.capture (leftSamples, count);
    right.capture (rightSamples, count);
}

void OscilloscopeProcessor::preRender (juce::AudioBuffer<float>& buffer, int offset, int count)
{
    if (!followEditor())
        return;
    // Comes before the checks on the source, so a publication that found the display lock taken
    // still goes out while frozen or without a source.
    for (auto* record : records())
        record->publishIfPending();

    if (source == nullptr)
        return;
    const double rate = source->getRate();
    // The reduced phase can lie a hair below 0; that is the start of the cycle.
    const double phase = std::clamp (source->getPhase(), 0.0, 1.0);
    if (!captures())
        return;

    // The output records are aligned here as well, before rendering moves the oscillator's phase
    // on, so input and output share one time axis.
    for (auto* record : records())
        record->setPosition (phase, (float) rate);
    captureStereo (*inputLeft, *inputRight, buffer, processor->getTotalNumInputChannels() > 1,
                   offset, count, true);
}

void OscilloscopeProcessor::postRender (juce::AudioBuffer<float>& buffer, juce::MidiBuffer&,
                                        int offset, int count)
{
    if (!shown)
        return;
    // Passes false for the plan: the output records still stand where the input records stood
    // before their capture, so the runs in spanRuns normally fit.
    if (captures())
        captureStereo (*outputLeft, *outputRight, buffer,
                       processor->getTotalNumOutputChannels() > 1, offset, count, false);
    // Posted for each chunk while shown, even when nothing was captured.
    postAction (evScopeBlock);
}

void OscilloscopeProcessor::scopeModeChanged()
{
    if (source == nullptr)
        return;
    const int mode = ports->oscMode.getStep();
    if (mode == oscModeSynced || mode == oscModeFreeTimed)
        return;
    if (!shown)
    {
        // With no editor the clear is only remembered; followEditor carries it out on opening if
        // the display is frozen then.
        clearMissed = true;
        return;
    }
    for (auto* record : records())
        record->clear();
}

void OscilloscopeProcessor::respond (const Event& event)
{
    // Only the flag changes, so the records keep their contents while captures() holds back new
    // samples.
    if (event.id == evScopeFrozen)
        frozen = true;
    else if (event.id == evScopeUnfrozen)
        frozen = false;
}

} // namespace qn
