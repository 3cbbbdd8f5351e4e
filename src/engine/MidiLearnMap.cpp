/*
 * Keeps a one-to-one map between MIDI controllers and parameters in two arrays that mirror each
 * other, with -1 for no partner. An incoming controller either looks up its parameter or, when a
 * target is given, is bound to it. One spin lock guards both arrays, so a reader never meets a
 * half-made pair.
 */
#include "engine/MidiLearnMap.h"

namespace qn
{

MidiLearnMap::MidiLearnMap() noexcept
{
    controllerToParameter.fill (-1);
    parameterToController.fill (-1);
}

MidiLearnMap::Outcome MidiLearnMap::handleController (int controller, int target) noexcept
{
    Outcome outcome;
    if (!juce::isPositiveAndBelow (controller, numControllers))
        return outcome;

    const juce::SpinLock::ScopedLockType scoped (lock);
    const int mapped = controllerToParameter[(size_t) controller];
    // A target of -1 means plain lookup; a controller already bound to the target needs no new
    // learning either.
    if (mapped >= 0 && (target == -1 || target == mapped))
    {
        outcome.parameter = mapped;
        return outcome;
    }
    if (target == -1 || !juce::isPositiveAndBelow (target, paramCount))
        return outcome;

    outcome.parameter = target;
    outcome.learned = true;
    // Both old partners are detached before the new pair is written. With pairs 7-10 and 3-20,
    // learning controller 7 for parameter 20 reports controller 3 and parameter 10 as unmapped.
    outcome.unmappedController = parameterToController[(size_t) target];
    if (outcome.unmappedController >= 0)
        controllerToParameter[(size_t) outcome.unmappedController] = -1;
    const int previous = controllerToParameter[(size_t) controller];
    if (previous >= 0 && previous != target)
    {
        outcome.unmappedParameter = previous;
        parameterToController[(size_t) previous] = -1;
    }
    controllerToParameter[(size_t) controller] = target;
    parameterToController[(size_t) target] = controller;
    return outcome;
}

void MidiLearnMap::unmap (int controller, int parameter) noexcept
{
    const juce::SpinLock::ScopedLockType scoped (lock);
    // Each side is cleared on its own, so the caller passes both halves of a pair.
    if (juce::isPositiveAndBelow (controller, numControllers))
        controllerToParameter[(size_t) controller] = -1;
    if (juce::isPositiveAndBelow (parameter, paramCount))
        parameterToController[(size_t) parameter] = -1;
}

int MidiLearnMap::controllerOf (int parameter) const noexcept
{
    if (parameter < 0 || parameter >= paramCount)
        return -1;
    const juce::SpinLock::ScopedLockType scoped (lock);
    return parameterToController[(size_t) parameter];
}

} // namespace qn
