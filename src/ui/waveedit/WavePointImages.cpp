/*
 * Draws the point handles and the two ring marks once, in the constructor, so that handle only
 * looks an image up. The colours are baked in, so a changed palette needs a new object.
 */
#include "ui/waveedit/WavePointImages.h"

#include <algorithm>

namespace qn
{

namespace
{

juce::Image blank (int height)
{
    return juce::Image (juce::Image::ARGB, WavePointImages::size, height, true);
}

juce::Image handleImage (int type, juce::Colour fill)
{
    juce::Image image = blank (WavePointImages::size);
    juce::Graphics g (image);
    // The centre is (8.5, 8.5), the same as the ring's in markImage, so both line up when drawn at
    // one position.
    const juce::Rectangle<float> box (4.5f, 4.5f, 8.0f, 8.0f);
    juce::Path shape;
    if (type == 1)
        shape.addEllipse (box);
    else if (type == 2)
        shape.addPolygon (box.getCentre(), 4, 5.5f, 0.0f);
    else
        shape.addRectangle (box.reduced (0.5f));
    g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x90));
    // The stroke reaches 1.5 pixels to each side of the outline. Filling afterwards covers the
    // inner half and leaves a dark rim; the other order would darken the fill.
    g.strokePath (shape, juce::PathStrokeType (3.0f));
    g.setColour (fill);
    g.fillPath (shape);
    return image;
}

juce::Image markImage (juce::Colour colour, bool filled)
{
    juce::Image image = blank (WavePointImages::markHeight);
    juce::Graphics g (image);
    g.setColour (colour);
    const juce::Rectangle<float> ring (1.5f, 1.5f, 14.0f, 14.0f);
    g.drawEllipse (ring, filled ? 2.0f : 1.2f);
    // The bar lies in row 17, under the ring, so markHeight must be at least 18 for it to show.
    if (filled)
        g.fillRect (4, 17, 9, 1);
    return image;
}

} // namespace

WavePointImages::WavePointImages (const Palette& palette)
{
    for (int type = 1; type <= 3; ++type)
        handles[type - 1] = handleImage (type, palette.highlight);
    hoverMark = markImage (palette.accent.withAlpha ((juce::uint8) 0xc0), false);
    draggedMark = markImage (palette.accent, true);
}

const juce::Image& WavePointImages::handle (int type) const noexcept
{
    // A type outside 1 to 3 still gets an image: 0 or less gives the ellipse, 4 or more the
    // rectangle.
    return handles[std::clamp (type, 1, 3) - 1];
}

} // namespace qn
