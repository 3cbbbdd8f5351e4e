// The render comparison tool: no difference between a build and itself, the first difference
// between two plug-ins that render differently, and its usage.
#include "support/HostCommand.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace
{

juce::String compareRenders (const juce::String& arguments, int& exitCode)
{
    return runCommand (testpaths::rendercompare(), arguments, exitCode);
}

TEST (RenderCompare, ABuildMatchesItselfAndAnotherPlugInDiffers)
{
    const auto product = juce::String (testpaths::plugin()).quoted();
    int exitCode = -1;
    const auto same = compareRenders (product + " " + product + " --renders 2", exitCode);
    EXPECT_EQ (exitCode, 0) << same;
    EXPECT_TRUE (same.contains ("14 of 14 renders")) << same; // the grid of 12 and two more
    EXPECT_FALSE (same.contains ("DIFFERENT")) << same;

    const auto other = juce::String (testpaths::testProcessorPlugin()).quoted();
    const auto differ = compareRenders (product + " " + other + " --renders 2 --seed 9", exitCode);
    EXPECT_EQ (exitCode, 1) << differ;
    EXPECT_TRUE (differ.contains ("DIFFERENT  seed 10")) << differ;
    EXPECT_TRUE (differ.contains ("first at frame")) << differ;
}

TEST (RenderCompare, UsageAndLoadErrorsAreTheirOwnExitStatus)
{
    int exitCode = -1;
    EXPECT_TRUE (compareRenders ("", exitCode).contains ("usage")) << exitCode;
    EXPECT_EQ (exitCode, 2);
    const auto missing = compareRenders (
        juce::String (testpaths::plugin()).quoted() + " /nonexistent/plugin.so", exitCode);
    EXPECT_EQ (exitCode, 2) << missing;
    EXPECT_TRUE (missing.contains ("/nonexistent/plugin.so")) << missing;
}

} // namespace
