/*
 * Runs the test host through the shell, with both output streams redirected to a temporary file
 * that is read back, then deleted.
 */
#include "HostCommand.h"

#include "TestPaths.h"

#include <cstdlib>

juce::String runHost (const juce::String& arguments, int& exitCode)
{
    const auto out = juce::File::createTempFile (".txt");
    const auto command = juce::String (testpaths::vsthost()) + " " + arguments + " > " +
                         out.getFullPathName().quoted() + " 2>&1";
    exitCode = WEXITSTATUS (std::system (command.toRawUTF8()));
    const auto text = out.loadFileAsString();
    out.deleteFile();
    return text;
}
