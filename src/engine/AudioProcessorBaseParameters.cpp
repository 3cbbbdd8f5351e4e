// AudioProcessorBase: the parameter registry, the update ring, the hold-off of host changes,
// the apply path and MIDI learn.
#include "engine/AudioProcessorBase.h"

#include "engine/AudioProcessorMixin.h"
#include "engine/EditorParameterQueue.h"
#include "engine/HostParameter.h"
#include "engine/ParameterValue.h"
#include "messaging/EventIds.h"

namespace qn
{

// Reports the whole fixed index space, not the number registered so far: an index from
// parameterCount up reads as 0 and ignores writes.
int AudioProcessorBase::getNumParameters()
{
    return paramCount;
}

// Reads the value table, not the port, so a value still waiting in the ring is already seen here.
float AudioProcessorBase::getParameter (int index)
{
    if (!juce::isPositiveAndBelow (index, parameterCount))
        return 0.0f;
    return parameterValues[(size_t) index].load (std::memory_order_relaxed);
}

void AudioProcessorBase::setParameter (int index, float value)
{
    if (!juce::isPositiveAndBelow (index, parameterCount))
        return;

    const float v = normalisedValue (value);
    auto& stored = parameterValues[(size_t) index];

    if (!isNonRealtime() && initialised)
    {
        if (v == stored.load (std::memory_order_relaxed))
            return;
        if (!storeAndPush (index, v, {index, updateFromHost, 0.0f}))
            pendingFromHost.add (index);
        return;
    }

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
ValuePort* AudioProcessorBase::registerParameter (ValuePort* port, const juce::String& name,
                                                  int kind)
{
    port->setName (name);
    port->kind = kind;
    // Only the pointer is kept, so the caller stays responsible for the port's lifetime. With the
    // index space full the port is returned all the same, but getParameterPort will not find it.
    appendParameterPort (port);
    return port;
}

ValuePort* AudioProcessorBase::createParameter (const juce::String& name, int steps, int kind)
{
    auto port = std::make_unique<ValuePort> (steps);
    auto* result = port.get();
    // The port itself stays at its heap address when the vector grows, so the raw pointer taken
    // above remains valid.
    ownedPorts.push_back (std::move (port));
    return registerParameter (result, name, kind);
}

// Fills n indices with placeholders so that later parameters land on fixed positions: with 10
// registered, n = 3 takes 10 to 12 and the next port gets 13. A value set on one reaches the table
// and the stored program, but applyParameter stops before the port.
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

// The order of registration fixes each port's index, which is also its slot in the stored
// programs. Reordering the calls would therefore load saved values into the wrong parameters.
void AudioProcessorBase::appendParameterPort (ValuePort* port)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    // The index space is fixed; a port beyond it stays unregistered.
    jassert (parameterCount < paramCount);
    if (parameterCount >= paramCount)
        return;

    port->index = parameterCount;
    parameterPorts[(size_t) parameterCount] = port;
    auto parameter = std::make_unique<HostParameter> (*this, parameterCount);
    // The raw pointer is kept because addParameter takes over ownership of the object on the next
    // line.
    hostParameters[(size_t) parameterCount] = parameter.get();
    addParameter (parameter.release());
    ++parameterCount;
}

ValuePort* AudioProcessorBase::getParameterPort (int index) const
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
    parameterHoldUntil[(size_t) index].store (clock->now() + parameterHoldMs,
                                              std::memory_order_relaxed);
    queueEditorValue (index, v);

    if (notifyHost)
        hostParameters[(size_t) index]->sendValueChangedMessageToListeners (v);
}

void AudioProcessorBase::setParameterStepFromEditor (int index, int step)
{
    auto* port = getParameterPort (index);
    if (port == nullptr)
        return;
    setParameterFromEditor (index, valueForStep (step, port->steps), true);
}

// An offset goes to the port beside its base value and bypasses the table, so getParameter and the
// stored programs do not see it. Infinite and NaN offsets are refused, and one that finds the ring
// full is dropped.
void AudioProcessorBase::queueModulationOffset (int index, float offset)
{
    if (juce::isPositiveAndBelow (index, parameterCount) && std::isfinite (offset))
        pushUpdate ({index, updateModulation, offset});
}

bool AudioProcessorBase::pushUpdate (const ParameterUpdate& update)
{
    // Several threads may push, so the lock lines them up; the drain pops without it, relying on
    // the callback lock to be the one reader.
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

void AudioProcessorBase::queueEditorValue (int index, float value)
{
    const auto i = (size_t) index;
    const juce::SpinLock::ScopedLockType lock (updatePushLock);
    parameterValues[i].store (value, std::memory_order_relaxed);
    // Once a value of the index waits in the pending set, the later ones wait there too, so
    // that an older value never reaches the port after a newer one.
    if (!pendingFromEditor.contains (index) &&
        parameterUpdates.push ({index, updateFromEditor, value}))
        return;
    pendingEditorValues[i].store (value, std::memory_order_relaxed);
    pendingFromEditor.add (index);
}

void AudioProcessorBase::applyNow (int index, float value)
{
    // The callback lock is re-entrant, so callers that already hold it, such as loadProgram, can
    // come through here.
    const juce::ScopedLock lock (getCallbackLock());
    // Whatever is still queued is older than this value and goes first, so an older editor
    // value drained later can never overwrite this one in the table or on the port.
    drainParameterUpdates();
    parameterValues[(size_t) index].store (value, std::memory_order_relaxed);
    applyParameter (index, value);
}

void AudioProcessorBase::drainParameterUpdates()
{
    if (parameterUpdates.isEmpty() && heldParameters.size() == 0 && pendingFromEditor.isEmpty() &&
        pendingFromHost.isEmpty())
        return;

    const auto now = clock->now();
    const auto isHeld = [&] (size_t i)
    { return MillisecondClock::isUntil (now, parameterHoldUntil[i].load(), parameterHoldMs); };

    // Host changes held at an earlier drain are looked at again first, in ascending order.
    heldParameters.releasePassed (
        [&] (int index) { return isHeld ((size_t) index); },
        [&] (int index) { applyParameter (index, parameterValues[(size_t) index].load()); });

    // At most a ring's worth of items: what setters push meanwhile waits for the next drain,
    // so a host that pushes as fast as the drain pops cannot keep the audio thread here.
    decltype (pendingFromHost)::Gathered fromHost;
    ParameterUpdate update;
    for (int taken = 0; taken < updateRingSize && parameterUpdates.pop (update); ++taken)
    {
        if (!juce::isPositiveAndBelow (update.index, parameterCount))
            continue;
        const auto i = (size_t) update.index;

        switch (update.source)
        {
            case updateFromEditor:
                // An editor value overrides a host change that is still held. The table got
                // the value when it was pushed and may hold a newer one by now, which a later
                // item of the ring or the pending sets brings to the port.
                heldParameters.release (update.index);
                applyParameter (update.index, update.value);
                break;

            case updateModulation:
                parameterPorts[i]->setOffset (update.value);
                break;

            case updateFromHost:
                // Looked at once after the ring, with the table's newest value, however often
                // the host changed the index meanwhile; a hold that an editor item of this
                // drain starts holds it as if it came after that item.
                fromHost.add (update.index);
                break;

            default:
                break;
        }
    }

    pendingFromHost.add (fromHost);

    // Changes that found the ring full are newer than anything the ring held: the editor's
    // with their own newest values, the host's with the table's.
    pendingFromEditor.drain (
        [&] (int index)
        {
            heldParameters.release (index);
            applyParameter (index, pendingEditorValues[(size_t) index].load());
        });
    pendingFromHost.drain (
        [&] (int index)
        {
            if (isHeld ((size_t) index))
                heldParameters.hold (index);
            else
                applyParameter (index, parameterValues[(size_t) index].load());
        });
}

// The single route from a value to its port, in a fixed order: port, hook, wave add-on, editor
// queue, modified flag. The steps after the port may rely on it holding the new value.
void AudioProcessorBase::applyParameter (int index, float value)
{
    auto* port = getParameterPort (index);
    if (port == nullptr || port->kind == portKindReserved)
        return;

    const bool stepped = port->steps > 0;
    if (initialised)
    {
        // A stepped port compares steps, so a move within one step ends here although the table
        // keeps the raw value. Before initialisation the test is skipped, so that hooks run even
        // for values the ports already hold.
        if (stepped ? port->stepFor (value) == port->getStep() : value == port->base)
            return;
    }

    // Leaving here keeps modulation parameters from reaching the editor queue or marking the
    // program as modified.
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

    // The add-on is given just the index, so this has to come after the port was set.
    if (port->kind == portKindWavePoint && waveMixin != nullptr)
        waveMixin->waveParameterChanged (index);

    if (editorQueue != nullptr)
    {
        if (stepped)
            editorQueue->queueParameterStep (index, step);
        else
            editorQueue->queueParameterValue (index, value);
    }

    // The flag goes up at the first value that differs from the stored program and is not taken
    // back when the value returns. Values queued by loadProgram compare equal when drained,
    // provided normalisedValue left them unchanged.
    if (!modified && value != document.getParameter (currentProgram, index))
    {
        modified = true;
        postAction (evProgramModified);
    }
}

void AudioProcessorBase::linkEditorQueue (EditorParameterQueue& queue)
{
    JUCE_ASSERT_MESSAGE_MANAGER_IS_LOCKED
    {
        const juce::ScopedLock lock (getCallbackLock());
        for (int index = 0; index < parameterCount; ++index)
        {
            const auto* port = parameterPorts[(size_t) index];
            if (port == nullptr || port->kind == portKindModulation ||
                port->kind == portKindReserved)
                continue;
            if (port->steps > 0)
                queue.queueParameterStep (index, port->getStep());
            else
                queue.queueParameterValue (index, port->base);
        }
        editorQueue = &queue;
    }

    for (int index = 0; index < parameterCount; ++index)
    {
        const int controller = midiLearnMap.controllerOf (index);
        if (controller >= 0)
            postEvent (MidiLearnEvent (evMidiMapping, nullptr, juce::Justification (0), controller,
                                       -1, index));
    }
}

void AudioProcessorBase::unlinkEditorQueue (EditorParameterQueue& queue)
{
    const juce::ScopedLock lock (getCallbackLock());
    if (editorQueue == &queue)
        editorQueue = nullptr;
}

// An override that does not call this version cuts the MIDI ports add-on off from stepped changes.
void AudioProcessorBase::steppedParameterChanged (int index, int step)
{
    if (midiPortsMixin != nullptr)
        midiPortsMixin->parameterChanged (index, step);
}

void AudioProcessorBase::continuousParameterChanged (int, float) {}

void AudioProcessorBase::modulationParameterChanged (int, float) {}

void AudioProcessorBase::setMillisecondClock (const MillisecondClock& newClock)
{
    clock = &newClock;
}

//==============================================================================
void AudioProcessorBase::processMidiLearn (juce::MidiBuffer& midi)
{
    // The raw bytes are read, since building a MidiMessage of a long system-exclusive message
    // would allocate on the audio thread.
    for (const auto metadata : midi)
    {
        // Masking the status byte accepts control changes on all 16 channels: 0xb3 becomes 0xb0.
        // The length test comes first because the second data byte is read below.
        if (metadata.numBytes < 3 || (metadata.data[0] & 0xf0) != 0xb0)
            continue;

        const int controller = metadata.data[1] & 0x7f;
        const int controllerValue = metadata.data[2] & 0x7f;
        const float value = (float) controllerValue / 127.0f;
        const auto outcome = midiLearnMap.handleController (controller, learnTarget.load());
        if (outcome.parameter < 0)
            continue;

        if (!outcome.learned)
        {
            // A mapped controller acts like an editor change: it holds back the host's values for
            // that index and notifies the host.
            setParameterFromEditor (outcome.parameter, value, true);
            continue;
        }

        const int target = outcome.parameter;
        // Learning can break two old mappings. If controller 7 drove parameter 3 and parameter 5
        // was on controller 10, learning 7 for 5 posts unmapped events for (10, 5) and (7, 3),
        // then learned for (7, 5).
        if (outcome.unmappedController >= 0)
            postEvent (MidiLearnEvent (evMidiUnmapped, nullptr, juce::Justification (0),
                                       outcome.unmappedController, -1, target));
        if (outcome.unmappedParameter >= 0)
            postEvent (MidiLearnEvent (evMidiUnmapped, nullptr, juce::Justification (0), controller,
                                       -1, outcome.unmappedParameter));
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
            midiLearnMap.unmap (event.getController(), event.getParameter());
            break;
        case evMidiLearnOff:
            // A negative target means that none is chosen, as at construction; the atomic lets the
            // audio thread read it while another thread posts.
            learnTarget = -1;
            break;
        case evMidiLearnTarget:
            learnTarget = event.getParameter();
            break;
        default:
            break;
    }
}

} // namespace qn
