// The test host's verbs: info, render and state, each from its command-line arguments.
#pragma once

#include <juce_core/juce_core.h>

namespace vsthost
{

// Runs the command that `args` names (without the program name); prints to stdout, and
// errors as one line to stderr. Returns the exit code.
int runCommandLine (const juce::StringArray& args);

} // namespace vsthost
