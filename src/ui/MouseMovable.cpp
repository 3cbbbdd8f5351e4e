/*
 * Turns presses, vertical drags and wheel moves into parameter changes. A press opens a gesture,
 * hides the pointer and records the start in drag; each drag event asks drag for the next value,
 * and finishPress closes it all. An open gesture is the sign that a press is in progress, so drags
 * and releases without one are ignored. Both drag and wheel values go out through
 * setValueFromMouse.
 */
#include "ui/MouseMovable.h"

#include "ui/ControlHost.h"
#include "ui/Platform.h"

namespace qn
{

MouseMovable::MouseMovable (ControlHost& owner, int index, float reset)
    : AudioControl (owner, index)
    , resetValue (reset)
    , mouse (std::make_unique<Mouse> (*this, owner.getPlatform()))
{
}

MouseMovable::~MouseMovable()
{
    // The editor closes in the middle of a drag: the pointer comes back, the gesture ends.
    if (isGestureOpen (getParameterIndex()))
        finishPress (false);
}

float MouseMovable::valueNow() const
{
    // currentValue is -1 until a value has been received, so a negative number selects the cache.
    // A stepped cache entry is not used as a 0..1 value and counts as 0.
    if (currentValue >= 0.0f)
        return currentValue;
    const auto cached = editor.getCachedParameter (getParameterIndex());
    return cached.stepped ? 0.0f : juce::jlimit (0.0f, 1.0f, cached.value);
}

void MouseMovable::setThroughEditor (int index, float value)
{
    setParameterValue (index, juce::jlimit (0.0f, 1.0f, value));
}

void MouseMovable::setValueFromMouse (float value, bool alt)
{
    // This comes before the own parameter is set, because the shift is measured from the old
    // value. Moving from 0.4 to 0.5 takes a relative parameter at 0.7 to 0.8; at 0.95 it would
    // stop at 1.
    if (relativeIndex != -1)
        setThroughEditor (relativeIndex,
                          value - valueNow() + editor.getProcessorValue (relativeIndex));
    setThroughEditor (getParameterIndex(), value);
    for (const int index : followers)
        setThroughEditor (index, value);
    if (alt)
        for (const int index : altFollowers)
            setThroughEditor (index, value);
}

void MouseMovable::valueChanged (float value)
{
    currentValue = value;
}

void MouseMovable::mouseDown (const juce::MouseEvent& event)
{
    // A press whose release never came is still open: beginning again ends it first.
    beginGesture();
    mouse->hide();

    if (event.mods.isCtrlDown())
    {
        setThroughEditor (getParameterIndex(), resetValue);
        for (const int index : followers)
            setThroughEditor (index, resetValue);
        if (event.mods.isAltDown())
            for (const int index : altFollowers)
                setThroughEditor (index, resetValue);
        if (relativeIndex != -1)
            setThroughEditor (relativeIndex, resetValue);
    }

    auto& platform = editor.getPlatform();
    const auto start = platform.getPointerPosition();
    // After a Ctrl reset the drag starts from resetValue itself, so it does not depend on the new
    // value having come back through valueChanged.
    drag.begin (start, platform.getDisplayArea (start),
                event.mods.isCtrlDown() ? resetValue : valueNow());
}

void MouseMovable::mouseDrag (const juce::MouseEvent& event)
{
    if (!isGestureOpen (getParameterIndex()))
        return;
    auto& platform = editor.getPlatform();
    const auto mods = platform.getRealtimeModifiers();
    if (!mods.isAnyMouseButtonDown())
    {
        // The release went to another window: the press is over where the pointer is now.
        finishPress (false);
        return;
    }
    if (!mods.isLeftButtonDown() && !mods.isRightButtonDown())
        return;

    mouse->hide();

    // Screen y grows downwards, so an upward drag is positive: pressed at 300 and now at 280 gives
    // 20.
    const int dy = event.getMouseDownScreenY() - event.getScreenY();
    const auto step = drag.move (mods.isShiftDown(), dy, event.getScreenY(), valueNow());
    if (step.warp)
        platform.warpPointer (drag.getStart());
    if (step.value.has_value())
        setValueFromMouse (*step.value, mods.isAltDown());
}

void MouseMovable::mouseUp (const juce::MouseEvent&)
{
    // A release without its press (the press went to another window) changes nothing.
    if (isGestureOpen (getParameterIndex()))
        finishPress (true);
}

// The pointer is moved while it is still hidden, so it reappears at the press point without a
// visible jump. The gesture ends last.
void MouseMovable::finishPress (bool warpBack)
{
    if (warpBack)
        editor.getPlatform().warpPointer (drag.getStart());
    mouse->restore();
    endGesture();
}

void MouseMovable::mouseWheelMove (const juce::MouseEvent& event,
                                   const juce::MouseWheelDetails& wheel)
{
    setValueFromMouse (
        drag.wheel (valueNow(), wheel.deltaY, event.mods.isCtrlDown(), event.mods.isShiftDown()),
        event.mods.isAltDown());
}

} // namespace qn
