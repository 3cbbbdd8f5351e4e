#include "product/AudioProcessor.h"

#include "dsp/Osc.h"
#include "dsp/ParameterSmoother.h"
#include "dsp/ToneTidewheel.h"
#include "dsp/WaveCubicProcessor.h"
#include "engine/MidiPortsProcessor.h"
#include "engine/OscilloscopeProcessor.h"
#include "graph/AllPorts.h"
#include "product/ParameterIndices.h"

namespace qn
{

AudioProcessor::AudioProcessor()
{
    auto* waves = new WaveCubicProcessor (*this);
    setWaveMixin (waves);
    cubicWaves = waves;
    waves->setWavePointPorts (wavePointPorts.data());
    waves->createCubicWaves (0, 16, true);

    auto* scope = new OscilloscopeProcessor (*this, &ports->scopeZoom);
    setNotesListener (scope);

    auto* midiPorts = new MidiPortsProcessor (*this);
    setMidiPortsMixin (midiPorts);

    loopLengthPort = registerParameter (&ports->loopLength, "Loop Length", portKindParameter);
    usedWavePort = createParameter ("Used Wave", 16, portKindParameter);
    addReservedParameters (1);
    addReservedParameters (1);
    speedTypePort = registerParameter (&ports->speedType, "Speed Type", portKindParameter);
    addReservedParameters (1);
    addReservedParameters (2);
    midiPorts->createMidiInParameters();
    midiInPort = midiPorts->getMidiInPort();
    midiInChannelPort = midiPorts->getMidiInChannelPort();
    midiInOctavePort = midiPorts->getMidiInOctavePort();
    midiInNotePort = midiPorts->getMidiInNotePort();
    addReservedParameters (2);
    scope->createScopeParameters();
    oscilloscopeZoomPort = &ports->scopeZoom;
    addReservedParameters (1);
    mixPort = registerParameter (&ports->mix.control, "Mix", portKindParameter);
    addReservedParameters (7);
    waves->createWaveParameters();

    mixSmoother = std::make_unique<ParameterSmoother> (this, &ports->mix.smoothed, -0.25f);
    mixSmoother->reset();

    voice = std::make_unique<ToneTidewheel> (this);
    addVoice (voice.get());
    scope->setScopeSource (0, voice->getOsc());

    ports->audioIn.perSample = true;

    finishConstruction();
    // The program load marked every wave for rendering; the first block plays their curves.
    waves->renderAllWaves();
}

AudioProcessor::~AudioProcessor()
{
    stopIdleTimer();
    voice.reset();
    mixSmoother.reset();
}

const WavePointPorts& AudioProcessor::getWavePointPorts (int wave) const
{
    return wavePointPorts[(size_t) juce::jlimit (0, 15, wave)];
}

void AudioProcessor::steppedParameterChanged (int index, int step)
{
    AudioProcessorNotesBase::steppedParameterChanged (index, step);

    if (index == speedTypePort->index)
    {
        ports->oscMode.setStep (step);
    }
    else if (index == loopLengthPort->index)
    {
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
    n = juce::jlimit (0, 15, n);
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
        const float* inLeft = buffer.getReadPointer (0, offset);
        const float* inRight = buffer.getReadPointer (right, offset);
        mix.smoothed.data[0] = mix.control.getValue();
        mix.smoothed.perSample = false;
        mixSmoother->process (count);
        float* outRight = channels > 1 && getTotalNumOutputChannels() > 1
                              ? buffer.getWritePointer (1, offset)
                              : ports->audioOut.channel[1];
        voice->render (count, inLeft, inRight, buffer.getWritePointer (0, offset), outRight);
        return;
    }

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
        juce::FloatVectorOperations::clear (in.data, 2 * 512);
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
