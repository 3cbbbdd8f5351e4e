// The wave commands through the control: the arrow keys and evWaveCommand, the parameters and
// gestures they send, undo and redo round trips, the clipboard, the history after program
// loads, and the export.
#include "WaveControlFixture.h"

namespace
{

using Call = uitest::FakeControlHost::ParameterCall;
using waveedit_test::WaveControlTest;

// Commands reach the control in three ways here: directly through runCommand, as a key press, or
// as an event through command(). The paths differ in how they treat a selection, so a test has to
// pick the one it means.
class WaveCommandTest : public WaveControlTest
{
protected:
    // Options have to be set before this call, because it builds the control. The call log is
    // cleared last, so that a test sees only what its own commands send.
    qn::WaveControl& withPoints()
    {
        auto& c = build();
        setPoint (0, 0, 0, 1.0f, 3);
        setPoint (0, 3, 100, 0.5f, 1);
        setPoint (0, 7, 8000, 0.2f, 2);
        host.calls.clear();
        return c;
    }

    // Posting alone is not enough: the tick afterwards lets the event arrive before the test looks
    // at the result.
    void command (int value)
    {
        host.editorDispatcher().post (qn::IntEvent (qn::evWaveCommand, value), false);
        host.tick();
    }

    // This refers to the live data, so a test that compares before and after has to take a copy.
    const qn::WaveShape& wave0() const { return data->shapes[0]; }
};

// The wave changes, yet keyPressed returns false, so the key is not consumed. Slot 3 goes 100,
// 7780, 7812, 132 and back to 100: the two wraps cancel out and no position is lost. Shift selects
// the fine step of 32.
TEST_F (WaveCommandTest, ArrowKeysRotateTheShownWaveAndTravelOn)
{
    auto& c = withPoints();
    EXPECT_FALSE (c.keyPressed (juce::KeyPress (juce::KeyPress::leftKey)));
    EXPECT_EQ (wave0().x[3], 7780);
    EXPECT_EQ (wave0().x[0], 7680);
    EXPECT_FALSE (c.keyPressed (
        juce::KeyPress (juce::KeyPress::rightKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (wave0().x[3], 7812);
    EXPECT_FALSE (c.keyPressed (juce::KeyPress (juce::KeyPress::rightKey)));
    EXPECT_EQ (wave0().x[3], 132);
    EXPECT_EQ (wave0().x[7], 8000 - 512 + 32 + 512);
    EXPECT_FALSE (c.keyPressed (
        juce::KeyPress (juce::KeyPress::leftKey, juce::ModifierKeys::shiftModifier, 0)));
    EXPECT_EQ (wave0().x[3], 100);
    EXPECT_FALSE (c.keyPressed (juce::KeyPress ('a')));
}

// Each slot sends begin, setStep and end, in slot order, which puts slot 3 at calls 9 to 11. The
// step value is the new position itself, 100 + 512 = 612.
TEST_F (WaveCommandTest, EveryChangedPositionIsOneGestureOfItsXParameter)
{
    auto& c = withPoints();
    c.runCommand (qn::waveCommandRight);
    // All 40 slots move, empty ones too; nothing but X parameters is touched.
    ASSERT_EQ (host.calls.size(), 3u * qn::wavePointSlots);
    const int x3 = data->xParameterIds[0][3];
    EXPECT_EQ (host.calls[9], (Call{Call::begin, x3, 0.0f}));
    EXPECT_EQ (host.calls[10], (Call{Call::setStep, x3, 612.0f}));
    EXPECT_EQ (host.calls[11], (Call{Call::end, x3, 0.0f}));
    EXPECT_EQ (wave0().x[7], 320);
}

TEST_F (WaveCommandTest, LockedSlotsKeepTheirPlaceUnderEveryCommand)
{
    options.lockSlot0 = true;
    options.lockSlot1 = true;
    auto& c = withPoints();
    // withPoints leaves slot 1 empty, so it gets a point here to give its lock something to
    // protect.
    setPoint (0, 1, 8191, 0.0f, 3);
    for (const int command : {4, 6, 7, 9, 11, 13, 23})
    {
        c.runCommand (command);
        EXPECT_EQ (wave0().x[0], 0) << command;
        EXPECT_EQ (wave0().type[0], 3) << command;
        EXPECT_EQ (wave0().x[1], 8191) << command;
        EXPECT_EQ (wave0().type[1], 3) << command;
    }
    c.mirrorTime (0);
    c.randomize (0);
    EXPECT_EQ (wave0().x[0], 0);
    EXPECT_EQ (wave0().x[1], 8191);
    // The log has collected the calls of all the commands above. Looking for the parameter ids
    // shows that a locked value is not sent at all, not even unchanged.
    for (const auto& call : host.calls)
    {
        EXPECT_NE (call.index, data->xParameterIds[0][0]);
        EXPECT_NE (call.index, data->typeParameterIds[0][1]);
    }
}

// A program load starts a new history, so neither undo nor redo has anything to go to. The first
// edit afterwards can still be undone, back to the loaded shape.
TEST_F (WaveCommandTest, UndoAfterALoadReportsAndAShiftCanBeUndoneAndRedone)
{
    withPoints();
    const qn::WaveShape before = wave0();
    host.editorDispatcher().post (qn::StringEvent (qn::evProgramLoaded, {}), false);
    host.tick();

    command (qn::waveCommandUndo);
    EXPECT_EQ (lastStatus(), "There is no edit to undo.");
    command (qn::waveCommandRedo);
    EXPECT_EQ (lastStatus(), "There is no edit to redo.");

    command (qn::waveCommandLeft);
    const qn::WaveShape shifted = wave0();
    EXPECT_FALSE (shifted.equals (before));
    command (qn::waveCommandUndo);
    EXPECT_TRUE (wave0().equals (before));
    command (qn::waveCommandRedo);
    EXPECT_TRUE (wave0().equals (shifted));
    command (qn::waveCommandUndo);
    // An undo beyond the oldest state reports it and must leave the shape alone.
    command (qn::waveCommandUndo); // nothing older
    EXPECT_TRUE (wave0().equals (before));
    EXPECT_EQ (lastStatus(), "There is no edit to undo.");
}

// Up and down have no effect without a selection. Running both leaves one snapshot rather than
// two, and no parameter is sent.
TEST_F (WaveCommandTest, CommandsThatChangeNothingStoreOneSnapshotAndKeepTheRedoStack)
{
    auto& c = withPoints();
    c.runCommand (qn::waveCommandUp);
    c.runCommand (qn::waveCommandDown);
    EXPECT_EQ (data->undoStacks[0].size(), 1u);
    EXPECT_TRUE (host.calls.empty());

    c.runCommand (qn::waveCommandRight);
    c.undo (0);
    ASSERT_FALSE (data->redoStacks[0].empty());
    // A command that changes nothing must not count as a new edit, or it would discard the redo
    // step that the undo has just created.
    c.runCommand (qn::waveCommandUpFine);
    EXPECT_FALSE (data->redoStacks[0].empty());
}

// Each wave has its own undo stack. Undo looks only at the stack of the wave in use, so the edit
// of wave 0 is out of reach while wave 4 is shown and available again after switching back.
TEST_F (WaveCommandTest, UndoNeverReplaysAShapeOntoAnotherWave)
{
    auto& c = withPoints();
    c.runCommand (qn::waveCommandRight);
    const qn::WaveShape edited = wave0();

    c.parameterStepChanged (waveedit_test::usedWaveIndex, 4);
    setPoint (4, 0, 2000, 0.4f, 1);
    const qn::WaveShape other = data->shapes[4];
    // Cleared so that the check below proves the refused undo sent no parameters.
    host.calls.clear();
    command (qn::waveCommandUndo);
    EXPECT_EQ (lastStatus(), "There is no edit to undo.");
    EXPECT_TRUE (data->shapes[4].equals (other));
    EXPECT_TRUE (wave0().equals (edited));
    EXPECT_TRUE (host.calls.empty());

    c.parameterStepChanged (waveedit_test::usedWaveIndex, 0);
    command (qn::waveCommandUndo);
    EXPECT_EQ (wave0().x[3], 100);
    EXPECT_TRUE (data->shapes[4].equals (other));
}

// The history lives in the shared data and outlasts the control. With no view open, nothing reacts
// to a load, so the programLoads counter has to reveal it when the next view is built. Otherwise
// undo would bring back a shape from before the load.
TEST_F (WaveCommandTest, AHistoryFromBeforeALoadWhileClosedIsDroppedWhenTheViewOpens)
{
    auto& c = withPoints();
    c.runCommand (qn::waveCommandRight);
    ASSERT_GE (data->undoStacks[0].size(), 2u);
    close();

    data->programLoads.fetch_add (1); // the host loads a state meanwhile
    data->shapes[0].x[3] = 5000;      // which the next editor hands the view
    build();
    EXPECT_TRUE (data->undoStacks[0].empty());
    EXPECT_TRUE (data->redoStacks[0].empty());
    // The reference c belongs to the control that was closed, so from here on the test goes
    // through control, which the second build set.
    control->undo (0);
    EXPECT_EQ (lastStatus(), "There is no edit to undo.");

    // Closing and reopening without a load keeps the history.
    control->runCommand (qn::waveCommandRight);
    close();
    build();
    EXPECT_EQ (data->undoStacks[0].size(), 2u);
}

// Pasting from an empty buffer only reports it and touches no parameter. A real paste replaces the
// target completely, so the whole shapes are compared, empty slots included.
TEST_F (WaveCommandTest, CopyAndPasteMoveAWholeWave)
{
    auto& c = withPoints();
    c.pasteWave (0);
    EXPECT_EQ (lastStatus(), "There is no copied waveform to paste from buffer.");
    EXPECT_TRUE (host.calls.empty());

    c.copyWave (0);
    EXPECT_EQ (lastStatus(), "Copied waveform to buffer.");
    c.parameterStepChanged (waveedit_test::usedWaveIndex, 9);
    c.pasteWave (9);
    EXPECT_EQ (lastStatus(), "Pasted waveform from buffer.");
    EXPECT_TRUE (data->shapes[9].equals (wave0()));
}

TEST_F (WaveCommandTest, TheEventPathDropsTheSelectionExceptForShiftsAndHistory)
{
    options.editable = true;
    auto& c = withPoints();
    c.selectAll (0);
    // All selected points move by 32 without wrapping, and the selection survives.
    command (qn::waveCommandRightFine);
    EXPECT_NE (c.getSelection(), nullptr);
    EXPECT_EQ (wave0().x[3], 132); // only the selection moved, as one block
    EXPECT_EQ (wave0().x[7], 8032);
    // Up arrives as an event, so the selection is dropped; the same command from the keyboard
    // would have kept it.
    command (qn::waveCommandUp);
    EXPECT_EQ (c.getSelection(), nullptr);

    // The keyboard path keeps it: Up moves the selected levels.
    c.selectAll (0);
    const float level = wave0().y[3];
    // Down fits because the lowest selected level, 0.2, stays above 0. Slot 0 is already at 1.0,
    // so a move up would be refused for the whole selection.
    c.keyPressed (juce::KeyPress (juce::KeyPress::downKey));
    EXPECT_NE (c.getSelection(), nullptr);
    EXPECT_FLOAT_EQ (wave0().y[3], level - qn::WaveCommands::levelStep (false));
}

TEST_F (WaveCommandTest, RandomisingReportsTheNumberOfPoints)
{
    auto& c = withPoints();
    c.randomize (0);
    EXPECT_EQ (lastStatus(), "Randomized 3 existing points.");
    for (int slot = 0; slot < qn::wavePointSlots; ++slot)
        EXPECT_LE (wave0().type[slot], 3);
}

TEST_F (WaveCommandTest, ExportWritesTheShownWaveAndReportsAFailure)
{
    auto& c = withPoints();
    uitest::EventLog errors (host.editorDispatcher(), {qn::evErrorMessage});
    juce::TemporaryFile target (".wave");
    // The name is passed without its extension. The export adds .wave itself, so it writes to the
    // temporary file's own path, which is removed when target goes out of scope.
    const auto chosen = target.getFile().withFileExtension ({});
    c.exportWaveTo (chosen);
    host.tick();
    EXPECT_TRUE (errors.entries.empty());
    EXPECT_EQ (target.getFile().getSize(), 480);

    const qn::WaveShape before = wave0();
    // A file cannot be created in this missing directory. The failure must give exactly one error
    // event, name the path with the added extension and leave the wave as it was.
    c.exportWaveTo (juce::File ("/proc/no-such-dir/x"));
    host.tick();
    ASSERT_EQ (errors.entries.size(), 1u);
    EXPECT_TRUE (errors.entries[0].text.startsWith ("Export failed\n"));
    EXPECT_TRUE (errors.entries[0].text.contains ("/proc/no-such-dir/x.wave"));
    EXPECT_TRUE (wave0().equals (before));
}

} // namespace
