// Work that a host hands the plug-in on some thread but that must run where the editors run:
// given to JUCE's message thread when the thread that drives it takes it within a time limit,
// else done on the calling thread, since then nothing runs on the message thread beside it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace qn
{

class MessageThreadHandover
{
public:
    // [any thread but the message thread] Posts `work` to the message thread and waits for it
    // to run there; if it has not started within `limit`, withdraws it and runs it here. Either
    // way it runs once, and its result is returned.
    static std::intptr_t run (std::function<std::intptr_t()> work, std::chrono::milliseconds limit);
};

} // namespace qn
