/*
 * Paints the three window-sized images from back to front: the face or veil, then bodies and wells
 * with their lines and text. Wells and captions that belong to a control take their place from
 * EditorLayout.h and follow the editor's rows, while the groove, the panel and the card stand at
 * fixed coordinates and do not move with the window's size. The knob's scale shares its angles and
 * arc radius with KnobArt, which keeps the ticks in line with the strip.
 */
#include "PanelArt.h"

#include "EditorLayout.h"
#include "KnobArt.h"
#include "Surfaces.h"
#include "product/ProductConstants.h"

namespace qn::skingen
{

namespace
{

// The software image type keeps the pixels in plain memory whatever the platform. The image starts
// cleared, which matters for the ARGB case: the veils are blended onto full transparency.
juce::Image windowImage (bool opaque)
{
    return juce::Image (opaque ? juce::Image::RGB : juce::Image::ARGB, layout::windowWidth,
                        layout::windowHeight, true, juce::SoftwareImageType());
}

juce::Rectangle<float> windowArea()
{
    return {0.0f, 0.0f, (float) layout::windowWidth, (float) layout::windowHeight};
}

// Ticks lie every 27 degrees from -135 to +135; those at k = 0, 5 and 10 are major. They start at
// radius 77, clear of the value arc, whose 3 pixel line reaches 73.5, and end at 82 or 80.
void drawKnobScale (juce::Graphics& g)
{
    const auto frame = layout::knobFrame.area();
    const auto centre = frame.getCentre();
    for (int k = 0; k <= 10; ++k)
    {
        const bool major = k % 5 == 0;
        const float angle = KnobArt::angleFor ((float) k / 10.0f);
        const float inner = KnobArt::arcRadius + 5.0f;
        const float outer = inner + (major ? 5.0f : 3.0f);
        const juce::Point<float> direction (std::sin (angle), -std::cos (angle));
        juce::Path tick;
        tick.startNewSubPath (centre + direction * inner);
        tick.lineTo (centre + direction * outer);
        g.setColour (juce::Colour (major ? 0xff60646a : 0xff3e4146));
        g.strokePath (tick, juce::PathStrokeType (major ? 1.5f : 1.2f));
    }

    // Lies between the knob's body of radius 56 and the arc's inner edge at 70.5, so a ring of the
    // well shows round the body. Half the square's side doubles as the corner radius, which makes
    // it round.
    const float wellRadius = 64.0f;
    Surfaces::drawWell (
        g, juce::Rectangle<float> (2.0f * wellRadius, 2.0f * wellRadius).withCentre (centre),
        wellRadius);
}

// The screen the wave view draws its curve and traces on, with a faint grid of the level range
// and of the cycle's quarters and sixteenths.
void drawWaveScreen (juce::Graphics& g)
{
    const auto view = layout::waveView;
    Surfaces::drawWell (g, view.area().expanded (1.0f), 3.0f, juce::Colour (tones::screen));

    const int top = view.y + layout::waveViewValueMargin;
    // The last row of the level range, itself included: hence the + 1 in the height of the
    // vertical lines.
    const int bottom = view.y + view.height - layout::waveViewValueMargin;
    for (int k = 1; k < 16; ++k)
    {
        // Multiplies before dividing so that rounding does not add up: a width of 100 puts k = 15
        // at 93, not at 15 * 6 = 90.
        const int x = view.x + view.width * k / 16;
        g.setColour (juce::Colour (k % 4 == 0 ? 0x0dffffff : 0x06ffffff));
        g.fillRect (x, top, 1, bottom - top + 1);
    }
    g.setColour (juce::Colour (0x0dffffff));
    g.fillRect (view.x, top, view.width, 1);
    g.fillRect (view.x, bottom, view.width, 1);
    g.setColour (juce::Colour (0x16ffffff));
    g.fillRect (view.x, view.y + view.height / 2, view.width, 1);
}

} // namespace

PanelArt::PanelArt (const SkinFont& f, const FactoryWaves& w)
    : font (f)
    , waves (w)
{
}

juce::Image PanelArt::background() const
{
    auto image = windowImage (true);
    juce::Graphics g (image);
    Surfaces::fillFace (g, windowArea());

    drawKnobScale (g);
    // "Mix" stands left of the knob's value, on its baseline. The value label is bottom-aligned
    // in a 14.8 high font, so its baseline is the descent of that font above the label's bottom
    // edge. Without Verdana the editor draws JUCE's default sans-serif, DejaVu Sans where
    // scripts/install-deps.sh installed the fonts: the face of SkinFont.
    const auto value = layout::knobValueLabel;
    const auto captionFont = font.regular (14.8f);
    const float baseline = (float) (value.y + value.height) - captionFont.getDescent();
    g.setColour (colourTitleText());
    g.setFont (captionFont);
    // Right justification makes x the end of the text, which stops 5 pixels before the value
    // label.
    g.drawSingleLineText ("Mix", value.x - 5, juce::roundToInt (baseline),
                          juce::Justification::right);

    // A groove between the knob's column and the wave's side.
    g.setColour (juce::Colour (0xff0d0e10));
    g.fillRect (209, 14, 1, 280);
    g.setColour (juce::Colour (0x0affffff));
    g.fillRect (210, 14, 1, 280);

    drawWaveScreen (g);
    Surfaces::drawText (g, productName().toUpperCase(), Surfaces::captionFont (font.bold (9.0f)),
                        {400.0f, 4.0f, 194.0f, 11.0f}, juce::Justification::centredRight,
                        juce::Colour (tones::muted));

    // The tip view draws its text from its left edge: the well reaches a little further left,
    // short of the maker's logo, so the text does not touch the well's rim.
    const auto tip = layout::tipView.area();
    // withLeft() keeps the right edge: the well stretches to 4 pixels on the left and stays 1
    // pixel outside the view elsewhere.
    Surfaces::drawWell (g, tip.expanded (1.0f).withLeft (tip.getX() - 4.0f), 3.0f);

    const auto firstWave = layout::waveButton (0);
    Surfaces::drawText (g, "WAVE", Surfaces::captionFont (font.regular (8.5f)),
                        {(float) firstWave.x + 3.0f, (float) firstWave.y - 13.0f, 50.0f, 11.0f},
                        juce::Justification::bottomLeft, juce::Colour (tones::muted));
    return image;
}

juce::Image PanelArt::advancedPanel() const
{
    auto image = windowImage (false);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xa6000000));

    const auto panel = juce::Rectangle<float> (55.0f, 20.0f, 490.0f, 270.0f);
    g.setColour (juce::Colour (0x59000000));
    // Drawn before the panel, which covers its middle; the rim left outside is 2 pixels wide at
    // the sides and 5 at the bottom.
    g.fillRoundedRectangle (panel.translated (0.0f, 3.0f).expanded (2.0f), 10.0f);
    Surfaces::drawBody (g, panel, 8.0f, juce::Colour (tones::panel),
                        juce::Colour (tones::bodyEdge));

    struct Caption
    {
        const char* text;
        layout::Spot under;
        float width;
    };
    const Caption captions[] = {{"Sync mode", layout::syncMenu, 96.0f},
                                {"MIDI input / channel", layout::midiInMenu, 104.0f},
                                {"Octave / note", layout::octaveMenu, 104.0f}};
    // The text box ends 3 pixels above its control (15 up, 12 high) and the text sits on its lower
    // edge.
    for (const auto& caption : captions)
        Surfaces::drawText (
            g, caption.text, font.regular (10.0f),
            {(float) caption.under.x + 1.0f, (float) caption.under.y - 15.0f, caption.width, 12.0f},
            juce::Justification::bottomLeft, colourBodyText());

    Surfaces::drawWell (g, layout::advancedTipView.area().expanded (3.0f), 4.0f);

    g.setColour (juce::Colour (0x12ffffff));
    g.fillRect (70, 250, 460, 1);
    Surfaces::drawText (
        g, productName().toUpperCase(), Surfaces::captionFont (font.bold (9.0f)),
        {330.0f, (float) layout::updateLink.y, 199.0f, (float) layout::updateLink.height},
        juce::Justification::centredRight, juce::Colour (tones::muted));
    return image;
}

juce::Image PanelArt::splash() const
{
    auto image = windowImage (false);
    juce::Graphics g (image);
    g.fillAll (juce::Colour (0xcc000000));

    const auto card = juce::Rectangle<float> (160.0f, 74.0f, 280.0f, 160.0f);
    Surfaces::drawBody (g, card, 10.0f, juce::Colour (tones::panel),
                        juce::Colour (tones::bodyEdge));

    // Two cycles of the first factory wave as an emblem.
    const auto& table = waves.table (0);
    const auto plot = juce::Rectangle<float> (190.0f, 92.0f, 220.0f, 52.0f);
    const int cycle = 220;
    juce::Path curve;
    for (int k = 0; k <= 2 * cycle; ++k)
    {
        // The second cycle starts again at 0, but the very last point takes 220 instead of
        // wrapping, so the curve ends on the table's last level and does not jump back to the
        // first.
        const int position = k == 2 * cycle ? cycle : k % cycle;
        // Spreads 220 steps over the table's indices: with 8192 levels, position 110 reads index
        // 4095 and 220 reads 8191, the last. The table must not be empty.
        const float level = table[(size_t) (position * (int) (table.size() - 1) / cycle)];
        // 440 steps over 220 pixels give a point every half pixel. Level 1 lies on the plot's top
        // edge at y 92, 0 at 118 and -1 on the bottom edge at 144.
        const juce::Point<float> p (plot.getX() + plot.getWidth() * (float) k / (float) (2 * cycle),
                                    plot.getY() + plot.getHeight() * 0.5f * (1.0f - level));
        if (k == 0)
            curve.startNewSubPath (p);
        else
            curve.lineTo (p);
    }
    g.setColour (colourHighlight());
    g.strokePath (curve, juce::PathStrokeType (2.0f, juce::PathStrokeType::curved,
                                               juce::PathStrokeType::rounded));

    Surfaces::drawText (g, productName(), font.bold (26.0f), {160.0f, 156.0f, 280.0f, 32.0f},
                        juce::Justification::centred, colourTitleText());
    Surfaces::drawText (g, "Tempo-synced volume shaping", font.regular (11.0f),
                        {160.0f, 190.0f, 280.0f, 16.0f}, juce::Justification::centred,
                        colourBodyText());
    return image;
}

} // namespace qn::skingen
