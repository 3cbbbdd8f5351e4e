/*
 * Lays ready-made frames from the catalogue out on one sheet; the only things painted afresh are
 * the background and the texts. Everything sits at fixed pixel coordinates, row by row from the
 * top, so a control that grows pushes nothing aside and its neighbours have to be moved by hand.
 * The background goes down first because the frames and texts are painted over it. drawFrame cuts
 * a single frame out of a vertical strip, and caption and heading put text near it.
 */
#include "SkinSheet.h"

#include "KnobArt.h"
#include "Surfaces.h"
#include "product/ProductConstants.h"

namespace qn::skingen
{

namespace
{

constexpr int sheetWidth = 840;
constexpr int sheetHeight = 620;

// Frame `frame` of a skin image at `scale` times its size, pixel for pixel when the scale is a
// whole number.
void drawFrame (juce::Graphics& g, const DrawnImage& image, int frame, int x, int y, float scale)
{
    const int width = image.image.getWidth();
    const int height = image.image.getHeight() / image.frames;
    // Low quality copies the nearest pixel, which keeps the edges sharp at scale 2. The knob's 0.8
    // is not a whole number and takes the smooth filter instead.
    g.setImageResamplingQuality (scale == std::floor (scale)
                                     ? juce::Graphics::lowResamplingQuality
                                     : juce::Graphics::highResamplingQuality);
    // drawImage uses the context's current opacity, so this keeps a frame independent of the
    // colour set before it.
    g.setOpacity (1.0f);
    g.drawImage (image.image, x, y, juce::roundToInt (scale * (float) width),
                 juce::roundToInt (scale * (float) height), 0, frame * height, width, height);
}

void caption (juce::Graphics& g, const SkinFont& font, const juce::String& text, int x, int y,
              int width)
{
    Surfaces::drawText (g, text, font.regular (10.0f), {(float) x, (float) y, (float) width, 14.0f},
                        juce::Justification::centred, colourBodyText());
}

void heading (juce::Graphics& g, const SkinFont& font, const juce::String& text, int y)
{
    Surfaces::drawText (g, text.toUpperCase(), Surfaces::captionFont (font.bold (9.0f)),
                        {20.0f, (float) y, 400.0f, 12.0f}, juce::Justification::centredLeft,
                        juce::Colour (tones::muted));
}

} // namespace

juce::Image SkinSheet::draw (const SkinCatalogue& catalogue, const SkinFont& font)
{
    // The face covers the whole sheet with opaque tones, so no alpha channel is needed.
    juce::Image sheet (juce::Image::RGB, sheetWidth, sheetHeight, true, juce::SoftwareImageType());
    juce::Graphics g (sheet);
    Surfaces::fillFace (g, {0.0f, 0.0f, (float) sheetWidth, (float) sheetHeight});

    heading (g, font, "Mix knob", 14);
    const auto& knob = catalogue.get (skinKnobStrip);
    for (int k = 0; k < 5; ++k)
    {
        const int x = 28 + 160 * k;
        // Multiplying before dividing makes k = 4 land exactly on the last frame; the steps
        // between round down. A strip of 64 frames would give 0, 15, 31, 47 and 63.
        drawFrame (g, knob, k * (KnobArt::frameCount - 1) / 4, x, 34, 0.8f);
        caption (g, font, juce::String (25 * k) + "%", x, 170, 132);
    }

    heading (g, font, "Wave buttons (twice their size)", 196);
    for (int wave = 0; wave < waveCount; ++wave)
    {
        // Waves run down columns of two: wave 5 is in column 2, row 1, at x = 220, y = 298. Wave 2
        // alone is shown switched on.
        const auto& button = catalogue.get (skinWaveButton (wave));
        drawFrame (g, button, wave == 2 ? 2 : 0, 20 + 100 * (wave / 2), 214 + 84 * (wave % 2),
                   2.0f);
    }

    heading (g, font, "Frames of a wave button", 392);
    // Entry n names frame n of the strip, so the order here must follow the order of the frames.
    const char* const frameNames[] = {"normal", "mouse over", "on", "on, mouse over"};
    const auto& frames = catalogue.get (skinWaveButton (10));
    for (int frame = 0; frame < 4; ++frame)
    {
        drawFrame (g, frames, frame, 20 + 104 * frame, 410, 2.0f);
        caption (g, font, frameNames[frame], 20 + 104 * frame, 490, 94);
    }

    // heading() is tied to the left margin, so the second heading of this row is drawn directly,
    // in the same style.
    Surfaces::drawText (g, "LOOP LENGTH", Surfaces::captionFont (font.bold (9.0f)),
                        {460.0f, 392.0f, 300.0f, 12.0f}, juce::Justification::centredLeft,
                        juce::Colour (tones::muted));
    for (int length = 0; length < loopLengthCount; ++length)
        drawFrame (g, catalogue.get (skinLoopLengthButton (length)), length == 1 ? 2 : 0,
                   460 + 56 * length, 410, 2.0f);

    heading (g, font, "Commands, menu and dialog buttons", 520);
    const SkinImageId commands[] = {skinMoveLeftButton, skinMoveRightButton, skinAdvancedButton};
    for (int k = 0; k < 3; ++k)
        drawFrame (g, catalogue.get (commands[k]), 0, 20 + 100 * k, 538, 2.0f);
    const auto& menu = catalogue.get (skinMenuStrip);
    // The two menu frames are 40 pixels apart at twice their size, so a frame taller than 20
    // pixels would run into the next.
    drawFrame (g, menu, 0, 330, 540, 2.0f);
    drawFrame (g, menu, 1, 330, 580, 2.0f);
    drawFrame (g, catalogue.get (skinOkButton), 0, 520, 540, 2.0f);
    drawFrame (g, catalogue.get (skinCancelButton), 1, 680, 540, 2.0f);
    return sheet;
}

} // namespace qn::skingen
