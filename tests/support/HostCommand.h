// Runs the built test host as its own process, as a shell runs it.
#pragma once

#include <juce_core/juce_core.h>

// Runs `vsthost ARGUMENTS` and returns what it wrote to stdout and stderr, together.
juce::String runHost (const juce::String& arguments, int& exitCode);
