/*
 * Draws the knob's film strip frame by frame, turning the frame number into a value and the value
 * into an angle. The value arc and the pointer both take their angle from angleFor(), so they
 * agree in every frame. Painting runs from back to front, as later layers cover parts of earlier
 * ones: track and value arc, shadow, body, cap, pointer.
 */
#include "KnobArt.h"

#include "Surfaces.h"
#include "product/ProductConstants.h"

namespace qn::skingen
{

namespace
{

constexpr float centre = 0.5f * (float) KnobArt::frameSize;
constexpr float arcThickness = 3.0f;
constexpr float bodyRadius = 56.0f;
constexpr float capRadius = 47.0f;

// Angle 0 points straight up and grows clockwise: y runs downwards on the image, hence the minus
// before the cosine. addCentredArc() counts the same way, so one angle fits both.
juce::Point<float> onCircle (float radius, float angle)
{
    return {centre + radius * std::sin (angle), centre - radius * std::cos (angle)};
}

juce::Rectangle<float> circle (float radius, float dy = 0.0f)
{
    return {centre - radius, centre - radius + dy, 2.0f * radius, 2.0f * radius};
}

void strokeArc (juce::Graphics& g, float from, float to, juce::Colour colour)
{
    juce::Path arc;
    arc.addCentredArc (centre, centre, KnobArt::arcRadius, KnobArt::arcRadius, 0.0f, from, to,
                       true);
    g.setColour (colour);
    g.strokePath (arc, juce::PathStrokeType (arcThickness, juce::PathStrokeType::curved,
                                             juce::PathStrokeType::rounded));
}

} // namespace

float KnobArt::angleFor (float value)
{
    // Value 0 gives -135 degrees, 0.5 gives 0 (straight up) and 1 gives +135.
    return juce::MathConstants<float>::pi * (1.5f * value - 0.75f);
}

juce::Image KnobArt::drawStrip()
{
    // Dividing by frameCount - 1 makes the last frame exactly value 1; the strip therefore needs
    // at least two frames.
    return Surfaces::makeStrip (skinKnobStrip, [] (juce::Graphics& g, int frame)
                                { drawFrame (g, (float) frame / (float) (frameCount - 1)); });
}

void KnobArt::drawFrame (juce::Graphics& g, float value)
{
    const float angle = angleFor (value);

    strokeArc (g, angleFor (0.0f), angleFor (1.0f), juce::Colour (0xff2a2c30));
    // At 0 the arc has no length, so the first frame shows the bare track.
    if (value > 0.0f)
        strokeArc (g, angleFor (0.0f), angle, colourHighlight());

    // A soft shadow below the body, in two steps so that it fades.
    g.setColour (juce::Colour (0x22000000));
    g.fillEllipse (circle (bodyRadius + 4.0f, 3.0f));
    g.setColour (juce::Colour (0x55000000));
    g.fillEllipse (circle (bodyRadius + 1.5f, 2.0f));

    g.setGradientFill (
        juce::ColourGradient::vertical (juce::Colour (0xff3c3f44), centre - bodyRadius,
                                        juce::Colour (0xff1c1d20), centre + bodyRadius));
    g.fillEllipse (circle (bodyRadius));
    g.setGradientFill (
        juce::ColourGradient::vertical (juce::Colour (0x42ffffff), centre - bodyRadius,
                                        juce::Colour (0x04ffffff), centre + bodyRadius));
    // Half a pixel inside the body's radius: the 1 pixel line covers 55 to 56 and does not spill
    // over the edge.
    g.drawEllipse (circle (bodyRadius - 0.5f), 1.0f);

    // The cap is shaded the other way, so it reads as a dish in the body.
    g.setGradientFill (
        juce::ColourGradient::vertical (juce::Colour (0xff232528), centre - capRadius,
                                        juce::Colour (0xff303337), centre + capRadius));
    g.fillEllipse (circle (capRadius));
    g.setColour (juce::Colour (0x4d000000));
    g.drawEllipse (circle (capRadius), 1.0f);

    juce::Path pointer;
    pointer.startNewSubPath (onCircle (20.0f, angle));
    pointer.lineTo (onCircle (42.0f, angle));
    g.setColour (colourTitleText());
    g.strokePath (pointer, juce::PathStrokeType (3.5f, juce::PathStrokeType::curved,
                                                 juce::PathStrokeType::rounded));
}

} // namespace qn::skingen
