/*
 * Turns drag distances and wheel movements into a value within 0..1. A drag starts with begin;
 * each move then adds dy times the sensitivity to the anchor, and a returned warp means the
 * caller's dy must count from zero again.
 */
#include "ui/ValueDrag.h"

namespace qn
{

void ValueDrag::begin (juce::Point<int> pressPoint, std::optional<juce::Rectangle<int>> display,
                       float value)
{
    start = pressPoint;
    anchor = value;
    fine = false;
    // The display's own rows, so a display below or above another is not all "edge".
    rows.reset();
    if (display.has_value())
        rows = juce::Range<int> (display->getY(), display->getBottom() - 10);
}

ValueDrag::Step ValueDrag::move (bool shiftHeld, int dy, int pointerY, float currentValue)
{
    // Toggling Shift re-anchors first; otherwise 20 pixels already dragged from 0.5 would jump
    // from 0.6 to 0.505.
    if (shiftHeld != fine)
    {
        anchor = currentValue;
        fine = !fine;
        return {std::nullopt, true};
    }
    if (dy == 0)
        return {};

    float v = (float) dy * (fine ? fineSensitivity : sensitivity) + anchor;
    bool reanchor = false;
    if (v <= 0.0f || v >= 1.0f)
    {
        v = juce::jlimit (0.0f, 1.0f, v);
        reanchor = true;
    }
    if (rows.has_value() && (pointerY <= rows->getStart() || pointerY >= rows->getEnd()))
        reanchor = true;
    if (reanchor)
        anchor = v;

    Step step;
    step.warp = reanchor;
    if (v != currentValue)
        step.value = v;
    return step;
}

float ValueDrag::wheel (float currentValue, float deltaY, bool ctrlHeld, bool shiftHeld) const
{
    // Ctrl wins over Shift: a deltaY of 1 adds 0.125 with Ctrl, 0.00125 with Shift and 0.025 with
    // neither.
    const float v =
        ctrlHeld ? currentValue + sensitivity * deltaY * 25.0f
                 : currentValue + (shiftHeld ? fineSensitivity : sensitivity) * deltaY * 5.0f;
    return juce::jlimit (0.0f, 1.0f, v);
}

} // namespace qn
