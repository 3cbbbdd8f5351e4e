/*
 * Reads JUCE's approximate millisecond counter, through one shared clock built on first use.
 */
#include "engine/MillisecondClock.h"

namespace qn
{

juce::uint32 MillisecondClock::now() const
{
    return juce::Time::getApproximateMillisecondCounter();
}

const MillisecondClock& MillisecondClock::system()
{
    static const MillisecondClock clock;
    return clock;
}

} // namespace qn
