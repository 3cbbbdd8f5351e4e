/*
 * Builds frame strips and paints the basic shapes with JUCE fills, gradients and outlines.
 * makeStrip creates the image and lends its callback a prepared context for each frame. The other
 * functions keep no state of their own but leave their last colour, gradient or font set in the
 * caller's context. Within a shape the fill comes first, since the edge and the highlight are
 * painted over it.
 */
#include "Surfaces.h"

namespace qn::skingen
{

juce::Image Surfaces::makeStrip (int width, int frameHeight, int frames,
                                 const std::function<void (juce::Graphics&, int)>& drawFrame)
{
    juce::Image strip (juce::Image::ARGB, width, frameHeight * frames, true,
                       juce::SoftwareImageType());
    for (int frame = 0; frame < frames; ++frame)
    {
        // A new context for each frame starts again from the strip's own origin and full clip. In
        // a shared one the offsets would add up and the clip could only shrink. With frames 30
        // pixels high, frame 2 starts at y = 60.
        juce::Graphics g (strip);
        g.setOrigin ({0, frame * frameHeight});
        g.reduceClipRegion (0, 0, width, frameHeight);
        drawFrame (g, frame);
    }
    return strip;
}

juce::Image Surfaces::makeStrip (SkinImageId image,
                                 const std::function<void (juce::Graphics&, int)>& drawFrame)
{
    const auto& layout = skinLayout (image);
    return makeStrip (layout.width, layout.frameHeight, layout.frames, drawFrame);
}

void Surfaces::fillFace (juce::Graphics& g, juce::Rectangle<float> area)
{
    g.setGradientFill (juce::ColourGradient::vertical (juce::Colour (tones::faceTop), area.getY(),
                                                       juce::Colour (tones::faceBottom),
                                                       area.getBottom()));
    g.fillRect (area);
}

void Surfaces::drawWell (juce::Graphics& g, juce::Rectangle<float> area, float corner,
                         juce::Colour fill)
{
    g.setColour (fill);
    g.fillRoundedRectangle (area, corner);
    // A one-pixel line is centred on its path, so the half-pixel inset makes it fill the outermost
    // pixel row instead of straddling the border. The corner shrinks by the same half to stay
    // parallel to the fill, and is held at 0 for square corners.
    const auto edge = area.reduced (0.5f);
    g.setGradientFill (juce::ColourGradient::vertical (
        juce::Colour (0xff060607), edge.getY(), juce::Colour (0x1cffffff), edge.getBottom()));
    g.drawRoundedRectangle (edge, juce::jmax (0.0f, corner - 0.5f), 1.0f);
}

void Surfaces::drawBody (juce::Graphics& g, juce::Rectangle<float> area, float corner,
                         juce::Colour fill, juce::Colour edge)
{
    g.setGradientFill (juce::ColourGradient::vertical (fill.brighter (0.12f), area.getY(), fill,
                                                       area.getBottom()));
    g.fillRoundedRectangle (area, corner);
    g.setColour (edge);
    g.drawRoundedRectangle (area.reduced (0.5f), juce::jmax (0.0f, corner - 0.5f), 1.0f);
    g.setColour (juce::Colour (0x10ffffff));
    g.fillRect (area.getX() + corner, area.getY() + 1.0f, area.getWidth() - 2.0f * corner, 1.0f);
}

void Surfaces::drawText (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                         juce::Rectangle<float> area, juce::Justification justification,
                         juce::Colour colour)
{
    g.setColour (colour);
    g.setFont (font);
    // The last argument turns off the ellipsis, so text too long for its area gets no dots.
    g.drawText (text, area, justification, false);
}

} // namespace qn::skingen
