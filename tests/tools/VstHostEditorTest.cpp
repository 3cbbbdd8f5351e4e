// The test host's editor verb against the test plug-in with an editor: the window, clicks,
// drags, keys and screenshots through the X server, and what the host then reads back.
#include "EditorSession.h"
#include "EditorVerbOutput.h"
#include "HostedPlugin.h"
#include "RenderThread.h"
#include "TestEditor.h"
#include "support/HostCommand.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

namespace
{

using editorverb::at;
using editorverb::gestureLines;
using editorverb::printedValues;

using testeditor::TestEditor;
using testeditor::TestEditorProcessor;

// Drives the host's editor verb with strings of actions and judges its exit status, the text it
// prints and the screenshots it writes; the last test opens an editor session inside this process
// instead. editorCommand puts the quoted plug-in path in front of the actions, runHost carries the
// command out, and the editorverb helpers pick the printed values and the gesture lines out of the
// text. Click points and expected colours come from TestEditor itself, so they follow its layout.
juce::String editorCommand (const juce::String& actions)
{
    return "editor " + juce::String (testpaths::testEditorPlugin()).quoted() + " " + actions;
}

// Maps a level to a point at half the strip's height, counted from the left edge: on a strip 200
// wide, 0.25 lies 50 pixels in. The point is rounded to a whole pixel, so a level that falls
// between two pixels would read back slightly off and miss the tight tolerances below. Level 1
// gives the strip's right edge, which is already outside its area.
juce::Point<int> stripPoint (float level)
{
    const auto strip = TestEditor::stripArea();
    return {strip.getX() + juce::roundToInt (level * (float) strip.getWidth()), strip.getCentreY()};
}

// The button sets its parameter a while after the click: the host reads it, and logs its
// gesture, only once the editor's own timers have run.
TEST (VstHostEditor, PrintsTheEditorsSizeAndTheHostReadsWhatAClickSetsLater)
{
    const auto click = " --click " + at (TestEditor::buttonArea().getCentre());
    struct Case
    {
        const char* what;
        juce::String actions;
        // The switch's value at each --print, in order; empty where the case prints nothing.
        std::vector<float> printed;
    };
    // The second case has no action after the click, yet expects the same gesture: the host must
    // not finish before the delayed change has come.
    const Case cases[] = {
        {"a print after the click", "--gestures --print 0" + click + " --print 0", {0.0f, 1.0f}},
        {"the click as the last action", "--gestures" + click, {}},
    };
    for (const auto& c : cases)
    {
        int exitCode = -1;
        const auto text = runHost (editorCommand (c.actions), exitCode);
        ASSERT_EQ (exitCode, 0) << c.what << "\n" << text;
        EXPECT_TRUE (text.startsWith ("editor: 300 x 200\n")) << c.what << "\n" << text;
        EXPECT_EQ (printedValues (text, TestEditorProcessor::switchIndex), c.printed)
            << c.what << "\n"
            << text;
        // The whole list is compared, so a repeated change or a second gesture fails as well.
        EXPECT_EQ (gestureLines (text, TestEditorProcessor::switchIndex),
                   (juce::StringArray{"begin 0", "change 0 1.000000000", "end 0"}))
            << c.what << "\n"
            << text;
    }
}

// One run; each action's result is printed after it.
TEST (VstHostEditor, MouseButtonsKeysAndModifiersReachTheEditor)
{
    struct Case
    {
        const char* what;
        juce::String action;
        // The parameter printed after the action; it also decides which list the value is looked
        // up in below.
        int index;
        float value;
    };
    const auto level = TestEditorProcessor::levelIndex;
    const auto position = TestEditorProcessor::positionIndex;
    // The order matters, because all cases act on one editor and each key starts from the position
    // the last one left. Shift+Right goes four steps from 9/15 to 13/15, Shift+Alt+Right stops at
    // 15/15, and Left goes back to 14/15. The clicks come first and give the editor the focus that
    // the keys need.
    const Case cases[] = {
        {"a right-click on the strip", "--right-click " + at (stripPoint (0.5f)), level, 1.0f},
        {"a Ctrl-click on the strip", "--click " + at (stripPoint (0.5f)) + ":ctrl", level, 0.25f},
        {"a click on the strip", "--click " + at (stripPoint (0.75f)), level, 0.75f},
        {"Right, once the editor has the focus", "--key right", position, 9.0f / 15.0f},
        {"Shift+Right", "--key right:shift", position, 13.0f / 15.0f},
        {"Shift+Alt+Right at the end", "--key right:shift+alt", position, 1.0f},
        {"Left", "--key left", position, 14.0f / 15.0f},
    };
    juce::String actions;
    for (const auto& c : cases)
        actions << c.action << " --print " << c.index << " ";

    int exitCode = -1;
    const auto text = runHost (editorCommand (actions), exitCode);
    ASSERT_EQ (exitCode, 0) << text;
    const auto levels = printedValues (text, level);
    const auto positions = printedValues (text, position);
    // The values are split by parameter, so each list needs a cursor of its own: the three mouse
    // cases read levels 0 to 2, the four key cases read positions 0 to 3.
    size_t nextLevel = 0, nextPosition = 0;
    for (const auto& c : cases)
    {
        const auto& printed = c.index == level ? levels : positions;
        // A reference, so that the increment below moves the cursor of the list that was read.
        auto& next = c.index == level ? nextLevel : nextPosition;
        ASSERT_LT (next, printed.size()) << c.what << "\n" << text;
        EXPECT_NEAR (printed[next++], c.value, 1e-6f) << c.what << "\n" << text;
    }
}

TEST (VstHostEditor, ADragSendsTheHostOneGestureWithItsChangesInOrder)
{
    int exitCode = -1;
    const auto text = runHost (editorCommand ("--gestures --drag " + at (stripPoint (0.1f)) + ":" +
                                              at (stripPoint (0.5f)) + " --print 1"),
                               exitCode);
    ASSERT_EQ (exitCode, 0) << text;
    const auto lines = gestureLines (text);
    // A begin, two changes and an end make four lines. With fewer, the list of changes could be
    // empty, and front() and back() on it would be undefined.
    ASSERT_GE (lines.size(), 4) << text;
    EXPECT_EQ (lines[0], "begin 1") << text;
    EXPECT_EQ (lines[lines.size() - 1], "end 1") << text;

    std::vector<float> changes;
    // Leaves out the begin and the end checked above. Everything between must be a change of
    // parameter 1, so a gesture that was split in two would show up here.
    for (int i = 1; i < lines.size() - 1; ++i)
    {
        ASSERT_TRUE (lines[i].startsWith ("change 1 ")) << text;
        // The value is what follows the last space: "change 1 0.500000000" gives 0.5.
        changes.push_back (lines[i].fromLastOccurrenceOf (" ", false, false).getFloatValue());
    }
    EXPECT_NEAR (changes.front(), 0.1f, 1e-6f) << text;
    EXPECT_NEAR (changes.back(), 0.5f, 1e-6f) << text;
    // The drag runs from left to right, so the level may only rise; equal neighbours pass.
    EXPECT_TRUE (std::is_sorted (changes.begin(), changes.end())) << text;
    EXPECT_EQ (printedValues (text, 1), (std::vector<float>{0.5f})) << text;
}

TEST (VstHostEditor, ScreenshotsAreTheEditorsPixelsAfterThePrecedingActions)
{
    // createTempFile only finds an unused name and creates nothing, so the name is free to become
    // a directory.
    const auto dir = juce::File::createTempFile ("");
    ASSERT_TRUE (dir.createDirectory());
    const auto before = dir.getChildFile ("before.png"), after = dir.getChildFile ("after.png");
    int exitCode = -1;
    // The settings give each probe below its colour: switch on, level at half the strip, and 0.2,
    // which is 3/15, for cell 3. The click between the two screenshots then turns the switch off.
    const auto text = runHost (editorCommand ("--set 0=1 --set 1=0.5 --set 2=0.2 --screenshot " +
                                              before.getFullPathName().quoted() + " --click " +
                                              at (TestEditor::buttonArea().getCentre()) +
                                              " --screenshot " + after.getFullPathName().quoted()),
                               exitCode);
    ASSERT_EQ (exitCode, 0) << text;
    EXPECT_TRUE (text.contains ("wrote " + before.getFullPathName())) << text;

    const auto first = juce::ImageFileFormat::loadFrom (before);
    const auto second = juce::ImageFileFormat::loadFrom (after);
    ASSERT_EQ (first.getBounds(), juce::Rectangle<int> (300, 200));
    ASSERT_EQ (second.getBounds(), juce::Rectangle<int> (300, 200));

    // Only the background depends on the switch, so the other probes expect one colour in both
    // images. The strip is probed at 0.45 and 0.55, on either side of the level of 0.5.
    const struct
    {
        const char* what;
        juce::Point<int> at;
        juce::uint32 before, after;
    } probes[] = {
        {"background", {5, 5}, TestEditor::backgroundOn, TestEditor::backgroundOff},
        {"strip below the level", stripPoint (0.45f), TestEditor::stripFilled,
         TestEditor::stripFilled},
        {"strip above the level", stripPoint (0.55f), TestEditor::stripEmpty,
         TestEditor::stripEmpty},
        {"cell 3", TestEditor::cellArea (3).getCentre(), TestEditor::cellCurrent,
         TestEditor::cellCurrent},
        {"cell 4", TestEditor::cellArea (4).getCentre(), TestEditor::cellOther,
         TestEditor::cellOther},
    };
    for (const auto& p : probes)
    {
        EXPECT_EQ (first.getPixelAt (p.at.x, p.at.y).getARGB(), p.before) << p.what;
        EXPECT_EQ (second.getPixelAt (p.at.x, p.at.y).getARGB(), p.after) << p.what;
    }
    dir.deleteRecursively();
}

TEST (VstHostEditor, BadInvocationsFailWithOneLine)
{
    // The editor is 300 x 200, so x ends at 299 and y at 199: 300,10 is one column too far, and
    // the drag to 10,200 ends one row too low. The parameters are 0 to 2, which makes 3 the first
    // index out of range.
    const char* const cases[] = {
        "editor /nonexistent/plugin.so",
        "editor NOEDITOR",
        "editor EDITOR --click 300,10",
        "editor EDITOR --click -1,10",
        "editor EDITOR --drag 10,10:10,200",
        "editor EDITOR --click 10",
        "editor EDITOR --click 10,10:meta",
        "editor EDITOR --key page",
        "editor EDITOR --print 3",
        "editor EDITOR --set 3=1",
        "editor EDITOR --screenshot shot.jpg",
        "editor EDITOR --wait soon",
    };
    for (const auto* c : cases)
    {
        // Starts at a value that fails the check below, in case no exit code is stored.
        int exitCode = 0;
        // NOEDITOR has to be replaced first, because it contains EDITOR: the other way round would
        // leave "NO" in front of the wrong path. The match is case-sensitive, so the verb "editor"
        // stays as it is.
        const auto text = runHost (
            juce::String (c)
                .replace ("NOEDITOR", juce::String (testpaths::testProcessorPlugin()).quoted())
                .replace ("EDITOR", juce::String (testpaths::testEditorPlugin()).quoted()),
            exitCode);
        EXPECT_EQ (exitCode, 2) << c;
        EXPECT_TRUE (text.startsWith ("vsthost: ")) << c << ": " << text;
        EXPECT_EQ (juce::StringArray::fromLines (text.trimEnd()).size(), 1) << c << ": " << text;
    }
}

// The session that the command line runs, inside the test process, while audio renders.
TEST (VstHostEditor, TheSessionRunsInProcessWhileBlocksRender)
{
    juce::String error;
    auto plugin = vsthost::HostedPlugin::load (testpaths::testEditorPlugin(), 48000.0, 256, error);
    ASSERT_NE (plugin, nullptr) << error;
    vsthost::RenderThread::Settings settings;
    settings.sampleRate = 48000.0;
    settings.blockSizes = {256};
    // Declared after the plug-in it renders: locals are destroyed in reverse order, so the plug-in
    // outlives it even when an ASSERT leaves the test early.
    vsthost::RenderThread render (*plugin, std::move (settings));
    render.start();

    auto session = vsthost::EditorSession::open (plugin->instance(), error);
    ASSERT_NE (session, nullptr) << error;
    session->click (TestEditor::buttonArea().getCentre(), {}, false);
    // The button sets its parameter some time after the click, so without this the reads below
    // could still find the old value and background.
    session->catchUp();
    EXPECT_EQ (plugin->parameter (TestEditorProcessor::switchIndex).value, 1.0f);
    EXPECT_EQ (session->screenshot().getPixelAt (5, 5).getARGB(), TestEditor::backgroundOn);
    // The session is closed before rendering stops, so that closing the editor, too, happens while
    // blocks render.
    session.reset();
    render.stop();
    // Without a rendered block the test would have shown nothing about the editor and audio
    // running together.
    EXPECT_GT (render.blocksRendered(), 0);
}

} // namespace
