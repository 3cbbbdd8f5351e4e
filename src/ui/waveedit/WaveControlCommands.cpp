// WaveControl: the wave commands, the undo history, the clipboard, the export and the keys.
#include "ui/waveedit/WaveControl.h"

#include "messaging/EventIds.h"
#include "ui/ControlHost.h"
#include "ui/waveedit/Selection.h"
#include "ui/waveedit/WaveFileWriter.h"

namespace qn
{

// Carries out edits of a wave from commands, menu actions and keys, and exports the shape. An edit
// changes a copy of the stored shape; applyShape then compares it with the live one and sends just
// the differences through the setPoint calls. Undo, redo and paste use the same path with a shape
// from the history. runCommand takes its own snapshots around an edit, while the mirror, randomize
// and paste methods take none, so their caller must do it.
void WaveControl::runCommand (int command)
{
    const int wave = shownWave;
    pushUndoSnapshot (wave);
    if (command == waveCommandUndo)
    {
        undo (wave);
        return;
    }
    if (command == waveCommandRedo)
    {
        redo (wave);
        return;
    }

    // Must be a copy: applyShape looks for differences against data.shapes, so an edit made
    // directly in the record would leave nothing to send.
    WaveShape shape = data.shapes[wave];
    const bool moved = WaveCommands::run (command, shape, selectedPoints, locks);
    applyShape (wave, shape);
    if (moved && selection != nullptr)
        fitSelectionFrame (true);
    // Records the result; the push at the top recorded the state before the edit.
    pushUndoSnapshot (wave);
}

// Sends a field only if it differs. If y in slot 3 goes from 40 to 41 and all else is equal, one
// setPointY is the whole update.
void WaveControl::applyShape (int wave, const WaveShape& target)
{
    // Each change comes back through the parameter callbacks, which update the shape.
    const WaveShape& current = data.shapes[wave];
    // Free slots (type 0) are compared too, so their stored positions follow the target as well.
    for (int slot = 0; slot < wavePointSlots; ++slot)
    {
        if (current.x[slot] != target.x[slot])
            setPointX (wave, slot, target.x[slot]);
        if (current.y[slot] != target.y[slot])
            setPointY (wave, slot, target.y[slot]);
        // The type comes last, so a slot turning from free to used has already had its position
        // sent.
        if (current.type[slot] != target.type[slot])
            setPointType (wave, slot, target.type[slot]);
    }
}

void WaveControl::pushUndoSnapshot (int wave)
{
    // Comes before the push, so that the new snapshot isn't dropped along with the stale ones.
    forgetStaleHistory();
    history.pushSnapshot (wave);
}

void WaveControl::clearUndoRedo()
{
    history.clearAll();
}

void WaveControl::forgetStaleHistory()
{
    history.forgetAfterProgramLoad();
}

void WaveControl::undo (int wave)
{
    if (!options.showWave)
        return;
    forgetStaleHistory();
    // This check has to precede the dereference of the history's result below.
    if (!history.canUndo (wave))
    {
        postStatus ("There is no edit to undo.");
        return;
    }
    // The frame's slot list and offsets describe the points before the undo, so the frame goes
    // before they move.
    removeSelection();
    applyShape (wave, *history.undo (wave));
}

void WaveControl::redo (int wave)
{
    if (!options.showWave)
        return;
    forgetStaleHistory();
    if (!history.canRedo (wave))
    {
        postStatus ("There is no edit to redo.");
        return;
    }
    removeSelection();
    applyShape (wave, *history.redo (wave));
}

void WaveControl::copyWave (int wave)
{
    history.copy (wave);
    postStatus ("Copied waveform to buffer.");
}

void WaveControl::pasteWave (int wave)
{
    const auto pasted = history.pasted();
    // An empty clipboard leaves both the shape and the selection as they are.
    if (!pasted.has_value())
    {
        postStatus ("There is no copied waveform to paste from buffer.");
        return;
    }
    removeSelection();
    applyShape (wave, *pasted);
    postStatus ("Pasted waveform from buffer.");
}

void WaveControl::mirrorValues (int wave)
{
    WaveShape shape = data.shapes[wave];
    WaveCommands::mirrorValues (shape, selectedPoints);
    applyShape (wave, shape);
    // With false the frame stays put and only the offsets are recorded again; otherwise the next
    // change of the frame would place the points from their offsets before mirroring.
    if (selection != nullptr)
        fitSelectionFrame (false);
}

void WaveControl::mirrorTime (int wave)
{
    WaveShape shape = data.shapes[wave];
    WaveCommands::mirrorTime (shape, selectedPoints, locks);
    applyShape (wave, shape);
    if (selection != nullptr)
        fitSelectionFrame (false);
}

void WaveControl::randomize (int wave)
{
    WaveShape shape = data.shapes[wave];
    const int points = WaveCommands::randomize (shape, locks, random);
    applyShape (wave, shape);
    postStatus ("Randomized " + juce::String (points) + " existing points.");
}

void WaveControl::exportWave()
{
    // Held in a member because the dialog runs asynchronously and the chooser must outlive this
    // call.
    fileChooser = std::make_unique<juce::FileChooser> ("Select file", juce::File(), "*.wave", true);
    // The control may be deleted while the dialog is open; the safe pointer then reads null.
    const juce::Component::SafePointer<WaveControl> safe (this);
    fileChooser->launchAsync (juce::FileBrowserComponent::saveMode |
                                  juce::FileBrowserComponent::canSelectFiles,
                              [safe] (const juce::FileChooser& chooser)
                              {
                                  // A cancelled dialog yields an empty File, for which nothing is
                                  // written.
                                  const juce::File chosen = chooser.getResult();
                                  if (safe != nullptr && chosen != juce::File())
                                      safe->exportWaveTo (chosen);
                              });
}

void WaveControl::exportWaveTo (const juce::File& chosen)
{
    // The shape is read once the dialog has closed, so the export holds the wave shown then, not
    // when the dialog opened.
    const auto result =
        WaveFileWriter::write (data.shapes[shownWave], WaveFileWriter::withWaveExtension (chosen));
    if (result.failed())
        postString (evErrorMessage, "Export failed\n" + result.getErrorMessage());
}

bool WaveControl::keyPressed (const juce::KeyPress& key)
{
    // Comparing a KeyPress with a key code matches only when no modifier is held. The key is
    // consumed even if there is no selection.
    if (key == juce::KeyPress::deleteKey || key == juce::KeyPress::backspaceKey)
    {
        deleteSelectedPoints();
        return true;
    }

    const bool fine = key.getModifiers().isShiftDown();
    // The bare code ignores modifiers, so Shift plus an arrow still matches and picks the fine
    // step.
    const int code = key.getKeyCode();
    int command = -1;
    if (code == juce::KeyPress::upKey)
        command = fine ? waveCommandUpFine : waveCommandUp;
    else if (code == juce::KeyPress::downKey)
        command = fine ? waveCommandDownFine : waveCommandDown;
    else if (code == juce::KeyPress::leftKey)
        command = fine ? waveCommandLeftFine : waveCommandLeft;
    else if (code == juce::KeyPress::rightKey)
        command = fine ? waveCommandRightFine : waveCommandRight;

    // The arrows run their command and still travel on to the parents.
    if (command >= 0)
        runCommand (command);
    return false;
}

} // namespace qn
