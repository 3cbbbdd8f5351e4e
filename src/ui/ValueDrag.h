// The arithmetic of a relative value drag: value per pixel, fine mode, re-anchoring at the
// bounds and at the display's edges, and the wheel.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include <optional>

namespace qn
{

// Plain state, no component: MouseMovable feeds it the events.
class ValueDrag
{
public:
    // What one drag event asks for: a new value to apply, and whether the pointer goes back to
    // the press point.
    struct Step
    {
        std::optional<float> value;
        bool warp = false;
    };

    float sensitivity = 0.005f;
    float fineSensitivity = 0.00025f;

    // A press at a screen point on a display (none when no display is known), from a value.
    void begin (juce::Point<int> start, std::optional<juce::Rectangle<int>> display, float value);

    // One drag event: Shift held now, the pixels moved up since the last warp, the pointer's
    // screen y and the control's value now.
    Step move (bool shiftHeld, int dy, int pointerY, float currentValue);

    // The value after a wheel movement of deltaY, clamped to 0..1.
    float wheel (float currentValue, float deltaY, bool ctrlHeld, bool shiftHeld) const;

    juce::Point<int> getStart() const noexcept { return start; }
    float getAnchor() const noexcept { return anchor; }
    bool isFine() const noexcept { return fine; }

private:
    juce::Point<int> start;
    // The rows within which the hidden pointer may move; none when no display is known.
    std::optional<juce::Range<int>> rows;
    float anchor = 0.0f;
    bool fine = false;
};

} // namespace qn
