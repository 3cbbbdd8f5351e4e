// Runs the built test host and tools as processes of their own, as a shell runs them.
#pragma once

#include "TestPaths.h"

#include <juce_core/juce_core.h>

#include <cstdlib>

// Runs `PROGRAM ARGUMENTS` and returns what it wrote to stdout and stderr, together.
inline juce::String runCommand (const juce::String& program, const juce::String& arguments,
                                int& exitCode)
{
    const auto out = juce::File::createTempFile (".txt");
    const auto command =
        program + " " + arguments + " > " + out.getFullPathName().quoted() + " 2>&1";
    exitCode = WEXITSTATUS (std::system (command.toRawUTF8()));
    const auto text = out.loadFileAsString();
    out.deleteFile();
    return text;
}

// Runs `vsthost ARGUMENTS` and returns what it wrote to stdout and stderr, together.
inline juce::String runHost (const juce::String& arguments, int& exitCode)
{
    return runCommand (testpaths::vsthost(), arguments, exitCode);
}
