// The wave view's coordinates: X steps and levels to pixels and back, the time grid and the
// level snapping, in the time (t) and value (v) axes of the view.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace qn
{

// Time runs along t and level along v; a vertical view swaps them with the screen's x and y,
// which this class leaves to its caller. Every division is made in single precision or in
// integers, as the pixel positions of points and handles depend on it.
class WaveGeometry
{
public:
    static constexpr int width = 375;
    static constexpr int height = 158;
    static constexpr int valueMargin = 11;
    static constexpr int timeMargin = 0;
    static constexpr int steps = 8192;
    static constexpr int largestStep = steps - 1;
    // The frame around selected points lies this far outside them on every side.
    static constexpr int selectionOutset = 12;

    // Time pixel of an X step.
    static float timePixel (int x) noexcept;
    // Value pixel of a level; level 1 is at the top.
    static float valuePixel (float level) noexcept;
    // The integer pixel position of a point, as hit testing and the selection use it.
    static int timePixelOfPoint (int x) noexcept { return (int) timePixel (x); }
    static int valuePixelOfPoint (float level) noexcept { return (int) valuePixel (level); }
    // The time pixel of a point's handle image and of the drag crosshair.
    static int handleTimePixel (float fraction) noexcept;

    // X step under a time pixel, unsnapped and unclamped.
    static int stepAt (int t) noexcept;
    // The same, kept inside 0..8191.
    static int clampedStepAt (int t) noexcept;
    // Level under a value pixel, kept inside 0..1.
    static float levelAt (int v) noexcept;
    // X step of the grid line at or left of a time pixel: 64 divisions, 48 with triplets.
    static int gridStepAt (int t, bool triplets) noexcept;

    // trunc (level * 20) / 20 and trunc (level * 24) / 24.
    static float roundDownToTwentieth (float level) noexcept;
    static float roundDownToTwentyFourth (float level) noexcept;

    // Where a selection frame may lie, in the component's pixels.
    static juce::Rectangle<int> selectionLimits (bool vertical) noexcept;
};

} // namespace qn
