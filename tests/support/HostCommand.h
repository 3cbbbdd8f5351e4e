// Runs the built test host as its own process, as a shell runs it.
#pragma once

#include "TestPaths.h"

#include <juce_core/juce_core.h>

#include <cstdlib>

// Runs `vsthost ARGUMENTS` and returns what it wrote to stdout and stderr, together.
inline juce::String runHost (const juce::String& arguments, int& exitCode)
{
    const auto out = juce::File::createTempFile (".txt");
    const auto command = juce::String (testpaths::vsthost()) + " " + arguments + " > " +
                         out.getFullPathName().quoted() + " 2>&1";
    exitCode = WEXITSTATUS (std::system (command.toRawUTF8()));
    const auto text = out.loadFileAsString();
    out.deleteFile();
    return text;
}
