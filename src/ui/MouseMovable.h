// The base of the controls changed by vertical drags: gesture, hidden pointer, fine mode with
// Shift, reset with Ctrl, and the wheel.
#pragma once

#include "ui/AudioControl.h"
#include "ui/Mouse.h"
#include "ui/ValueDrag.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

namespace qn
{

// Every change leaves through the editor, clamped to 0..1: the own index, then the followers,
// the Alt followers while Alt is held, and the relative index moved by the same amount. A press
// ends with its release, or, when the release never reaches the control (it went to another
// window, or the editor closed first), at the first drag event that finds no button down, at
// the next press, or when the control goes. Message thread only.
class MouseMovable : public AudioControl, public juce::Component
{
public:
    MouseMovable (ControlHost& editor, int parameterIndex, float resetValue);
    ~MouseMovable() override;

    // Applies a new value of the own parameter and of those that follow it.
    void setValueFromMouse (float value, bool alt);

    // Stores the value; derived controls replace it and store currentValue themselves.
    void valueChanged (float value) override;

    void mouseDown (const juce::MouseEvent& event) override;
    void mouseDrag (const juce::MouseEvent& event) override;
    void mouseUp (const juce::MouseEvent& event) override;
    void mouseWheelMove (const juce::MouseEvent& event,
                         const juce::MouseWheelDetails& wheel) override;

    float getCurrentValue() const noexcept { return currentValue; }
    float getResetValue() const noexcept { return resetValue; }
    ValueDrag& getDrag() noexcept { return drag; }
    Mouse& getMouse() noexcept { return *mouse; }

    std::vector<int> followers;
    std::vector<int> altFollowers;
    int relativeIndex = -1;

protected:
    // The value to work from: the last one received, or the editor's cache before the first.
    float valueNow() const;

    float currentValue = -1.0f;

private:
    void setThroughEditor (int index, float value);
    // The end of a press: the pointer back (at the press point when warpBack), the gesture ended.
    void finishPress (bool warpBack);

    const float resetValue;
    ValueDrag drag;
    std::unique_ptr<Mouse> mouse;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MouseMovable)
};

} // namespace qn
