/*
 * Turns the view's mouse events into edits of one wave's points. Hovering picks a slot, a left
 * press grabs that point or creates one, drag steps move it and the release puts it down;
 * hoverPoint names the slot throughout and dragging tells whether it is in hand. New positions and
 * types go out through the view's setters, and the next step reads the record again. notePress has
 * to run before each press is handled, since doubleClick relies on its two-press memory.
 */
#include "ui/waveedit/WavePointEditor.h"

#include "ui/waveedit/WaveGeometry.h"
#include "ui/waveedit/WaveHitTest.h"

#include <algorithm>

namespace qn
{

WavePointEditor::WavePointEditor (WaveEditData& record, const Settings& editorSettings,
                                  View& owner) noexcept
    : data (record)
    , settings (editorSettings)
    , view (owner)
{
}

// The swap is its own inverse: in a vertical view pixel (10, 200) becomes t = 200, v = 10, and
// swapping again gives the pixel back.
juce::Point<int> WavePointEditor::viewCoordinates (juce::Point<int> position) const noexcept
{
    return settings.vertical ? juce::Point<int> (position.y, position.x) : position;
}

// Uses the same truncated pixels as the hit test, so a pointer warped here lies at distance 0 from
// the point.
juce::Point<int> WavePointEditor::pointPosition (int wave, int slot) const noexcept
{
    const int t = WaveGeometry::timePixelOfPoint (data.shapes[wave].x[slot]);
    const int v = WaveGeometry::valuePixelOfPoint (data.shapes[wave].y[slot]);
    return settings.vertical ? juce::Point<int> (v, t) : juce::Point<int> (t, v);
}

// Expects the view's own x and y, not (t, v), and adds the origin taken when the drag began.
void WavePointEditor::warpTo (juce::Point<int> local)
{
    view.warpPointer (screenOrigin + local);
}

void WavePointEditor::hover (const Pointer& pointer, int shownWave)
{
    // The same slot number on another wave is a different point, so a wave change redraws even
    // when the slot is equal.
    const bool waveChanged = editWave != shownWave;
    editWave = shownWave;
    const auto tv = viewCoordinates (pointer.position);
    const int slot = WaveHitTest::pointAt (data.shapes[editWave], tv.x, tv.y);
    if (slot != hoverPoint || waveChanged)
    {
        hoverPoint = slot;
        view.pointsChanged();
    }
}

void WavePointEditor::leave()
{
    // During a drag hoverPoint indexes the point in hand; clearing it to -1 here would make the
    // next drag step index the shape with -1.
    if (!dragging && hoverPoint != -1)
    {
        hoverPoint = -1;
        view.pointsChanged();
    }
}

void WavePointEditor::notePress (bool leftButton) noexcept
{
    previousPressWasLeft = pressWasLeft;
    pressWasLeft = leftButton;
}

void WavePointEditor::pressLeft (const Pointer& pointer, int shownWave)
{
    // The second press of a double click stops here, so press still tells doubleClick what the
    // first one did.
    if (dragging || pointer.clicks > 1)
        return;

    // Taken before anything changes, so that undo can return to the shape as it was before the
    // press.
    view.pushUndoSnapshot (shownWave);
    press = Press::none;
    const auto tv = viewCoordinates (pointer.position);
    const int slot = WaveHitTest::pointAt (data.shapes[editWave], tv.x, tv.y);

    if ((slot < 0 && pointer.shift) || pointer.alt)
    {
        view.removeSelection();
        view.beginRubberBand (pointer.position);
        return;
    }
    if (slot < 0 && view.hasSelection())
    {
        view.removeSelection();
        return;
    }
    if (slot < 0)
    {
        // With a margin of 0 and a width of 375, time pixels 0 to 374 may take a new point.
        const bool inside = tv.x >= WaveGeometry::timeMargin &&
                            tv.x < WaveGeometry::width - WaveGeometry::timeMargin;
        if (inside && createPoint (editWave, tv, pointer.ctrl ? 3 : 1))
        {
            press = Press::created;
            beginDrag (pointer);
        }
        return;
    }

    editWave = shownWave;
    hoverPoint = slot;
    dragging = true;
    press = Press::grabbed;
    beginDrag (pointer);
    view.pointsChanged();
}

bool WavePointEditor::createPoint (int wave, juce::Point<int> tv, int type)
{
    WaveShape& shape = data.shapes[wave];
    // Type 0 marks a free slot, and the lowest free one is used. With none free, nothing changes
    // and no drag starts.
    const auto* free = std::find (std::begin (shape.type), std::end (shape.type), 0);
    if (free == std::end (shape.type))
    {
        view.showStatus ("Unable to create new point. Maximum number of points has been reached. "
                         "You can create up to " +
                         juce::String (wavePointSlots) + " points per wave.");
        return false;
    }

    const int slot = (int) (free - std::begin (shape.type));
    // Set before the view is called, so its callbacks already see the new point as the one in
    // hand.
    dragging = true;
    hoverPoint = slot;
    // The record first, so the parameters that follow find the point already in place.
    shape.x[slot] = std::clamp (WaveGeometry::stepAt (tv.x), 0, WaveGeometry::largestStep);
    shape.y[slot] = WaveGeometry::levelAt (tv.y);
    shape.type[slot] = type;
    view.setPointX (wave, slot, shape.x[slot]);
    view.setPointY (wave, slot, shape.y[slot]);
    view.setPointType (wave, slot, type);
    view.pointsChanged();
    return true;
}

void WavePointEditor::beginDrag (const Pointer& pointer)
{
    if (!dragging)
        return;
    screenOrigin = pointer.screenOrigin;
    skipCounter = 0;
    view.hidePointer();
    const auto tv = viewCoordinates (pointer.position);
    lastTime = tv.x;
    lastValue = tv.y;
}

void WavePointEditor::drag (const Pointer& pointer, bool buttonHeld, bool shift)
{
    if (!dragging)
        return;
    if (!buttonHeld)
    {
        // The release went to another window: the drag ends here.
        endDrag();
        return;
    }
    if (skipCounter > 0)
    {
        // With a skip of 8, seven events are ignored, the eighth puts the pointer back on the
        // point and the ninth moves it again.
        if (skipCounter == 1)
            warpTo (pointPosition (editWave, hoverPoint));
        --skipCounter;
        return;
    }

    const auto tv = viewCoordinates (pointer.position);
    const int t = WavePointDrag::confineTime (tv.x);
    const int v = WavePointDrag::confineValue (tv.y);
    if (t != tv.x || v != tv.y)
        warpTo (settings.vertical ? juce::Point<int> (v, t) : juce::Point<int> (t, v));

    // A simple grid turns off triplets and the value grid but leaves snapping to the time grid as
    // set.
    const WavePointDrag::Grid grid{data.snapToGrid, data.tripletGrid && !settings.simpleGrid,
                                   data.valueGrid && !settings.simpleGrid};
    const WaveShape& shape = data.shapes[editWave];
    const auto x =
        WavePointDrag::timeStep (shape, hoverPoint, settings.locks, t, lastTime, shift, grid);
    if (x.send)
        view.setPointX (editWave, hoverPoint, x.x);
    skipCounter = x.skip;
    const auto level = WavePointDrag::levelStep (shape, hoverPoint, v, lastValue, shift, grid);
    if (level.send)
        view.setPointY (editWave, hoverPoint, level.level);

    readout = {true, x.x, level.level};
    lastTime = t;
    lastValue = v;
    view.pointsChanged();
    view.showStatus (settings.readout.text (readout.step, readout.level));
}

void WavePointEditor::endDrag()
{
    if (!dragging)
        return;
    view.restorePointer();
    view.pushUndoSnapshot (editWave);
    if (hoverPoint >= 0)
        warpTo (pointPosition (editWave, hoverPoint));
    readout.shown = false;
    view.pointsChanged();
    view.showStatus ({});
    // Cleared last: should the calls above lead to leave(), the hovered slot survives.
    dragging = false;
}

void WavePointEditor::doubleClick (const Pointer& pointer, int shownWave)
{
    if (view.hasSelection() || !previousPressWasLeft || !pressWasLeft)
        return;
    const auto tv = viewCoordinates (pointer.position);
    const int slot = WaveHitTest::pointAt (data.shapes[shownWave], tv.x, tv.y);
    // A point made by the first click has press at created, so double-clicking empty space does
    // not delete it again. Locked slots are kept too.
    if (slot < 0 || settings.locks.isLocked (slot) || press != Press::grabbed)
        return;
    view.pushUndoSnapshot (shownWave);
    // Type 0 frees the slot for createPoint to reuse.
    view.setPointType (shownWave, slot, 0);
    dragging = false;
}

} // namespace qn
