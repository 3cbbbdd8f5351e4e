// The millisecond counter that parameter hold-offs and the idle timer read, replaceable in tests.
#pragma once

#include <juce_core/juce_core.h>

namespace qn
{

class MillisecondClock
{
public:
    virtual ~MillisecondClock() = default;

    // The wrapping 32-bit counter of JUCE's message machinery.
    virtual juce::uint32 now() const;

    // The clock that every processor starts with.
    static const MillisecondClock& system();

    // Milliseconds from `mark` forward to `time` on the wrapping counter.
    static juce::uint32 elapsed (juce::uint32 time, juce::uint32 mark) { return time - mark; }

    // True while `time` lies in the `window` milliseconds up to and including `deadline`. Both
    // tests count forward on the wrapping counter, so they hold across its wrap, and a mark
    // left from long ago never reads as a pending deadline (except within `window` of a whole
    // number of wraps).
    static bool isUntil (juce::uint32 time, juce::uint32 deadline, juce::uint32 window)
    {
        return deadline - time <= window;
    }
};

} // namespace qn
