// Runs the host's message loop for a while, between the steps of a scripted session.
#pragma once

namespace vsthost
{

// Dispatches messages, timers and window events for `milliseconds` (at least one round). JUCE's
// own dispatch loop stops only once per process and its timed form is compiled out with modal
// loops, so a host that returns to its loop again and again runs its own. [message]
void pumpMessages (int milliseconds);

} // namespace vsthost
