/*
 * Carries parameter values from the host, the editor, MIDI and program loads to the ports, and
 * drives each audio block. A setter writes the value table and pushes an entry onto a ring;
 * drainParameterUpdates() empties the ring at the start of a block, or from the timer when blocks
 * stop coming, and applyParameter() sets the port and informs the add-ons and the editor. When the
 * ring is full, applyNow() does this at once under the callback lock. finishConstruction() comes
 * after the ports are registered, since it loads the first program into them.
 */
#include "engine/AudioProcessorBase.h"

#include "engine/AudioProcessorMixin.h"
#include "engine/EditorParameterQueue.h"
#include "engine/HostParameter.h"
#include "engine/ParameterValue.h"
#include "graph/AllPorts.h"
#include "graph/AudioMath.h"
#include "messaging/EventIds.h"
#include "product/ProductConstants.h"

namespace qn
{

namespace
{

// The value that signal code reads, written whole (as the port's own setters do).
void writeCurrentValue (AudioProcessorBase::ValuePort& port, float value)
{
    __atomic_store (&port.data[0], &value, __ATOMIC_RELAXED);
}

} // namespace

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
    // In both tables -1 means unmapped. They mirror each other, so a controller has at most one
    // parameter and a parameter at most one controller.
    controllerToParameter.fill (-1);
    parameterToController.fill (-1);
    ownedPorts.reserve (paramCount);
    ports->audioOut.perSample = true;

    subscribe (evMidiLearnTarget);
    subscribe (evMidiUnmapped);
    subscribe (evMidiLearnOff);
}

AudioProcessorBase::~AudioProcessorBase()
{
    // Comes first, because a timer tick drains updates onto the ports and runs the wave add-on,
    // which the next lines destroy.
    stopIdleTimer();
    ownedPorts.clear();
    midiPortsMixin.reset();
    waveMixin.reset();
}

void AudioProcessorBase::finishConstruction()
{
    // Loading only queues the values, so the drain has to follow while initialised is still false:
    // applyParameter() then skips its check for unchanged values, and every port and its listeners
    // get a first value even where it equals the default. The timer starts last, when there is a
    // complete state to work on.
    loadProgram (0, false);
    drainParameterUpdates();
    initialised = true;
    modified = false;
    startTimer (50);
}

void AudioProcessorBase::stopIdleTimer()
{
    stopTimer();
    // A tick that is already running holds the callback lock while it works; once this lock
    // is ours no tick is inside, and the flag keeps a late one from starting.
    const juce::ScopedLock lock (getCallbackLock());
    stopping = true;
}

//==============================================================================
const juce::String AudioProcessorBase::getName() const
{
    return "Tidewheel";
}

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

void AudioProcessorBase::processBlock (juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi)
{
    const juce::ScopedNoDenormals noDenormals;
    const int n = buffer.getNumSamples();
    blockSamples = n;

    // timerCallback() compares this time with the clock to tell whether the host is still sending
    // blocks.
    lastProcessBlockMs = clock->now();
    // Pending changes reach the ports before anything in this block reads them, and wave-point
    // changes mark their waves in time for the wave add-on's update below.
    drainParameterUpdates();

    // Read once, so that the advance before the chunks and the one after them stay a pair even if
    // the MIDI output opens or closes during the block.
    const bool ahead = midiPortsMixin != nullptr && !midiPortsMixin->isMidiOutputClosed();
    math->readPlayHead (getPlayHead());

    if (midiPortsMixin != nullptr)
        midiPortsMixin->processMidi (midi);
    processMidi (midi);

    // With an open MIDI output the block is rendered one block length ahead. For n = 512 the
    // position moves by 512 here, by 512 over the chunks and by -512 at the end, so the net step
    // is 512 as without it.
    if (ahead)
        math->advance (n);
    if (waveMixin != nullptr)
        waveMixin->processBlock (buffer);
    preProcessBlock (buffer);

    // The last chunk takes what remains, and a block of zero samples runs no chunk at all, though
    // its queued parameters have been applied by then.
    for (int offset = 0; offset < n; offset += chunkSamples)
    {
        const int count = juce::jmin (chunkSamples, n - offset);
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
    // The timer stands in for the audio thread only when no block has come for longer than
    // parameterHoldMs, and leaves offline rendering alone.
    if (MillisecondClock::elapsed (clock->now(), lastProcessBlockMs) <= parameterHoldMs ||
        isNonRealtime())
        return;

    // Only tries the lock, so a tick never waits for a running block; what it leaves undone is
    // picked up by the next block or by the tick 50 ms later.
    const juce::ScopedTryLock lock (getCallbackLock());
    if (!lock.isLocked() || stopping)
        return;

    drainParameterUpdates();
    if (waveMixin != nullptr)
    {
        // There is no audio to pass on; the call is made for the renderers' updates, so wave edits
        // are still rendered while the host is idle.
        juce::AudioBuffer<float> empty;
        waveMixin->processBlock (empty);
    }
}

//==============================================================================
int AudioProcessorBase::getNumParameters()
{
    // The whole fixed index space, even if fewer ports are registered; getParameter() gives 0 for
    // the indices beyond those.
    return paramCount;
}

float AudioProcessorBase::getParameter (int index)
{
    if (!juce::isPositiveAndBelow (index, parameterCount))
        return 0.0f;
    // Comes from the table, not from the port, so a value that was just set reads back before the
    // ring has been drained.
    return parameterValues[(size_t) index].load (std::memory_order_relaxed);
}

void AudioProcessorBase::setParameter (int index, float value)
{
    if (!juce::isPositiveAndBelow (index, parameterCount))
        return;

    const float v = normalisedValue (value);
    auto& stored = parameterValues[(size_t) index];

    // In real time the change travels through the ring and the audio thread applies it. Offline,
    // or before construction is finished, it is applied at once on the calling thread.
    if (!isNonRealtime() && initialised)
    {
        if (v == stored.load (std::memory_order_relaxed))
            return;
        // The entry's value stays 0 because the drain takes host values from the table, where the
        // newest one is. Several queued changes of one parameter thus end on the same value.
        if (storeAndPush (index, v, {index, updateFromHost, 0.0f}))
            return;
        applyNow (index, v);
        return;
    }

    // Before initialisation an unchanged value is applied as well, since the port may not have
    // received it yet.
    if (v != stored.load (std::memory_order_relaxed) || !initialised)
    {
        stored.store (v, std::memory_order_relaxed);
        applyNow (index, v);
    }
}

const juce::String AudioProcessorBase::getParameterName (int index)
{
    if (auto* port = getParameterPort (index))
        return port->getName();
    return {};
}

const juce::String AudioProcessorBase::getParameterText (int index)
{
    return twoDecimalsText (getParameter (index));
}

juce::AudioProcessorParameter* AudioProcessorBase::getHostParameter (int index) const
{
    return juce::isPositiveAndBelow (index, parameterCount) ? hostParameters[(size_t) index]
                                                            : nullptr;
}

//==============================================================================
AudioProcessorBase::ValuePort*
AudioProcessorBase::registerParameter (ValuePort* port, const juce::String& name, int kind)
{
    port->setName (name);
    port->kind = kind;
    appendParameterPort (port);
    return port;
}

AudioProcessorBase::ValuePort* AudioProcessorBase::createParameter (const juce::String& name,
                                                                    int steps, int kind)
{
    auto port = std::make_unique<ValuePort> (steps);
    auto* result = port.get();
    ownedPorts.push_back (std::move (port));
    return registerParameter (result, name, kind);
}

void AudioProcessorBase::addReservedParameters (int n)
{
    for (int i = 0; i < n; ++i)
    {
        auto port = std::make_unique<ValuePort> (0);
        port->setValue (0.0f);
        auto* result = port.get();
        ownedPorts.push_back (std::move (port));
        registerParameter (result, "X (Reserved)", portKindReserved);
    }
}

void AudioProcessorBase::appendParameterPort (ValuePort* port)
{
    // The index space is fixed; a port beyond it stays unregistered.
    jassert (parameterCount < paramCount);
    if (parameterCount >= paramCount)
        return;

    // The port, the host parameter and the table entry all share this index, and the count rises
    // only after all three are in place.
    port->index = parameterCount;
    parameterPorts[(size_t) parameterCount] = port;
    auto parameter = std::make_unique<HostParameter> (*this, parameterCount);
    hostParameters[(size_t) parameterCount] = parameter.get();
    // The base class takes ownership here; hostParameters keeps a plain pointer for lookups.
    addParameter (parameter.release());
    ++parameterCount;
}

AudioProcessorBase::ValuePort* AudioProcessorBase::getParameterPort (int index) const
{
    return juce::isPositiveAndBelow (index, parameterCount) ? parameterPorts[(size_t) index]
                                                            : nullptr;
}

//==============================================================================
void AudioProcessorBase::setParameterFromEditor (int index, float value, bool notifyHost)
{
    if (!juce::isPositiveAndBelow (index, parameterCount))
        return;

    const float v = normalisedValue (value);
    // Starts the hold before the value is queued. Until it ends, host changes to this parameter
    // are set aside, so automation or an echo of an older value can't pull a control away while it
    // is being moved.
    parameterHoldUntil[(size_t) index].store (clock->now() + parameterHoldMs,
                                              std::memory_order_relaxed);
    if (!storeAndPush (index, v, {index, updateFromEditor, v}))
        applyNow (index, v);

    if (notifyHost)
        hostParameters[(size_t) index]->sendValueChangedMessageToListeners (v);
}

void AudioProcessorBase::setParameterStepFromEditor (int index, int step)
{
    auto* port = getParameterPort (index);
    if (port == nullptr)
        return;
    const int steps = port->steps;
    // The last step is sent as exactly 1, the others as step / steps: with 4 steps the values are
    // 0, 0.25, 0.5 and 1.
    const float value = step >= steps - 1 ? 1.0f : (float) step / (float) steps;
    setParameterFromEditor (index, value, true);
}

void AudioProcessorBase::queueModulationOffset (int index, float offset)
{
    // A NaN or infinite offset would spread from the port into the signal, so it is dropped here.
    // The offset never enters the value table, so it doesn't show up in getParameter() or in a
    // saved program. If the ring is full, the offset is lost.
    if (juce::isPositiveAndBelow (index, parameterCount) && std::isfinite (offset))
        pushUpdate ({index, updateModulation, offset});
}

bool AudioProcessorBase::pushUpdate (const ParameterUpdate& update)
{
    // Makes pushing threads take turns; the drain pops without this lock.
    const juce::SpinLock::ScopedLockType lock (updatePushLock);
    return parameterUpdates.push (update);
}

bool AudioProcessorBase::storeAndPush (int index, float value, const ParameterUpdate& update)
{
    // The value table and the ring change in one step, so that two threads setting the same
    // index leave the newest value last in both: the drain then gives the port what the table
    // holds.
    const juce::SpinLock::ScopedLockType lock (updatePushLock);
    parameterValues[(size_t) index].store (value, std::memory_order_relaxed);
    return parameterUpdates.push (update);
}

void AudioProcessorBase::applyNow (int index, float value)
{
    // The callback lock can be taken again by the thread that holds it, so this also works from
    // inside loadProgram().
    const juce::ScopedLock lock (getCallbackLock());
    // Whatever is still queued is older than this value and goes first, so an older editor
    // value drained later can never overwrite this one in the table or on the port.
    drainParameterUpdates();
    parameterValues[(size_t) index].store (value, std::memory_order_relaxed);
    applyParameter (index, value);
}

void AudioProcessorBase::drainParameterUpdates()
{
    // Held host changes count as work too: they have already left the ring and would otherwise
    // wait for an unrelated change.
    if (parameterUpdates.isEmpty() && heldParameters.size() == 0)
        return;

    // One clock reading serves the whole drain, so a hold can't run out between two entries of the
    // same parameter.
    const auto now = clock->now();
    const auto isHeld = [&] (size_t i)
    { return MillisecondClock::isUntil (now, parameterHoldUntil[i].load(), parameterHoldMs); };

    // Host changes held at an earlier drain are looked at again first, in ascending order.
    heldParameters.releasePassed (
        [&] (int index) { return isHeld ((size_t) index); },
        [&] (int index) { applyParameter (index, parameterValues[(size_t) index].load()); });

    ParameterUpdate update;
    while (parameterUpdates.pop (update))
    {
        if (!juce::isPositiveAndBelow (update.index, parameterCount))
            continue;
        const auto i = (size_t) update.index;

        switch (update.source)
        {
            case updateFromEditor:
                // An editor value overrides a host change that is still held. The table got
                // the value when it was pushed and may hold a newer one by now, which a later
                // item of the ring brings to the port.
                setHeld (update.index, false);
                applyParameter (update.index, update.value);
                break;

            case updateModulation:
            {
                auto* port = parameterPorts[i];
                // Each offset replaces the one before and leaves the base alone: with a base of
                // 0.5, an offset of 0.2 gives 0.7, and a following offset of 0.1 gives 0.6, not
                // 0.8.
                port->offset = update.value;
                writeCurrentValue (*port, port->base + port->offset);
                break;
            }

            case updateFromHost:
                // During a hold only the index is remembered. The value stays in the table, so
                // after several host changes the newest is the one applied when the hold has
                // passed.
                if (isHeld (i))
                    setHeld (update.index, true);
                else
                    applyParameter (update.index, parameterValues[i].load());
                break;

            default:
                break;
        }
    }
}

void AudioProcessorBase::setHeld (int index, bool held)
{
    if (held)
        heldParameters.hold (index);
    else
        heldParameters.release (index);
}

void AudioProcessorBase::applyParameter (int index, float value)
{
    auto* port = getParameterPort (index);
    // Reserved parameters take up an index and keep a value in the table, but nothing is passed on
    // from them.
    if (port == nullptr || port->kind == portKindReserved)
        return;

    const bool stepped = port->steps > 0;
    if (initialised)
    {
        // Stepped ports are compared by step, so two values that fall into the same step cause no
        // second notification. Continuous ports are compared with the base, which leaves out any
        // modulation offset.
        if (stepped ? port->stepFor (value) == port->getStep() : value == port->base)
            return;
    }

    // Modulation parameters stop here: they neither reach the editor queue nor mark the program as
    // modified, and loadProgram() passes over them too.
    if (port->kind == portKindModulation)
    {
        port->setValue (value);
        modulationParameterChanged (index, value);
        return;
    }

    int step = 0;
    if (stepped)
    {
        step = port->stepFor (value);
        port->setStep (step);
        steppedParameterChanged (index, step);
    }
    else
    {
        port->setValue (value);
        continuousParameterChanged (index, value);
    }

    // Follows the port's change, so that the re-render reads the new point.
    if (port->kind == portKindWavePoint && waveMixin != nullptr)
        waveMixin->waveParameterChanged (index);

    if (editorQueue != nullptr)
    {
        if (stepped)
            editorQueue->queueParameterStep (index, step);
        else
            editorQueue->queueParameterValue (index, value);
    }

    // Compared with the stored program, so applying the values of a program just loaded doesn't
    // mark it as modified. The event goes out once, until a load clears the flag again.
    if (!modified && value != normalisedValue (document.getParameter (currentProgram, index)))
    {
        modified = true;
        postAction (evProgramModified);
    }
}

void AudioProcessorBase::setEditorQueue (EditorParameterQueue* queue)
{
    // applyParameter() uses the queue under this same lock during blocks and timer ticks, so once
    // this returns they no longer touch the old queue.
    const juce::ScopedLock lock (getCallbackLock());
    editorQueue = queue;
}

void AudioProcessorBase::steppedParameterChanged (int index, int step)
{
    if (midiPortsMixin != nullptr)
        midiPortsMixin->parameterChanged (index, step);
}

void AudioProcessorBase::continuousParameterChanged (int, float) {}

void AudioProcessorBase::modulationParameterChanged (int, float) {}

void AudioProcessorBase::setMillisecondClock (const MillisecondClock& newClock)
{
    // Only the address is kept, so the clock has to outlive its use here.
    clock = &newClock;
}

//==============================================================================
void AudioProcessorBase::setWaveMixin (AudioProcessorMixin* mixin)
{
    // Takes ownership. Resetting a unique_ptr to the pointer it already holds would delete the
    // object and keep its address, hence the test.
    if (mixin != waveMixin.get())
        waveMixin.reset (mixin);
}

void AudioProcessorBase::setMidiPortsMixin (AudioProcessorMixin* mixin)
{
    if (mixin != midiPortsMixin.get())
        midiPortsMixin.reset (mixin);
}

//==============================================================================
void AudioProcessorBase::processMidi (juce::MidiBuffer& midi)
{
    processMidiLearn (midi);
}

void AudioProcessorBase::processMidiLearn (juce::MidiBuffer& midi)
{
    // The raw bytes are read, since building a MidiMessage of a long system-exclusive message
    // would allocate on the audio thread.
    for (const auto metadata : midi)
    {
        // Accepts control changes on every channel: 0xb3 masked with 0xf0 gives 0xb0. Shorter
        // messages are skipped, as two data bytes are read below.
        if (metadata.numBytes < 3 || (metadata.data[0] & 0xf0) != 0xb0)
            continue;

        const int controller = metadata.data[1] & 0x7f;
        const int controllerValue = metadata.data[2] & 0x7f;
        const float value = (float) controllerValue / 127.0f;
        // Read once per message, so the decision and the events below agree on the target.
        // Learning doesn't reset it: until the target is changed or switched off, another
        // controller that moves takes the parameter over.
        const int target = learnTarget.load();

        int mapped = -1;
        int unmappedFromTarget = -1;
        int unmappedParameter = -1;
        bool learned = false;
        {
            const juce::SpinLock::ScopedLockType lock (learnLock);
            mapped = controllerToParameter[(size_t) controller];
            // An existing mapping is simply played when nothing is being learned or when the
            // target is already its parameter. Otherwise this controller is learned, or ignored if
            // there is no valid target.
            if (mapped < 0 || (target != -1 && target != mapped))
            {
                if (target == -1 || !juce::isPositiveAndBelow (target, paramCount))
                    continue;
                mapped = -1;
                // Both old links are cut before the new one is made. Say controller 20 drives
                // parameter 30, controller 7 drives 10, and the target is 30. When controller 7
                // moves, controller 20 and parameter 10 both become unmapped, then 7 and 30 point
                // at each other.
                unmappedFromTarget = parameterToController[(size_t) target];
                if (unmappedFromTarget >= 0)
                    controllerToParameter[(size_t) unmappedFromTarget] = -1;
                const int previous = controllerToParameter[(size_t) controller];
                if (previous >= 0 && previous != target)
                {
                    unmappedParameter = previous;
                    parameterToController[(size_t) previous] = -1;
                }
                controllerToParameter[(size_t) controller] = target;
                parameterToController[(size_t) target] = controller;
                learned = true;
            }
        }

        if (!learned)
        {
            // Runs after learnLock is released, because it may wait for the callback lock and
            // calls the host's listeners.
            setParameterFromEditor (mapped, value, true);
            continue;
        }

        if (unmappedFromTarget >= 0)
            postEvent (MidiLearnEvent (evMidiUnmapped, nullptr, juce::Justification (0),
                                       unmappedFromTarget, -1, target));
        if (unmappedParameter >= 0)
            postEvent (MidiLearnEvent (evMidiUnmapped, nullptr, juce::Justification (0), controller,
                                       -1, unmappedParameter));
        // The movement that teaches the mapping also sets the parameter, so its first value isn't
        // lost.
        setParameterFromEditor (target, value, true);
        postEvent (MidiLearnEvent (evMidiLearned, nullptr, juce::Justification (0), controller,
                                   controllerValue, target));
    }
}

void AudioProcessorBase::respond (const Event& event)
{
    switch (event.id)
    {
        case evMidiUnmapped:
        {
            const juce::SpinLock::ScopedLockType lock (learnLock);
            const int controller = event.getController();
            const int parameter = event.getParameter();
            // Each number is tested on its own, so a -1 in one field leaves that table as it is.
            if (juce::isPositiveAndBelow (controller, 128))
                controllerToParameter[(size_t) controller] = -1;
            if (juce::isPositiveAndBelow (parameter, paramCount))
                parameterToController[(size_t) parameter] = -1;
            break;
        }
        case evMidiLearnOff:
            learnTarget = -1;
            break;
        case evMidiLearnTarget:
            learnTarget = event.getParameter();
            break;
        default:
            break;
    }
}

void AudioProcessorBase::preProcessBlock (juce::AudioBuffer<float>&) {}

void AudioProcessorBase::postProcessBlock (juce::AudioBuffer<float>&, juce::MidiBuffer&) {}

//==============================================================================
int AudioProcessorBase::getNumPrograms()
{
    return 1;
}

int AudioProcessorBase::getCurrentProgram()
{
    return currentProgram;
}

void AudioProcessorBase::setCurrentProgram (int index)
{
    loadProgram (index, false);
}

const juce::String AudioProcessorBase::getProgramName (int index)
{
    // There is a single program, so any other index gets an empty name.
    if (index != 0)
        return {};
    const juce::ScopedLock lock (getCallbackLock());
    return document.getProgramName (0);
}

void AudioProcessorBase::changeProgramName (int index, const juce::String& name)
{
    if (index != 0)
        return;
    {
        // The inner scope ends the lock before the name is posted, so posting doesn't hold up the
        // audio.
        const juce::ScopedLock lock (getCallbackLock());
        document.setProgramName (0, name);
    }
    postString (evProgramName, name);
}

void AudioProcessorBase::getStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock lock (getCallbackLock());
    // The document holds the values of the last load or store, so the current ones are copied in
    // before it is written out. One lock spans both steps, which keeps a program load from coming
    // in between.
    storeParametersToProgram();
    document.getBankData (destData);
}

void AudioProcessorBase::getCurrentProgramStateInformation (juce::MemoryBlock& destData)
{
    const juce::ScopedLock lock (getCallbackLock());
    storeParametersToProgram();
    document.getProgramData (destData, currentProgram);
}

void AudioProcessorBase::setStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr)
        return;

    auto result = Document::LoadResult::ignored;
    {
        const juce::ScopedLock lock (getCallbackLock());
        result = document.loadBankData (data, sizeInBytes);
        // Loading the parameters under the same lock keeps a block from running between the new
        // document and its values. Data that isn't accepted leaves the parameters alone.
        if (result == Document::LoadResult::loaded)
            loadProgram (currentProgram, false);
    }
    // The message is posted after the lock has been released.
    if (result == Document::LoadResult::newerVersion)
        postStatus (bankNewerText);
}

void AudioProcessorBase::setCurrentProgramStateInformation (const void* data, int sizeInBytes)
{
    if (data == nullptr)
        return;

    auto result = Document::LoadResult::ignored;
    {
        const juce::ScopedLock lock (getCallbackLock());
        result = document.loadProgramData (data, sizeInBytes, currentProgram);
        if (result == Document::LoadResult::loaded)
            loadProgram (currentProgram, false);
    }
    if (result == Document::LoadResult::newerVersion)
        postStatus (presetNewerText);
    else if (result == Document::LoadResult::loaded)
        postStatus (presetLoadedText);
}

void AudioProcessorBase::loadProgram (int program, bool notifyHost)
{
    if (program != 0)
        return;

    const juce::ScopedLock lock (getCallbackLock());
    if (program != currentProgram)
        storeParametersToProgram();

    // Changes still queued or held belong to the program being left and would overwrite the new
    // values at the next drain.
    parameterUpdates.discard();
    heldParameters.clear();
    currentProgram = program;

    for (int index = 0; index < parameterCount; ++index)
        if (parameterPorts[(size_t) index]->kind != portKindModulation)
            setParameterFromEditor (index, normalisedValue (document.getParameter (program, index)),
                                    notifyHost);

    postString (evProgramLoaded, {});
    postString (evProgramName, document.getProgramName (program));
    // The queued values equal the document's, so draining them later doesn't set the flag again.
    modified = false;
}

void AudioProcessorBase::storeParametersToProgram()
{
    const juce::ScopedLock lock (getCallbackLock());
    // Reads the value table, so changes still in the ring are saved and modulation offsets are
    // not. Indices without a port are stored as 0.
    for (int index = 0; index < paramCount; ++index)
        document.setParameter (currentProgram, index, getParameter (index));
}

} // namespace qn
