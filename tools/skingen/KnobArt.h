// The knob's film strip: the inventory's square frames stacked from the top, value 0 in the
// first and value 1 in the last. Each frame shows the cap with its pointer and the value arc over
// the arc's track; the scale lies on the face below it.
#pragma once

#include "ui/SkinInventory.h"

#include <juce_graphics/juce_graphics.h>

namespace qn::skingen
{

class KnobArt
{
public:
    static constexpr int frameSize = skinLayout (skinKnobStrip).width;
    static constexpr int frameCount = skinLayout (skinKnobStrip).frames;
    // Radius of the value arc; the face's scale lies outside it.
    static constexpr float arcRadius = 72.0f;

    static juce::Image drawStrip();

    // The pointer's angle for a value 0..1, clockwise from twelve o'clock: 270 degrees of sweep.
    static float angleFor (float value);

private:
    static void drawFrame (juce::Graphics& g, float value);
};

} // namespace qn::skingen
