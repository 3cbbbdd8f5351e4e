// WaveControl: hovering, creating and dragging points, the rubber band and the selection.
#include "ui/waveedit/WaveControl.h"

#include "messaging/EventIds.h"
#include "ui/ControlHost.h"
#include "ui/Mouse.h"
#include "ui/Platform.h"
#include "ui/waveedit/Selection.h"
#include "ui/waveedit/WaveGeometry.h"
#include "ui/waveedit/WaveHitTest.h"
#include "ui/waveedit/WavePointDrag.h"
#include "ui/waveedit/WaveReadout.h"

#include <algorithm>
#include <cmath>

namespace qn
{

// Turns mouse input into point edits and selections, working in time and value pixels that swap
// axes in a vertical control. A left press grabs a point, creates one or starts a rubber band;
// moves then pass through mouseMove to dragPoint until endPointDrag. A finished band becomes a
// selection whose points are stored as offsets from their bounding box, from which
// applySelectionFrame places them when the frame changes. The methods share dragging, hoverPoint
// and editWave, which must be set before a drag begins.
juce::Point<int> WaveControl::viewCoordinates (const juce::MouseEvent& event) const noexcept
{
    return options.vertical ? juce::Point<int> (event.y, event.x) : event.getPosition();
}

// Goes the opposite way to viewCoordinates: the result is in the control's own pixels, so it can
// be compared with component bounds or given to warpPointerTo.
juce::Point<int> WaveControl::pointPosition (int wave, int slot) const noexcept
{
    const int t = WaveGeometry::timePixelOfPoint (data.shapes[wave].x[slot]);
    const int v = WaveGeometry::valuePixelOfPoint (data.shapes[wave].y[slot]);
    return options.vertical ? juce::Point<int> (v, t) : juce::Point<int> (t, v);
}

juce::Rectangle<int> WaveControl::selectionLimits() const noexcept
{
    return WaveGeometry::selectionLimits (options.vertical);
}

// Expects time and value pixels, as from viewCoordinates, not raw mouse positions. A negative
// result means no point was hit.
int WaveControl::findPointAt (int wave, int t, int v) const noexcept
{
    return WaveHitTest::pointAt (data.shapes[wave], t, v);
}

// Relies on screenOrigin, which beginPointDrag sets, so it is only meaningful once a drag has
// begun.
void WaveControl::warpPointerTo (juce::Point<int> local)
{
    getPlatform().warpPointer (screenOrigin + local);
}

void WaveControl::mouseMove (const juce::MouseEvent& event)
{
    if (dragging)
    {
        dragPoint (event);
        return;
    }
    // The same slot number on another wave is a different point, so a change of wave forces a
    // repaint too.
    const bool waveChanged = editWave != shownWave;
    editWave = shownWave;
    const auto tv = viewCoordinates (event);
    const int slot = findPointAt (editWave, tv.x, tv.y);
    if (slot != hoverPoint || waveChanged)
    {
        hoverPoint = slot;
        repaint();
    }
}

void WaveControl::mouseEnter (const juce::MouseEvent&)
{
    if (options.editable)
        postStatus (editor.getResources().product.waveEditorLogoHelp);
}

void WaveControl::mouseExit (const juce::MouseEvent&)
{
    if (options.editable)
        postStatus ({});
    // During a drag hoverPoint names the dragged slot, so leaving the control must not clear it.
    if (!dragging && hoverPoint != -1)
    {
        hoverPoint = -1;
        repaint();
    }
}

void WaveControl::mouseDown (const juce::MouseEvent& event)
{
    if (!options.showWave || !options.editable)
        return;
    // Saved before it is overwritten, so mouseDoubleClick can require that both presses were left
    // ones.
    previousPressWasLeft = pressWasLeft;
    // With both buttons down the press counts as a right one.
    pressWasLeft = event.mods.isLeftButtonDown() && !event.mods.isRightButtonDown();
    if (event.mods.isRightButtonDown())
        rightButtonPressed (event);
    else if (pressWasLeft)
        leftButtonPressed (event);
}

void WaveControl::leftButtonPressed (const juce::MouseEvent& event)
{
    // The second press of a double click stops here, which leaves mouseDownMode as the first press
    // set it for mouseDoubleClick to read.
    if (dragging || event.getNumberOfClicks() > 1)
        return;

    // Records the state before the press changes anything; endPointDrag records the one after a
    // drag.
    pushUndoSnapshot (shownWave);
    // 0 means no point was taken, 1 that the press created one, 2 that it grabbed an existing one.
    mouseDownMode = 0;
    const auto tv = viewCoordinates (event);
    const int slot = findPointAt (editWave, tv.x, tv.y);

    // Alt starts a band even on top of a point, Shift only on empty ground.
    if ((slot < 0 && event.mods.isShiftDown()) || event.mods.isAltDown())
    {
        removeSelection();
        beginRubberBand (event);
        return;
    }
    // With a selection present, a press on empty ground just dismisses it and creates no point.
    if (slot < 0 && selection != nullptr)
    {
        removeSelection();
        return;
    }
    if (slot < 0)
    {
        const bool inside = tv.x >= WaveGeometry::timeMargin &&
                            tv.x < WaveGeometry::width - WaveGeometry::timeMargin;
        // Ctrl creates a point of type 3, a plain press one of type 1. On success createPoint has
        // already set dragging and hoverPoint, which beginPointDrag needs.
        if (inside && createPoint (editWave, tv.x, tv.y, event.mods.isCtrlDown() ? 3 : 1))
        {
            mouseDownMode = 1;
            beginPointDrag (event);
        }
        return;
    }

    editWave = shownWave;
    hoverPoint = slot;
    // Set before beginPointDrag, which returns at once unless a drag is marked as running.
    dragging = true;
    mouseDownMode = 2;
    beginPointDrag (event);
    repaint();
}

// Fills a free slot and marks it as being dragged. Returns false, with the shape untouched, if
// every slot is taken.
bool WaveControl::createPoint (int wave, int t, int v, int type)
{
    WaveShape& shape = data.shapes[wave];
    const auto* free = std::find (std::begin (shape.type), std::end (shape.type), 0);
    if (free == std::end (shape.type))
    {
        postStatus ("Unable to create new point. Maximum number of points has been reached. You "
                    "can create up to " +
                    juce::String (wavePointSlots) + " points per wave.");
        return false;
    }

    // The first free slot is used, so slot numbers don't follow time: with types 1, 0, 2 the new
    // point gets slot 1 wherever it lies.
    const int slot = (int) (free - std::begin (shape.type));
    dragging = true;
    hoverPoint = slot;
    // The record first, so the parameters that follow find the point already in place.
    shape.x[slot] = std::clamp (WaveGeometry::stepAt (t), 0, WaveGeometry::largestStep);
    shape.y[slot] = WaveGeometry::levelAt (v);
    shape.type[slot] = type;
    setPointX (wave, slot, shape.x[slot]);
    setPointY (wave, slot, shape.y[slot]);
    setPointType (wave, slot, type);
    repaint();
    return true;
}

void WaveControl::beginPointDrag (const juce::MouseEvent& event)
{
    if (!dragging)
        return;
    // The screen position of the control's top left corner: a press at screen (500, 300) and local
    // (40, 20) gives (460, 280).
    screenOrigin = event.getScreenPosition() - event.getPosition();
    skipCounter = 0;
    mouse->hide();
    const auto tv = viewCoordinates (event);
    // The starting point for the first step of dragPoint, which compares each position with the
    // last one.
    lastTime = tv.x;
    lastValue = tv.y;
}

void WaveControl::dragPoint (const juce::MouseEvent& event)
{
    // The live button state is asked for, because a release over another window may not reach this
    // control.
    const auto modifiers = getPlatform().getRealtimeModifiers();
    if (!modifiers.isAnyMouseButtonDown())
    {
        // The release went to another window: the drag ends here.
        endPointDrag();
        return;
    }
    // Swallows as many moves as the last time step asked for. With a counter of 3, three events
    // are dropped, the third also puts the pointer back on the point, and the fourth drags again.
    if (skipCounter > 0)
    {
        if (skipCounter == 1)
            warpPointerTo (pointPosition (editWave, hoverPoint));
        --skipCounter;
        return;
    }

    const auto tv = viewCoordinates (event);
    // The pointer is kept within the confined area: if confining changed the position, it is
    // warped back. The warp needs local pixels, so a vertical control swaps the axes again.
    const int t = WavePointDrag::confineTime (tv.x);
    const int v = WavePointDrag::confineValue (tv.y);
    if (t != tv.x || v != tv.y)
        warpPointerTo (options.vertical ? juce::Point<int> (v, t) : juce::Point<int> (t, v));

    const bool shift = modifiers.isShiftDown();
    // The simple grid switches off triplets and the value grid, but leaves snapping as it is.
    const WavePointDrag::Grid grid{data.snapToGrid, data.tripletGrid && !options.simpleGrid,
                                   data.valueGrid && !options.simpleGrid};
    const WaveShape& shape = data.shapes[editWave];
    // The locks are handed over for the time step only; the level step below takes none. A
    // position is sent just when the result asks for it.
    const auto x = WavePointDrag::timeStep (shape, hoverPoint, locks, t, lastTime, shift, grid);
    if (x.send)
        setPointX (editWave, hoverPoint, x.x);
    skipCounter = x.skip;
    const auto level = WavePointDrag::levelStep (shape, hoverPoint, v, lastValue, shift, grid);
    if (level.send)
        setPointY (editWave, hoverPoint, level.level);

    dragReadout = {true, x.x, level.level};
    // The confined position is kept, not the raw one, since that is where the pointer has been
    // put.
    lastTime = t;
    lastValue = v;
    repaint();
}

void WaveControl::endPointDrag()
{
    // Release, focus loss and a missed release can each lead here, so a second call must do
    // nothing.
    if (!dragging)
        return;
    if (mouse->isHidden())
        mouse->restore();
    pushUndoSnapshot (editWave);
    // The hidden pointer may have drifted from the point during the drag, so it is set down on it.
    if (hoverPoint >= 0)
        warpPointerTo (pointPosition (editWave, hoverPoint));
    dragReadout.shown = false;
    repaint();
    postStatus ({});
    dragging = false;
}

void WaveControl::mouseDrag (const juce::MouseEvent& event)
{
    if (selection != nullptr && event.mods.isLeftButtonDown() && !dragging)
    {
        // The minimum of the offset and 0 moves the corner when dragging left or up. An offset of
        // (-30, 10) shifts the left edge by 30 and leaves the top in place; the width becomes 30
        // plus the minimum.
        const auto offset = event.getOffsetFromDragStart();
        selection->setBounds (rubberBandOrigin.x + std::min (offset.x, 0),
                              rubberBandOrigin.y + std::min (offset.y, 0),
                              std::abs (offset.x) + minimumRubberBand,
                              std::abs (offset.y) + minimumRubberBand);
    }
    // While a button is held JUCE sends mouseDrag instead of mouseMove, so point drags depend on
    // this call.
    mouseMove (event);
}

void WaveControl::mouseUp (const juce::MouseEvent& event)
{
    if (!options.showWave || !options.editable)
        return;
    if (event.mods.isLeftButtonDown())
    {
        if (dragging)
            endPointDrag();
        else
            finishRubberBand();
    }
    else if (dragging)
    {
        endPointDrag();
    }
}

// Without the focus the release may never arrive, so a running drag is closed here with its
// snapshot and the pointer restored.
void WaveControl::focusLost (FocusChangeType)
{
    if (dragging)
        endPointDrag();
    if (selection != nullptr)
        selection->cancelPress();
}

void WaveControl::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (!options.showWave || !options.editable || selection != nullptr)
        return;
    if (!previousPressWasLeft || !pressWasLeft)
        return;
    const auto tv = viewCoordinates (event);
    const int slot = findPointAt (shownWave, tv.x, tv.y);
    // Mode 2 demands that the first press grabbed an existing point, so a double click that has
    // just created one doesn't delete it again.
    if (slot < 0 || isSlotLocked (slot) || mouseDownMode != 2)
        return;
    pushUndoSnapshot (shownWave);
    // Type 0 frees the slot for createPoint to use again.
    setPointType (shownWave, slot, 0);
    dragging = false;
}

void WaveControl::beginRubberBand (const juce::MouseEvent& event)
{
    if (selection != nullptr)
        return;
    // mouseDrag measures the band from this same origin.
    rubberBandOrigin = {event.x - 5, event.y - 7};
    selection = std::make_unique<Selection> (*this, selectionHandleSize, selectionHandleBoxSize,
                                             selectionPointMargin, selectionLimits());
    selection->setBounds (rubberBandOrigin.x, rubberBandOrigin.y, 1, 1);
    addAndMakeVisible (*selection);
}

void WaveControl::finishRubberBand()
{
    if (selection == nullptr)
        return;
    const auto band = selection->getBounds();
    // Small in both directions counts as a click, not a band; a long, thin band still goes
    // through.
    if (band.getWidth() <= minimumRubberBand && band.getHeight() <= minimumRubberBand)
    {
        removeSelection();
        return;
    }

    std::vector<int> collected;
    const WaveShape& shape = data.shapes[editWave];
    for (int slot = 0; slot < wavePointSlots; ++slot)
        if (shape.type[slot] > 0 && band.contains (pointPosition (editWave, slot)) &&
            std::find (selectedPoints.begin(), selectedPoints.end(), slot) == selectedPoints.end())
            collected.push_back (slot);
    // Records the offsets and yields the box around the points in one pass. With no points
    // collected the box is empty, and the check below drops the band.
    const auto box = recordSelectionOffsets (collected);
    if (collected.size() < 2)
    {
        removeSelection();
        return;
    }

    selectedPoints = collected;
    selection->setPointIndices (collected);
    selection->setAnimationListener (std::make_unique<AnimationListener> (*this));
    const int outset = WaveGeometry::selectionOutset;
    juce::Desktop::getInstance().getAnimator().animateComponent (
        selection.get(), box.expanded (outset), 1.0f, flyInMilliseconds, false, 0.5, 0.5);
}

void WaveControl::AnimationListener::changeListenerCallback (juce::ChangeBroadcaster*)
{
    owner.finishFlyIn();
}

void WaveControl::finishFlyIn()
{
    // The animator also notifies while the flight is running and for other components, so the work
    // waits until this frame has come to rest.
    if (selection == nullptr ||
        juce::Desktop::getInstance().getAnimator().isAnimating (selection.get()))
        return;
    selection->detachAnimationListener();
    // Must follow the flight, so that the reference is the final frame. The selection listener
    // joins only afterwards and doesn't hear of the flight's resizing.
    selection->captureReference();
    selection->setSelectionListener (std::make_unique<SelectionListener> (*this));
    selection->showHandles();
    postSelectionEvent (evSelectionShown);
    pushUndoSnapshot (editWave);
}

void WaveControl::removeSelection()
{
    if (selection == nullptr)
        return;
    // The listeners go first, so that taking the frame down isn't reported to them.
    selection->setListenerAttached (false);
    selection->detachAnimationListener();
    removeChildComponent (selection.get());
    selection.reset();
    selectedPoints.clear();
    postSelectionEvent (evSelectionCleared);
}

// Defers the removal to the message loop, so a caller running inside the frame can return before
// the frame is destroyed.
void WaveControl::removeSelectionLater()
{
    const juce::Component::SafePointer<WaveControl> self (this);
    const juce::Component::SafePointer<Selection> frame (selection.get());
    juce::MessageManager::callAsync (
        [self, frame]
        {
            // If another selection has replaced this one in the meantime, the new one is left
            // alone.
            if (self != nullptr && frame != nullptr &&
                self->selection.get() == frame.getComponent())
                self->removeSelection();
        });
}

void WaveControl::deleteSelectedPoints()
{
    if (selection == nullptr)
        return;
    // The slot list comes from the frame, so the frame is removed only after the loop.
    for (const int slot : selection->getPointIndices())
        setPointType (editWave, slot, 0);
    removeSelection();
}

void WaveControl::selectAll (int wave)
{
    if (!options.showWave)
        return;
    removeSelection();
    std::vector<int> points;
    for (int slot = 0; slot < wavePointSlots; ++slot)
        if (data.shapes[wave].type[slot] > 0)
            points.push_back (slot);
    // As with the rubber band, a selection needs at least two points. An earlier one is already
    // gone by now.
    if (points.size() < 2)
        return;

    // Set before fitSelectionFrame, which measures the points of editWave.
    editWave = wave;
    selectedPoints = points;
    selection = std::make_unique<Selection> (*this, selectionHandleSize, selectionHandleBoxSize,
                                             selectionPointMargin, selectionLimits());
    selection->setPointIndices (points);
    selection->setSelectionListener (std::make_unique<SelectionListener> (*this));
    selection->showHandles();
    addAndMakeVisible (*selection);
    fitSelectionFrame (true);
    postSelectionEvent (evSelectionShown);
}

// Brings the selection in line with points that were moved by other means. The offsets are
// recorded in either case; the frame itself moves only with moveFrame.
void WaveControl::fitSelectionFrame (bool moveFrame)
{
    if (selection == nullptr || selection->getPointIndices().empty())
        return;
    const auto box = recordSelectionOffsets (selection->getPointIndices());
    if (!moveFrame)
        return;

    // The listener is off while the frame is placed, so this move isn't taken for one made by the
    // user. The reference is captured after the new bounds, which it has to match.
    selection->setListenerAttached (false);
    selection->setBounds (box.expanded (WaveGeometry::selectionOutset));
    selection->captureReference();
    selection->setLimits (selectionLimits());
    selection->setListenerAttached (true);
}

// Returns the box around the points and stores each one's distance from its top left corner.
// Points at (40, 100) and (90, 60) give the corner (40, 60), the offsets (0, 40) and (50, 0), and
// a box of 50 by 40.
juce::Rectangle<int> WaveControl::recordSelectionOffsets (const std::vector<int>& slots)
{
    if (slots.empty())
        return {};
    juce::Point<int> low = pointPosition (editWave, slots.front());
    juce::Point<int> high = low;
    for (const int slot : slots)
    {
        const auto at = pointPosition (editWave, slot);
        low = {std::min (low.x, at.x), std::min (low.y, at.y)};
        high = {std::max (high.x, at.x), std::max (high.y, at.y)};
    }
    // A second pass is needed because the corner is known only after all the points have been
    // seen.
    for (const int slot : slots)
    {
        const auto at = pointPosition (editWave, slot);
        data.selectionOffsetX[editWave][slot] = at.x - low.x;
        data.selectionOffsetY[editWave][slot] = at.y - low.y;
    }
    return {low, high};
}

// Places the points from the recorded offsets, not from their present positions, so rounding
// doesn't build up from one frame change to the next.
void WaveControl::applySelectionFrame()
{
    if (selection == nullptr)
        return;
    const auto origin = selection->getOrigin();
    const auto scale = selection->getScale();
    for (const int slot : selection->getPointIndices())
    {
        const int x =
            SelectionGeometry::mapOffset (data.selectionOffsetX[editWave][slot], scale.x, origin.x);
        const int y =
            SelectionGeometry::mapOffset (data.selectionOffsetY[editWave][slot], scale.y, origin.y);
        // The offsets are in local pixels, so a vertical control finds time in y and value in x.
        const int t = options.vertical ? y : x;
        const int v = options.vertical ? x : y;
        setPointX (editWave, slot, WaveGeometry::clampedStepAt (t));
        setPointY (editWave, slot, WaveGeometry::levelAt (v));
    }
}

juce::String WaveControl::readoutText() const
{
    const WaveReadout readout{options.inOutReadout, options.vertical, options.valueRangeLow,
                              options.valueRangeHigh};
    return readout.text (dragReadout.step, dragReadout.level);
}

} // namespace qn
