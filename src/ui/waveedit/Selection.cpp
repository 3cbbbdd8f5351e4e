/*
 * Joins the mouse, the geometry and the owner's listeners into one movable frame. A press on the
 * body or on a handle goes through beginPress, drags set new bounds computed from the pressed
 * ones, and pressReleased ends it. Each change of the bounds reaches moved and resized, which
 * refresh the origin, inner size and scale that the owner reads. The scale is relative to the last
 * captureReference, so that call belongs after the bounds have been set.
 */
#include "ui/waveedit/Selection.h"

#include "ui/ControlHost.h"
#include "ui/Mouse.h"
#include "ui/waveedit/ResizeHandle.h"
#include "ui/waveedit/WaveControl.h"

namespace qn
{

Selection::Selection (WaveControl& control, int handleSize, int handleBoxSize, int pointMargin,
                      juce::Rectangle<int> frameLimits)
    : owner (control)
    , geometry (handleSize, handleBoxSize, pointMargin)
    , limits (frameLimits)
    , mouse (std::make_unique<Mouse> (*this, control.getPlatform()))
{
    for (int i = 0; i < SelectionGeometry::handleCount; ++i)
    {
        handles[(size_t) i] = std::make_unique<ResizeHandle> (*this, (SelectionGeometry::Handle) i);
        // Added invisible; showHandles reveals them later.
        addChildComponent (*handles[(size_t) i]);
    }
}

Selection::~Selection()
{
    detachAnimationListener();
    // False leaves the frame where the fly-in had brought it instead of jumping to the final
    // bounds.
    juce::Desktop::getInstance().getAnimator().cancelAnimation (this, false);
    setListenerAttached (false);
    // The frame can be removed in the middle of a press, and the pointer must not stay hidden
    // after it.
    if (mouse->isHidden())
        mouse->restore();
}

void Selection::captureReference()
{
    reference = getBounds();
    origin = geometry.origin (reference);
    innerSize = geometry.innerSize (reference);
    scale = {1.0f, 1.0f};
}

void Selection::setSelectionListener (std::unique_ptr<juce::ComponentListener> listener)
{
    // The old listener must be unregistered before the assignment destroys it. With a null
    // listener the second call does nothing.
    setListenerAttached (false);
    selectionListener = std::move (listener);
    setListenerAttached (true);
}

void Selection::setListenerAttached (bool attached)
{
    // Tracking the state makes repeated calls harmless: a listener is neither added twice nor
    // removed twice.
    if (selectionListener == nullptr || attached == listenerAttached)
        return;
    if (attached)
        addComponentListener (selectionListener.get());
    else
        removeComponentListener (selectionListener.get());
    listenerAttached = attached;
}

void Selection::setAnimationListener (std::unique_ptr<juce::ChangeListener> listener)
{
    detachAnimationListener();
    animationListener = std::move (listener);
    if (animationListener != nullptr)
        juce::Desktop::getInstance().getAnimator().addChangeListener (animationListener.get());
}

void Selection::detachAnimationListener()
{
    // Off the animator before the listener can go: the animator tells its listeners
    // asynchronously, long after the frame may have been removed.
    if (animationListener != nullptr)
        juce::Desktop::getInstance().getAnimator().removeChangeListener (animationListener.get());
}

void Selection::showHandles()
{
    if (handlesShown)
        return;
    handlesShown = true;
    setHandlesVisible (true);
}

void Selection::setHandlesVisible (bool visible)
{
    for (auto& handle : handles)
        handle->setVisible (visible);
}

ResizeHandle& Selection::getHandle (SelectionGeometry::Handle handle) const noexcept
{
    return *handles[(size_t) handle];
}

void Selection::postStatus (const juce::String& text)
{
    owner.postStatus (text);
}

const juce::String& Selection::getResizeHelp() const noexcept
{
    return owner.getEditor().getResources().product.selectionResizeHelp;
}

void Selection::beginPress()
{
    mouse->hide();
    pressed = true;
    setHandlesVisible (false);
}

void Selection::cancelPress()
{
    // Makes the end of a press idempotent, so a release that follows a cancelled press does not
    // restore the pointer again.
    if (!pressed)
        return;
    pressed = false;
    mouse->restore();
    // Handles that were never shown stay hidden after a press on the body.
    if (handlesShown)
        setHandlesVisible (true);
}

void Selection::pressReleased (const juce::MouseEvent& event)
{
    // The press ends first, whatever the click turns out to mean; a drag that moved never removes
    // the selection.
    cancelPress();
    if (event.getDistanceFromDragStart() != 0)
        return;
    if (event.mods.isAltDown() || event.mods.isShiftDown() || event.getNumberOfClicks() > 1)
        owner.removeSelectionLater();
}

void Selection::mouseEnter (const juce::MouseEvent&)
{
    postStatus (owner.getEditor().getResources().product.selectionMoveHelp);
}

void Selection::mouseExit (const juce::MouseEvent&)
{
    postStatus ({});
}

void Selection::mouseDown (const juce::MouseEvent&)
{
    toFront (true);
    beginPress();
    pressBounds = getBounds();
}

void Selection::mouseDrag (const juce::MouseEvent& event)
{
    // Drags can still arrive after cancelPress while the button is down; they must not move the
    // frame.
    if (!pressed)
        return;
    const auto offset = event.getOffsetFromDragStart();
    // Both bounds are needed: the pressed ones carry the offset, the current ones supply the
    // coordinate of an axis that Alt holds still.
    setBounds (geometry.moveBody (pressBounds, getBounds(), offset.x, offset.y, limits,
                                  event.mods.isAltDown(), event.mods.isShiftDown()));
}

void Selection::mouseUp (const juce::MouseEvent& event)
{
    pressReleased (event);
}

void Selection::paint (juce::Graphics& g)
{
    const int margin = geometry.getHandleMargin();
    // Inset by the handle margin, the outline runs through the middle of the handle boxes: with a
    // box of 9 the margin is 4, the centre pixel.
    const auto frame = getLocalBounds().reduced (margin).toFloat();
    g.setColour (owner.getEditor().getResources().palette.highlight.withAlpha ((juce::uint8) 0x1e));
    g.fillRect (frame);
    g.setColour (juce::Colours::black);
    g.drawRect (frame, 1.0f);
}

void Selection::moved()
{
    // JUCE calls moved and resized before it tells component listeners, so the attached listener
    // already sees the new origin and scale.
    origin = geometry.origin (getBounds());
}

void Selection::resized()
{
    innerSize = geometry.innerSize (getBounds());
    scale = geometry.scale (getBounds(), reference);
    // The handles are children in local coordinates, so only a change of size has to place them
    // again.
    for (auto& handle : handles)
        handle->setBounds (geometry.handleBounds (handle->getHandle(), getWidth(), getHeight()));
}

} // namespace qn
