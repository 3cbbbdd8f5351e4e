// The two-way map between MIDI controllers and the parameters they were learned for.
#pragma once

#include "graph/Dimensions.h"

#include <juce_core/juce_core.h>

#include <array>

namespace qn
{

// A controller maps to at most one parameter and a parameter to at most one controller. The
// audio thread learns and looks up; the thread that delivers an unmapping event unmaps. A spin
// lock serialises them, held for a few table writes.
class MidiLearnMap
{
public:
    static constexpr int numControllers = 128;

    // What a controller message does.
    struct Outcome
    {
        // The parameter the message sets, -1 when it sets none.
        int parameter = -1;
        // True when the controller has just been learned for `parameter`.
        bool learned = false;
        // When learning moved the target parameter away from another controller: that one.
        int unmappedController = -1;
        // When learning took the controller away from another parameter: that one.
        int unmappedParameter = -1;
    };

    MidiLearnMap() noexcept;

    // [audio] The message of `controller` (0..127) while `target` is the learn target (-1 for
    // none): a mapped controller sets its parameter; with a target that the controller is not
    // mapped to, the controller is learned for the target first.
    Outcome handleController (int controller, int target) noexcept;

    // [any thread] Removes the controller's and the parameter's entries; either may be out of
    // range and is then left alone.
    void unmap (int controller, int parameter) noexcept;

    // [any thread] The controller mapped to the parameter, -1 for none or out of range.
    int controllerOf (int parameter) const noexcept;

private:
    std::array<int, numControllers> controllerToParameter;
    std::array<int, paramCount> parameterToController;
    mutable juce::SpinLock lock;

    JUCE_DECLARE_NON_COPYABLE (MidiLearnMap)
};

} // namespace qn
