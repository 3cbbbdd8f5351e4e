#include "engine/AudioProcessorBase.h"

#include "engine/AudioProcessorMixin.h"
#include "graph/AllPorts.h"
#include "graph/AudioMath.h"
#include "messaging/EventIds.h"

namespace qn
{

AudioProcessorBase::AudioProcessorBase()
    // Short bus names: the VST 2 wrapper writes "name channel" into the host's 8-byte short
    // pin label with its terminating zero one byte past the field, so the text stays below 8.
    : juce::AudioProcessor (BusesProperties()
                                .withInput ("In", juce::AudioChannelSet::stereo(), true)
                                .withOutput ("Out", juce::AudioChannelSet::stereo(), true))
    , AudioNode (nullptr)
    , bankNewerText ("Unable to load bank. It has been saved with a newer version of the software.")
    , presetNewerText (
          "Unable to load preset. It has been saved with a newer version of the software.")
    , presetLoadedText ("Loaded preset.")
{
    ownedPorts.reserve (paramCount);
    ports->audioOut.perSample = true;

    subscribe (evMidiLearnTarget);
    subscribe (evMidiUnmapped);
    subscribe (evMidiLearnOff);
}

AudioProcessorBase::~AudioProcessorBase()
{
    // The most derived destructor stops the idle timer before its own members go, since a
    // tick reaches them through the apply path's hooks.
    jassert (stopping);
    stopIdleTimer();
    ownedPorts.clear();
    midiPortsMixin.reset();
    waveMixin.reset();
}

void AudioProcessorBase::finishConstruction()
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    loadProgram (0, false);
    drainParameterUpdates();
    initialised = true;
    modified = false;
    startTimer (50);
}

void AudioProcessorBase::stopIdleTimer()
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    stopTimer();
    // A tick that is already running holds the callback lock while it works; once this lock
    // is ours no tick is inside, and the flag keeps a late one from starting.
    const juce::ScopedLock lock (getCallbackLock());
    stopping = true;
}

//==============================================================================
bool AudioProcessorBase::isBusesLayoutSupported (const BusesLayout& layouts) const
{
    return layouts.getMainInputChannelSet() == juce::AudioChannelSet::stereo() &&
           layouts.getMainOutputChannelSet() == juce::AudioChannelSet::stereo();
}

double AudioProcessorBase::getTailLengthSeconds() const
{
    return 15.0;
}

bool AudioProcessorBase::acceptsMidi() const
{
    return true;
}

bool AudioProcessorBase::producesMidi() const
{
    return false;
}

bool AudioProcessorBase::hasEditor() const
{
    return false;
}

juce::AudioProcessorEditor* AudioProcessorBase::createEditor()
{
    return nullptr;
}

void AudioProcessorBase::prepareToPlay (double sampleRate, int)
{
    math->setSampleRate (sampleRate);
    postAction (evAudioPrepared);
}

void AudioProcessorBase::releaseResources()
{
    postAction (evAudioReleased);
}

void AudioProcessorBase::processBlock (juce::AudioBuffer<float>& buffer,
                                       juce::MidiBuffer& midi) noexcept
{
    const juce::ScopedNoDenormals noDenormals;
    const int n = buffer.getNumSamples();
    blockSamples = n;

    lastProcessBlockMs = clock->now();
    drainParameterUpdates();

    const bool ahead = midiPortsMixin != nullptr && !midiPortsMixin->isMidiOutputClosed();
    math->readPlayHead (getPlayHead());

    if (midiPortsMixin != nullptr)
        midiPortsMixin->processMidi (midi);
    processMidi (midi);

    if (ahead)
        math->advance (n);
    if (waveMixin != nullptr)
        waveMixin->processBlock (buffer);
    preProcessBlock (buffer);

    for (int offset = 0; offset < n; offset += spanLength)
    {
        const int count = juce::jmin (spanLength, n - offset);
        processChunk (buffer, midi, offset, count);
        math->advance (count);
    }

    if (midiPortsMixin != nullptr)
        midiPortsMixin->afterProcessBlock (buffer, midi);
    postProcessBlock (buffer, midi);

    if (ahead)
        math->advance (-n);
}

void AudioProcessorBase::timerCallback()
{
    JUCE_ASSERT_MESSAGE_THREAD
    if (MillisecondClock::elapsed (clock->now(), lastProcessBlockMs) <= parameterHoldMs ||
        isNonRealtime())
        return;

    const juce::ScopedTryLock lock (getCallbackLock());
    if (!lock.isLocked() || stopping)
        return;

    drainParameterUpdates();
    if (waveMixin != nullptr)
    {
        juce::AudioBuffer<float> empty;
        waveMixin->processBlock (empty);
    }
}

void AudioProcessorBase::processMidi (juce::MidiBuffer& midi)
{
    processMidiLearn (midi);
}

void AudioProcessorBase::preProcessBlock (juce::AudioBuffer<float>&) {}

void AudioProcessorBase::postProcessBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}

//==============================================================================
void AudioProcessorBase::setWaveMixin (std::unique_ptr<AudioProcessorMixin> mixin)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    waveMixin = std::move (mixin);
}

void AudioProcessorBase::setMidiPortsMixin (std::unique_ptr<AudioProcessorMixin> mixin)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    midiPortsMixin = std::move (mixin);
}

} // namespace qn
