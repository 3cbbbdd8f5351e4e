/*
 * Wires the add-ons, parameters, smoother and voice together, then carries control changes and
 * audio between them. Construction is ordered: add-ons, parameters by index, smoother and voice,
 * and last the default bank, because selecting a wave dereferences both the wave add-on and the
 * voice. Afterwards a changed step enters through steppedParameterChanged, which sets a port or
 * selects a wave, while audio enters through renderVoice, which smooths the mix before the voice
 * runs. The two paths meet in the shared `ports`.
 */
#include "product/AudioProcessor.h"

#include "dsp/Osc.h"
#include "dsp/ParameterSmoother.h"
#include "dsp/ToneTidewheel.h"
#include "dsp/WaveCubicProcessor.h"
#include "engine/MidiPortsProcessor.h"
#include "engine/OscilloscopeProcessor.h"
#include "graph/AllPorts.h"
#include "product/AudioEditor.h"
#include "product/ParameterIndices.h"
#include "product/ProductConstants.h"
#include "ui/ButtonStates.h"

#include "BinaryData.h"

namespace qn
{

AudioProcessor::AudioProcessor()
    : buttonStates (std::make_unique<ButtonStates>())
{
    // The raw pointer is taken before the move empties the unique_ptr. The base then owns the
    // add-on and this class only borrows it; the scope and MIDI add-ons below follow the same
    // pattern.
    auto waveAddOn = std::make_unique<WaveCubicProcessor> (*this);
    auto* waves = waveAddOn.get();
    setWaveMixin (std::move (waveAddOn));
    cubicWaves = waves;
    waves->setWavePointPorts (wavePointPorts.data());
    waves->createCubicWaves (0, waveCount, true);

    auto scopeAddOn = std::make_unique<OscilloscopeProcessor> (*this, &ports->scopeZoom);
    auto* scope = scopeAddOn.get();
    setNotesListener (std::move (scopeAddOn));

    auto midiPortsAddOn = std::make_unique<MidiPortsProcessor> (*this);
    auto* midiPorts = midiPortsAddOn.get();
    setMidiPortsMixin (std::move (midiPortsAddOn));

    // The registration order is the index order of ParameterIndices.h; the gaps between the
    // named parameters are reserved.
    loopLengthPort = registerParameter (&ports->loopLength, "Loop Length", portKindParameter);
    usedWavePort = createParameter ("Used Wave", waveCount, portKindParameter);
    // Fills indices 2 and 3 (4 - 1 - 1 = 2 entries), so that Speed Type lands on index 4. A
    // parameter put into a gap must take its place from the reserved count, or all later indices
    // shift.
    addReservedParameters (paramSpeedType - paramUsedWave - 1);
    speedTypePort = registerParameter (&ports->speedType, "Speed Type", portKindParameter);
    addReservedParameters (paramMidiIn - paramSpeedType - 1);
    // Takes indices 8 to 11. The ports are fetched after this call, once their parameters are
    // registered.
    midiPorts->createMidiInParameters();
    midiInPort = midiPorts->getMidiInPort();
    midiInChannelPort = midiPorts->getMidiInChannelPort();
    midiInOctavePort = midiPorts->getMidiInOctavePort();
    midiInNotePort = midiPorts->getMidiInNotePort();
    addReservedParameters (paramOscilloscopeZoom - paramMidiInNote - 1);
    scope->createScopeParameters();
    oscilloscopeZoomPort = &ports->scopeZoom;
    addReservedParameters (paramMix - paramOscilloscopeZoom - 1);
    mixPort = registerParameter (&ports->mix.control, "Mix", portKindParameter);
    addReservedParameters (paramFirstWavePoint - paramMix - 1);
    waves->createWaveParameters();
    // The wave points take 16 * 40 * 3 = 1920 indices from 24 on, which makes 1944. A jassert acts
    // in debug builds only, so run one after changing the registration order.
    jassert (getParameterCount() == paramCount && mixPort->index == paramMix &&
             midiInNotePort->index == paramMidiInNote);

    mixSmoother = std::make_unique<ParameterSmoother> (this, &ports->mix.smoothed, -0.25f);
    mixSmoother->reset();

    voice = std::make_unique<ToneTidewheel> (this);
    addVoice (voice.get());
    // Needs the voice's oscillator, so it can't move up to where the scope add-on is made.
    scope->setScopeSource (0, voice->getOsc());

    ports->audioIn.perSample = true;

    loadDefaultBank (BinaryData::defaultBank_fxb, BinaryData::defaultBank_fxbSize);
    finishConstruction();
    // The program load marked every wave for rendering; the first block plays their curves.
    waves->renderAllWaves();
}

AudioProcessor::~AudioProcessor()
{
    // The timer stops first, so that no idle callback meets a processor whose voice and smoother
    // are already gone.
    stopIdleTimer();
    voice.reset();
    mixSmoother.reset();
}

const juce::String AudioProcessor::getName() const
{
    return productName();
}

bool AudioProcessor::hasEditor() const
{
    return true;
}

juce::AudioProcessorEditor* AudioProcessor::createEditor()
{
    return linked (new AudioEditor (*this));
}

juce::AudioProcessorEditor* AudioProcessor::linked (AudioEditorBase* editor)
{
    linkEditorQueue (editor->getParameterCache());
    return editor;
}

const WavePointPorts& AudioProcessor::getWavePointPorts (int wave) const
{
    // An index out of range gets the nearest wave's ports: -3 gives wave 0, 20 gives wave 15.
    return wavePointPorts[(size_t) juce::jlimit (0, waveCount - 1, wave)];
}

void AudioProcessor::steppedParameterChanged (int index, int step)
{
    AudioProcessorNotesBase::steppedParameterChanged (index, step);

    // The cases compare with the indices the ports got at registration, so the ports must be
    // registered before a step change arrives.
    if (index == speedTypePort->index)
    {
        ports->oscMode.setStep (step);
    }
    else if (index == loopLengthPort->index)
    {
        // Step 2 gives division 8. The range check comes before the lookup, so a negative or too
        // large step never indexes the array.
        const int division = step >= 0 && step < (int) loopLengthDivisions.size()
                                 ? loopLengthDivisions[(size_t) step]
                                 : 6;
        ports->syncDivision.setStep (division);
    }
    else if (index == usedWavePort->index)
    {
        selectWave (step);
    }
}

void AudioProcessor::selectWave (int n)
{
    // The clamped number serves the add-on, the ports and the hold level alike, which keeps the
    // three on the same wave: 16 becomes 15, with hold level 1.0, while wave 8 holds at -1.0.
    n = juce::jlimit (0, waveCount - 1, n);
    selectedWave = n;
    cubicWaves->selectCubicWave (n);
    auto* osc = voice->getOsc();
    osc->setWave (&ports->waves[n]);
    osc->setHoldLevel (waveHoldLevels[(size_t) n]);
}

void AudioProcessor::renderVoice (ToneBase* toRender, juce::AudioBuffer<float>& buffer, int offset,
                                  int count)
{
    const int channels = buffer.getNumChannels();
    auto& mix = ports->mix;
    if (toRender == voice.get() && channels > 0 && count > 0)
    {
        // The voice reads the host's input and writes its output in place: the same samples
        // as through the arena's audio ports, without the copies.
        const int right = channels > 1 && getTotalNumInputChannels() > 1 ? 1 : 0;
        // With a single input channel both pointers name channel 0, which is also the left output.
        // The voice must therefore have read both inputs of a sample before it writes that sample.
        const float* inLeft = buffer.getReadPointer (0, offset);
        const float* inRight = buffer.getReadPointer (right, offset);
        // Seeds the smoother's port with the raw control value as one value for the whole block.
        // This is repeated before each process call because the smoother was built on this same
        // port.
        mix.smoothed.data[0] = mix.control.getValue();
        mix.smoothed.perSample = false;
        mixSmoother->process (count);
        // Without a second output channel the right side goes to the port's own buffer and is not
        // copied out, so render still gets two valid destinations.
        float* outRight = channels > 1 && getTotalNumOutputChannels() > 1
                              ? buffer.getWritePointer (1, offset)
                              : ports->audioOut.channel[1];
        voice->render (count, inLeft, inRight, buffer.getWritePointer (0, offset), outRight);
        return;
    }

    // Any other voice, an empty block or a buffer without channels goes through the arena: input
    // copied in, voice rendered, output copied back.
    auto& in = ports->audioIn;
    if (channels > 0)
    {
        const int right = channels > 1 && getTotalNumInputChannels() > 1 ? 1 : 0;
        juce::FloatVectorOperations::copy (in.channel[0], buffer.getReadPointer (0, offset), count);
        juce::FloatVectorOperations::copy (in.channel[1], buffer.getReadPointer (right, offset),
                                           count);
    }
    else
    {
        // Clears both channels in one go, over their full span and not just `count`, so the voice
        // hears silence instead of an earlier block's input.
        juce::FloatVectorOperations::clear (in.data, 2 * spanLength);
    }

    mix.smoothed.data[0] = mix.control.getValue();
    mix.smoothed.perSample = false;
    mixSmoother->process (count);

    toRender->render (count);

    if (count > 0 && channels > 0)
    {
        buffer.copyFrom (0, offset, ports->audioOut.channel[0], count);
        if (channels > 1 && getTotalNumOutputChannels() > 1)
            buffer.copyFrom (1, offset, ports->audioOut.channel[1], count);
    }
}

} // namespace qn
