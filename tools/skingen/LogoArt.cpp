/*
 * Draws both logo buttons as strips whose frames differ in nothing but colour, which logoColour()
 * picks from the frame number. The marks use fixed coordinates within one frame, and the words
 * beside or below them come from the site names in the web settings, split at the first space. The
 * font is held by reference and must outlive the object.
 */
#include "LogoArt.h"

#include "Surfaces.h"
#include "product/ProductConstants.h"
#include "product/WebSettings.h"

namespace qn::skingen
{

namespace
{

// Muted until the mouse is over the logo.
juce::Colour logoColour (int frame)
{
    return frame == 0 ? juce::Colour (tones::muted) : colourTitleText();
}

juce::PathStrokeType thinStroke (float thickness)
{
    return juce::PathStrokeType (thickness, juce::PathStrokeType::curved,
                                 juce::PathStrokeType::rounded);
}

} // namespace

LogoArt::LogoArt (const SkinFont& f)
    : font (f)
{
}

juce::Image LogoArt::makerLogo() const
{
    return Surfaces::makeStrip (
        skinMakerLogo,
        [this] (juce::Graphics& g, int frame)
        {
            const auto colour = logoColour (frame);

            // A low sun over three lines of land.
            juce::Path mark;
            // The angles run from -90 to +90 degrees through twelve o'clock, which gives the upper
            // half of a circle; it stands on the first line at y 12.5.
            mark.addCentredArc (25.0f, 12.5f, 6.0f, 6.0f, 0.0f, -juce::MathConstants<float>::halfPi,
                                juce::MathConstants<float>::halfPi, true);
            mark.startNewSubPath (14.0f, 12.5f);
            mark.lineTo (36.0f, 12.5f);
            mark.startNewSubPath (18.0f, 15.5f);
            mark.lineTo (32.0f, 15.5f);
            mark.startNewSubPath (22.0f, 18.5f);
            mark.lineTo (28.0f, 18.5f);
            g.setColour (colour);
            g.strokePath (mark, thinStroke (1.4f));

            // Takes the first word alone; a name without a space comes through whole.
            const auto name =
                juce::String (webSettings::makerSiteName).upToFirstOccurrenceOf (" ", false, false);
            Surfaces::drawText (g, name.toUpperCase(), Surfaces::captionFont (font.bold (7.5f)),
                                {0.0f, 21.0f, 50.0f, 10.0f}, juce::Justification::centred, colour);
        });
}

juce::Image LogoArt::partnerLogo() const
{
    return Surfaces::makeStrip (
        skinPartnerLogo,
        [this] (juce::Graphics& g, int frame)
        {
            const auto colour = logoColour (frame);

            // Three stacked chevrons in a ring.
            g.setColour (colour);
            g.drawEllipse (5.5f, 13.5f, 30.0f, 30.0f, 1.4f);
            juce::Path tree;
            for (int k = 0; k < 3; ++k)
            {
                // Each chevron sits 5.5 lower than the last and is 2 wider on each side: tips at y
                // 22, 27.5 and 33, half widths 4.5, 6.5 and 8.5. The last one's feet reach y 37,
                // where the trunk starts.
                const float y = 22.0f + 5.5f * (float) k;
                const float half = 4.5f + 2.0f * (float) k;
                tree.startNewSubPath (20.5f - half, y + 4.0f);
                tree.lineTo (20.5f, y);
                tree.lineTo (20.5f + half, y + 4.0f);
            }
            tree.startNewSubPath (20.5f, 37.0f);
            tree.lineTo (20.5f, 39.5f);
            g.strokePath (tree, thinStroke (1.4f));

            const juce::String name (webSettings::partnerSiteName);
            const auto first = name.upToFirstOccurrenceOf (" ", false, false).toUpperCase();
            // Everything after the first space, further spaces included; empty if the name is one
            // word, as first then holds the whole name.
            const auto rest = name.fromFirstOccurrenceOf (" ", false, false).toUpperCase();
            Surfaces::drawText (g, first, font.bold (13.0f), {42.0f, 15.0f, 63.0f, 15.0f},
                                juce::Justification::bottomLeft, colour);
            Surfaces::drawText (g, rest, Surfaces::captionFont (font.regular (8.5f)),
                                {42.5f, 31.0f, 62.0f, 11.0f}, juce::Justification::topLeft,
                                colour.withMultipliedAlpha (0.85f));
        });
}

} // namespace qn::skingen
