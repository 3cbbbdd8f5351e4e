/*
 * Paints the pictures of the skin's buttons. Each public method hands Surfaces::makeStrip an image
 * id and a painter that gets a frame number and draws that frame, in coordinates that start at the
 * frame's top left. Where a button has states, the number stands for one of them, and the painter
 * picks its colours by it while the shapes mostly stay put. The small helpers ahead of the class's
 * methods are shared, so changing one can alter several buttons.
 */
#include "ButtonArt.h"

#include "Surfaces.h"
#include "product/ProductConstants.h"
#include "ui/SkinInventory.h"

namespace qn::skingen
{

namespace
{

// 2 is on here, yet the menu strip reads 2 and 3 as disabled and the command buttons read 2 as
// pressed; those painters therefore compare it with plain numbers.
enum Frame
{
    normal,
    over,
    on,
    onOver
};

// One frame of the image, from its top left.
juce::Rectangle<float> frameArea (SkinImageId id)
{
    const auto& layout = skinLayout (id);
    return {0.0f, 0.0f, (float) layout.width, (float) layout.frameHeight};
}

// Rounded caps reach half the thickness past a line's ends, so a shape needs that much room around
// it: 0.65 for a stroke of 1.3.
juce::PathStrokeType lineStroke (float thickness)
{
    return juce::PathStrokeType (thickness, juce::PathStrokeType::curved,
                                 juce::PathStrokeType::rounded);
}

void strokeCross (juce::Graphics& g, juce::Rectangle<float> box, float thickness)
{
    juce::Path cross;
    cross.startNewSubPath (box.getTopLeft());
    cross.lineTo (box.getBottomRight());
    cross.startNewSubPath (box.getBottomLeft());
    cross.lineTo (box.getTopRight());
    g.strokePath (cross, lineStroke (thickness));
}

juce::Colour iconColour (int frame)
{
    // Every frame but normal gets the highlight, so a caller with other meanings for its frames
    // must choose its own colour first, as commandButton does for pressed.
    return frame == normal ? colourBodyText() : colourHighlight();
}

void drawArrow (juce::Graphics& g, bool left, juce::Colour colour)
{
    // Drawn pointing left, mirrored for right.
    juce::Path arrow;
    arrow.startNewSubPath (30.0f, 19.5f);
    arrow.lineTo (16.5f, 19.5f);
    arrow.startNewSubPath (22.0f, 14.0f);
    arrow.lineTo (16.5f, 19.5f);
    arrow.lineTo (22.0f, 25.0f);
    // The scale turns x into -x and the shift then adds the frame's width, so the tip at 16.5
    // lands at width - 16.5. Shifting first would leave the arrow left of the frame.
    if (!left)
        arrow.applyTransform (juce::AffineTransform::scale (-1.0f, 1.0f)
                                  .translated (frameArea (skinMoveRightButton).getWidth(), 0.0f));
    g.setColour (colour);
    g.strokePath (arrow, lineStroke (1.8f));
}

void drawSliders (juce::Graphics& g, juce::Colour colour, juce::Colour body)
{
    const float rows[] = {13.5f, 19.5f, 25.5f};
    const float knobs[] = {27.0f, 19.0f, 24.0f};
    for (int k = 0; k < 3; ++k)
    {
        g.setColour (colour.withMultipliedAlpha (0.55f));
        g.fillRoundedRectangle (14.0f, rows[k] - 0.75f, 19.0f, 1.5f, 0.75f);
        // A disc of radius 3.5 in the body's colour first breaks the line; the ring drawn next
        // reaches 2.5 + 0.7 = 3.2, which leaves a thin gap around it. body must therefore match
        // the button's fill.
        g.setColour (body);
        g.fillEllipse (knobs[k] - 3.5f, rows[k] - 3.5f, 7.0f, 7.0f);
        g.setColour (colour);
        g.drawEllipse (knobs[k] - 2.5f, rows[k] - 2.5f, 5.0f, 5.0f, 1.4f);
    }
}

// The curve of a rendered table (levels -1..1) through the area, left to right.
juce::Path curvePath (const std::vector<float>& table, juce::Rectangle<float> area)
{
    // Four points per pixel: an area 35 wide gives 140 steps.
    const int points = 4 * (int) area.getWidth();
    juce::Path curve;
    for (int k = 0; k <= points; ++k)
    {
        // k = 0 reads the first entry and k = points the last; with 2048 entries and 140 steps, k
        // = 70 reads 70 * 2047 / 140 = 1023. The product is 64-bit so that a long table cannot
        // overflow it. The table must hold at least one entry.
        const auto index = (size_t) ((int64_t) k * (int64_t) (table.size() - 1) / points);
        const float x = area.getX() + area.getWidth() * (float) k / (float) points;
        // Level 1 lands on the area's top, 0 on its middle and -1 on its bottom.
        const float y = area.getY() + area.getHeight() * 0.5f * (1.0f - table[index]);
        if (k == 0)
            curve.startNewSubPath (x, y);
        else
            curve.lineTo (x, y);
    }
    return curve;
}

} // namespace

ButtonArt::ButtonArt (const SkinFont& f)
    : font (f)
{
}

juce::Image ButtonArt::tick() const
{
    return Surfaces::makeStrip (skinTick,
                                [] (juce::Graphics& g, int)
                                {
                                    juce::Path mark;
                                    mark.startNewSubPath (1.5f, 5.2f);
                                    mark.lineTo (4.0f, 7.8f);
                                    mark.lineTo (8.6f, 2.2f);
                                    g.setColour (colourAccent());
                                    g.strokePath (mark, lineStroke (1.7f));
                                });
}

juce::Image ButtonArt::menuStrip() const
{
    return Surfaces::makeStrip (
        skinMenuStrip,
        [] (juce::Graphics& g, int frame)
        {
            // Frames 0 and 1 are enabled, 2 and 3 disabled; the odd one of each pair is hovered.
            const bool disabled = frame >= 2;
            const bool hovered = frame % 2 == 1;
            const auto area = frameArea (skinMenuStrip);
            // A disabled strip under the mouse changes its edge only, not its fill.
            if (disabled)
                Surfaces::drawBody (g, area, 3.0f, juce::Colour (0xff1b1c1e),
                                    juce::Colour (hovered ? 0xff34363a : 0xff2a2c2f));
            else
                Surfaces::drawBody (
                    g, area, 3.0f, juce::Colour (hovered ? tones::bodyHover : tones::body),
                    juce::Colour (hovered ? tones::bodyEdgeHover : tones::bodyEdge));

            // The arrow stays inside the text label's right border.
            juce::Path arrow;
            arrow.startNewSubPath (76.5f, 6.0f);
            arrow.lineTo (78.75f, 8.5f);
            arrow.lineTo (81.0f, 6.0f);
            g.setColour (disabled ? colourTitleTextDisabled()
                                  : (hovered ? colourHighlight() : colourBodyText()));
            g.strokePath (arrow, lineStroke (1.2f));
        });
}

juce::Image ButtonArt::dialogButton (const juce::String& caption) const
{
    return Surfaces::makeStrip (
        skinOkButton,
        [this, caption] (juce::Graphics& g, int frame)
        {
            const auto area = frameArea (skinOkButton);
            Surfaces::drawBody (g, area, 4.0f,
                                juce::Colour (frame == over ? 0xff3b3e43 : 0xff2a2c30),
                                juce::Colour (0xff111214));
            Surfaces::drawText (g, caption, font.regular (11.5f), area.withTrimmedBottom (1.0f),
                                juce::Justification::centred,
                                frame == over ? juce::Colours::white : colourTitleText());
        });
}

juce::Image ButtonArt::removeButton() const
{
    return Surfaces::makeStrip (skinRemoveButton,
                                [] (juce::Graphics& g, int frame)
                                {
                                    const auto cross =
                                        juce::Rectangle<float> (3.5f, 3.5f, 4.0f, 4.0f);
                                    // The disc goes down before the cross, and both are centred on
                                    // 5.5.
                                    if (frame == over)
                                    {
                                        g.setColour (juce::Colour (0xff3c3e42));
                                        g.fillEllipse (0.5f, 0.5f, 10.0f, 10.0f);
                                        g.setColour (colourHighlight());
                                    }
                                    else
                                    {
                                        g.setColour (juce::Colour (0xff505257));
                                    }
                                    strokeCross (g, cross, 1.3f);
                                });
}

juce::Image ButtonArt::closeButton() const
{
    return Surfaces::makeStrip (skinCloseButton,
                                [] (juce::Graphics& g, int frame)
                                {
                                    if (frame == over)
                                    {
                                        // The top byte is alpha: 0x24 is 36 of 255, about 14%
                                        // white, so what lies beneath shows through.
                                        g.setColour (juce::Colour (0x24ffffff));
                                        g.fillEllipse (0.0f, 0.0f, 11.0f, 11.0f);
                                    }
                                    g.setColour (iconColour (frame));
                                    strokeCross (g, {3.0f, 3.0f, 5.0f, 5.0f}, 1.3f);
                                });
}

juce::Image ButtonArt::commandButton (Command command) const
{
    const auto id = command == Command::moveLeft    ? skinMoveLeftButton
                    : command == Command::moveRight ? skinMoveRightButton
                                                    : skinAdvancedButton;
    return Surfaces::makeStrip (
        id,
        [command] (juce::Graphics& g, int frame)
        {
            const bool pressed = frame == 2;
            const auto bodyColour = juce::Colour (
                pressed ? tones::bodyPressed : (frame == over ? tones::bodyHover : tones::body));
            // The body is painted before the origin moves, so only the picture sinks.
            Surfaces::drawBody (
                g, {1.5f, 1.5f, 44.0f, 36.0f}, 4.0f, bodyColour,
                juce::Colour (frame == over ? tones::bodyEdgeHover : tones::bodyEdge));

            // A pressed button's picture sinks by a pixel.
            if (pressed)
                g.setOrigin ({0, 1});
            const auto colour = pressed ? colourTitleText() : iconColour (frame);
            if (command == Command::advanced)
                drawSliders (g, colour, bodyColour);
            else
                drawArrow (g, command == Command::moveLeft, colour);
        });
}

// The painter holds a reference to the caller's table, not a copy, so the table must stay alive
// and unchanged while the strip is painted. The layout of wave button 0 serves for every wave.
juce::Image ButtonArt::waveButton (const std::vector<float>& table) const
{
    return Surfaces::makeStrip (
        skinWaveButton (0),
        [&table] (juce::Graphics& g, int frame)
        {
            const bool isOn = frame == on || frame == onOver;
            const bool hovered = frame == over || frame == onOver;
            const auto accent = colourAccent();

            juce::Colour edge (hovered ? tones::bodyEdgeHover : tones::bodyEdge);
            if (isOn)
                edge = hovered ? accent.brighter (0.35f) : accent;
            Surfaces::drawBody (g, {1.5f, 1.5f, 44.0f, 36.0f}, 4.0f,
                                juce::Colour (hovered ? tones::bodyHover : tones::body), edge);

            const auto plot = juce::Rectangle<float> (6.0f, 8.0f, 35.0f, 23.0f);
            g.setColour (juce::Colour (0x0effffff));
            // The plot runs from y 8 to 31, so its middle is 19.5 and this line covers 19 to 20,
            // right where curvePath puts level 0.
            g.fillRect (plot.getX(), plot.getCentreY() - 0.5f, plot.getWidth(), 1.0f);

            const auto curve = curvePath (table, plot);
            // The curve ends at the right, so the outline goes down there first and back along the
            // bottom; the other order would cross itself. Working on a copy keeps the curve open,
            // so that its stroke has no base line.
            auto area = curve;
            area.lineTo (plot.getRight(), plot.getBottom() + 1.0f);
            area.lineTo (plot.getX(), plot.getBottom() + 1.0f);
            area.closeSubPath();

            juce::Colour line = hovered ? colourHighlight() : colourBodyText();
            if (isOn)
                line = hovered ? accent.brighter (0.5f) : accent.brighter (0.25f);
            g.setColour (isOn ? accent.withAlpha (0.22f) : juce::Colour (0x12ffffff));
            g.fillPath (area);
            g.setColour (line);
            g.strokePath (curve, lineStroke (isOn ? 1.7f : 1.4f));
        });
}

juce::Image ButtonArt::loopLengthButton (int length) const
{
    // length picks the caption and the place in the row, so it must lie between 0 and
    // loopLengthCount - 1.
    static const char* const captions[loopLengthCount] = {"1/8", "1/4", "1/2", "1 bar"};
    const auto frame = frameArea (skinLoopLengthButton (length));
    const float segment = frame.getWidth();
    const float rowWidth = segment * (float) loopLengthCount;

    // The whole row is drawn with this segment in the frame's state and cut to the segment, so
    // the four images line up into one control.
    return Surfaces::makeStrip (
        skinLoopLengthButton (length),
        [this, length, segment, rowWidth, frame] (juce::Graphics& g, int state)
        {
            const bool isOn = state == on || state == onOver;
            const bool hovered = state == over || state == onOver;
            // Moves the row left by length segments: with length 2 the third segment starts at x 0
            // of the image. The cast is exact as long as the segment is a whole number of pixels
            // wide.
            g.setOrigin ({-(int) segment * length, 0});

            const auto row = frame.withWidth (rowWidth);
            Surfaces::drawBody (g, row, 4.0f, juce::Colour (tones::body),
                                juce::Colour (tones::bodyEdge));
            // Each divider is the first pixel column of segment k, so it belongs to that segment's
            // image.
            for (int k = 1; k < loopLengthCount; ++k)
            {
                g.setColour (juce::Colour (0xff34373b));
                g.fillRect (segment * (float) k, 3.0f, 1.0f, 12.0f);
            }

            const auto own = frame.withX (segment * (float) length);
            if (isOn || hovered)
            {
                // The clip rounds the fill at the row's outer corners only and holds it one pixel
                // inside the row's border; it ends with this block, so the caption is not clipped.
                juce::Graphics::ScopedSaveState clip (g);
                juce::Path shape;
                shape.addRoundedRectangle (row.reduced (1.0f), 3.0f);
                g.reduceClipRegion (shape);
                const auto fill = isOn ? colourAccent().brighter (hovered ? 0.2f : 0.0f)
                                       : juce::Colour (tones::bodyHover).brighter (0.1f);
                g.setGradientFill (
                    juce::ColourGradient::vertical (fill.brighter (0.1f), 1.0f, fill, 17.0f));
                // An on segment covers its divider; a hovered one stays a pixel inside on both
                // sides and leaves the divider visible.
                g.fillRect (own.reduced (isOn ? 0.0f : 1.0f, 0.0f));
            }

            juce::Colour text = hovered ? colourHighlight() : colourBodyText();
            if (isOn)
                text = juce::Colour (tones::ink);
            Surfaces::drawText (g, captions[length], font.regular (9.5f),
                                own.withTrimmedBottom (1.0f), juce::Justification::centred, text);
        });
}

} // namespace qn::skingen
