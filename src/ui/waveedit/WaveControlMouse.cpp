// WaveControl: the mouse, handed to the point editor, the rubber band and the selection.
#include "ui/waveedit/WaveControl.h"

#include "messaging/EventIds.h"
#include "ui/ControlHost.h"
#include "ui/Mouse.h"
#include "ui/Platform.h"
#include "ui/waveedit/Selection.h"
#include "ui/waveedit/WaveGeometry.h"
#include "ui/waveedit/WaveHitTest.h"

#include <algorithm>
#include <cmath>

namespace qn
{

// Routes mouse events either to the point editor, which hovers, drags and re-types single points,
// or to a Selection frame that moves several points at once. A rubber band starts in
// beginRubberBand, grows in mouseDrag, and finishRubberBand turns it into a frame that becomes
// usable when finishFlyIn runs. From then on, each move of the frame reaches applySelectionFrame,
// which places the points from offsets stored by recordSelectionOffsets. Those offsets are kept
// per wave and slot in the shared data, so they must be recorded before the frame reports moves.
juce::Point<int> WaveControl::viewCoordinates (const juce::MouseEvent& event) const noexcept
{
    return pointEditor.viewCoordinates (event.getPosition());
}

juce::Point<int> WaveControl::pointPosition (int wave, int slot) const noexcept
{
    return pointEditor.pointPosition (wave, slot);
}

WavePointEditor::Pointer WaveControl::pointerOf (const juce::MouseEvent& event) const noexcept
{
    // The second value is the component's origin on screen: a press at local (100, 50) and screen
    // (500, 300) gives (400, 250). Adding it to a local position gives the screen position that
    // warpPointer takes.
    return {event.getPosition(),      event.getScreenPosition() - event.getPosition(),
            event.mods.isShiftDown(), event.mods.isCtrlDown(),
            event.mods.isAltDown(),   event.getNumberOfClicks()};
}

juce::Rectangle<int> WaveControl::selectionLimits() const noexcept
{
    return WaveGeometry::selectionLimits (options.vertical);
}

int WaveControl::findPointAt (int wave, int t, int v) const noexcept
{
    return WaveHitTest::pointAt (data.shapes[wave], t, v);
}

void WaveControl::showStatus (const juce::String& text)
{
    postStatus (text);
}

void WaveControl::pointsChanged()
{
    repaint();
}

void WaveControl::hidePointer()
{
    mouse->hide();
}

void WaveControl::restorePointer()
{
    if (mouse->isHidden())
        mouse->restore();
}

void WaveControl::warpPointer (juce::Point<int> screenPosition)
{
    getPlatform().warpPointer (screenPosition);
}

void WaveControl::mouseMove (const juce::MouseEvent& event)
{
    if (pointEditor.isDragging())
    {
        // The buttons and Shift are asked from the platform at this moment instead of being read
        // from the event, so the editor can tell when a drag goes on with no button down.
        const auto now = getPlatform().getRealtimeModifiers();
        pointEditor.drag (pointerOf (event), now.isAnyMouseButtonDown(), now.isShiftDown());
    }
    else
        pointEditor.hover (pointerOf (event), shownWave);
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
    pointEditor.leave();
}

void WaveControl::mouseDown (const juce::MouseEvent& event)
{
    if (!options.showWave || !options.editable)
        return;
    // With both buttons down the press counts as a right one: the editor is told false, and the
    // right button is tested first below.
    pointEditor.notePress (event.mods.isLeftButtonDown() && !event.mods.isRightButtonDown());
    if (event.mods.isRightButtonDown())
        rightButtonPressed (event);
    else if (event.mods.isLeftButtonDown())
        pointEditor.pressLeft (pointerOf (event), shownWave);
}

void WaveControl::mouseDrag (const juce::MouseEvent& event)
{
    if (selection != nullptr && event.mods.isLeftButtonDown() && !pointEditor.isDragging())
    {
        const auto offset = event.getOffsetFromDragStart();
        // Dragging left or up moves the corner, and the size grows either way: from origin (100,
        // 100), an offset of (-30, 20) gives x 70, y 100, width 39, height 29. No offset gives 9
        // by 9, which finishRubberBand still treats as a click.
        selection->setBounds (rubberBandOrigin.x + std::min (offset.x, 0),
                              rubberBandOrigin.y + std::min (offset.y, 0),
                              std::abs (offset.x) + minimumRubberBand,
                              std::abs (offset.y) + minimumRubberBand);
    }
    mouseMove (event);
}

void WaveControl::mouseUp (const juce::MouseEvent& event)
{
    if (!options.showWave || !options.editable)
        return;
    // JUCE still reports the released button in the modifiers of mouseUp, so this test recognises
    // a left release.
    if (event.mods.isLeftButtonDown() && !pointEditor.isDragging())
        finishRubberBand();
    else
        pointEditor.endDrag();
}

void WaveControl::focusLost (FocusChangeType)
{
    pointEditor.endDrag();
    if (selection != nullptr)
        selection->cancelPress();
}

void WaveControl::mouseDoubleClick (const juce::MouseEvent& event)
{
    if (!options.showWave || !options.editable)
        return;
    pointEditor.doubleClick (pointerOf (event), shownWave);
}

void WaveControl::beginRubberBand (juce::Point<int> position)
{
    if (selection != nullptr)
        return;
    // The band starts 5 pixels left of and 7 above the press, and mouseDrag measures from this
    // corner: a press at (100, 100) gives (95, 93).
    rubberBandOrigin = {position.x - 5, position.y - 7};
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
    // Both sides must be small. A straight vertical drag of 31 pixels gives a band of 9 by 40,
    // which goes on to collect points.
    if (band.getWidth() <= minimumRubberBand && band.getHeight() <= minimumRubberBand)
    {
        removeSelection();
        return;
    }

    std::vector<int> collected;
    const int wave = getEditWave();
    const WaveShape& shape = data.shapes[wave];
    // Points already selected are left out. A further call with the same finished frame around the
    // same points collects none, and the count test below then removes the frame.
    for (int slot = 0; slot < wavePointSlots; ++slot)
        if (shape.type[slot] > 0 && band.contains (pointPosition (wave, slot)) &&
            std::find (selectedPoints.begin(), selectedPoints.end(), slot) == selectedPoints.end())
            collected.push_back (slot);
    const auto box = recordSelectionOffsets (collected);
    // A frame needs at least two points. The empty box returned for an empty list is never used,
    // because this test comes first.
    if (collected.size() < 2)
    {
        removeSelection();
        return;
    }

    selectedPoints = collected;
    selection->setPointIndices (collected);
    // Only the animation listener is attached during the flight. A SelectionListener at this stage
    // would pass every animated step to applySelectionFrame and move the points.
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
    // The desktop's animator is shared and also announces starts and the animations of other
    // components, so a notification alone doesn't mean that this frame has landed.
    if (selection == nullptr ||
        juce::Desktop::getInstance().getAnimator().isAnimating (selection.get()))
        return;
    selection->detachAnimationListener();
    // The reference is taken from the landed frame before its moves are reported, since
    // applySelectionFrame works from the frame's origin and scale.
    selection->captureReference();
    selection->setSelectionListener (std::make_unique<SelectionListener> (*this));
    selection->showHandles();
    postSelectionEvent (evSelectionShown);
    pushUndoSnapshot (getEditWave());
}

void WaveControl::removeSelection()
{
    if (selection == nullptr)
        return;
    // The listeners go first, so that taking the frame down can't write to the points. The event
    // is posted last, when hasSelection already returns false.
    selection->setListenerAttached (false);
    selection->detachAnimationListener();
    removeChildComponent (selection.get());
    selection.reset();
    selectedPoints.clear();
    postSelectionEvent (evSelectionCleared);
}

void WaveControl::removeSelectionLater()
{
    const juce::Component::SafePointer<WaveControl> self (this);
    const juce::Component::SafePointer<Selection> frame (selection.get());
    juce::MessageManager::callAsync (
        [self, frame]
        {
            // By the time this runs the frame may have been replaced; a request made for an old
            // frame must not remove the new one.
            if (self != nullptr && frame != nullptr &&
                self->selection.get() == frame.getComponent())
                self->removeSelection();
        });
}

void WaveControl::deleteSelectedPoints()
{
    if (selection == nullptr)
        return;
    // Type 0 empties a slot, but a locked slot keeps its type. The list comes from the frame, so
    // the frame is removed only after the loop.
    for (const int slot : selection->getPointIndices())
        setPointType (getEditWave(), slot, 0);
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
    if (points.size() < 2)
        return;

    // Has to precede fitSelectionFrame, because recordSelectionOffsets measures the points of the
    // edit wave.
    pointEditor.setEditWave (wave);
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

void WaveControl::fitSelectionFrame (bool moveFrame)
{
    if (selection == nullptr || selection->getPointIndices().empty())
        return;
    const auto box = recordSelectionOffsets (selection->getPointIndices());
    // Without moveFrame only the stored offsets are refreshed and the frame stays where it is.
    if (!moveFrame)
        return;

    // With the listener on, setBounds would call applySelectionFrame and send the points out again
    // as parameter changes, mapped with the old reference.
    selection->setListenerAttached (false);
    selection->setBounds (box.expanded (WaveGeometry::selectionOutset));
    selection->captureReference();
    selection->setLimits (selectionLimits());
    selection->setListenerAttached (true);
}

juce::Rectangle<int> WaveControl::recordSelectionOffsets (const std::vector<int>& slots)
{
    if (slots.empty())
        return {};
    const int wave = getEditWave();
    juce::Point<int> low = pointPosition (wave, slots.front());
    juce::Point<int> high = low;
    for (const int slot : slots)
    {
        const auto at = pointPosition (wave, slot);
        low = {std::min (low.x, at.x), std::min (low.y, at.y)};
        high = {std::max (high.x, at.x), std::max (high.y, at.y)};
    }
    // A second pass is needed because the corner is known only after the first. Points at (50, 80)
    // and (90, 40) give the corner (50, 40) and the offsets (0, 40) and (40, 0).
    for (const int slot : slots)
    {
        const auto at = pointPosition (wave, slot);
        data.selectionOffsetX[wave][slot] = at.x - low.x;
        data.selectionOffsetY[wave][slot] = at.y - low.y;
    }
    return {low, high};
}

void WaveControl::applySelectionFrame()
{
    if (selection == nullptr)
        return;
    const auto origin = selection->getOrigin();
    const auto scale = selection->getScale();
    const int wave = getEditWave();
    for (const int slot : selection->getPointIndices())
    {
        // Works from the recorded offset, not from the point's present position, so rounding
        // doesn't add up over many small moves.
        const int x =
            SelectionGeometry::mapOffset (data.selectionOffsetX[wave][slot], scale.x, origin.x);
        const int y =
            SelectionGeometry::mapOffset (data.selectionOffsetY[wave][slot], scale.y, origin.y);
        // When vertical, time runs along y: a pixel at (30, 200) gives t 200 and v 30.
        const int t = options.vertical ? y : x;
        const int v = options.vertical ? x : y;
        // A locked slot ignores this X but still takes the level set next.
        setPointX (wave, slot, WaveGeometry::clampedStepAt (t));
        setPointY (wave, slot, WaveGeometry::levelAt (v));
    }
}

} // namespace qn
