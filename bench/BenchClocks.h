// The clocks the benchmarks measure and drive the processor with.
#pragma once

#include "engine/MillisecondClock.h"

#include <ctime>

namespace benchclocks
{

// The thread's CPU time in seconds, so that other processes on a busy machine do not count.
inline double threadSeconds()
{
    timespec now{};
    clock_gettime (CLOCK_THREAD_CPUTIME_ID, &now);
    return (double) now.tv_sec + 1.0e-9 * (double) now.tv_nsec;
}

// Past the hold-off of the program load, so that host changes apply at the next block.
class LaterClock : public qn::MillisecondClock
{
public:
    juce::uint32 now() const override { return qn::MillisecondClock::system().now() + 10000; }
};

} // namespace benchclocks
