// The skin's surface tones and the shapes every image is built from: frame strips, the face,
// wells cut into it, raised control bodies and captions.
#pragma once

#include "ui/SkinInventory.h"

#include <juce_graphics/juce_graphics.h>

#include <functional>

namespace qn::skingen
{

// Tones of the surfaces; the text and accent colours are the product's palette.
namespace tones
{
constexpr juce::uint32 faceTop = 0xff202124;
constexpr juce::uint32 faceBottom = 0xff161719;
constexpr juce::uint32 well = 0xff101113;
constexpr juce::uint32 screen = 0xff0b0c0e;
constexpr juce::uint32 screenEdge = 0xff2f3236;
constexpr juce::uint32 body = 0xff25272a;
constexpr juce::uint32 bodyHover = 0xff2e3034;
constexpr juce::uint32 bodyPressed = 0xff1a1b1d;
constexpr juce::uint32 bodyEdge = 0xff393c41;
constexpr juce::uint32 bodyEdgeHover = 0xff50545a;
constexpr juce::uint32 panel = 0xff17181a;
constexpr juce::uint32 muted = 0xff74777c;
constexpr juce::uint32 ink = 0xff141517;
} // namespace tones

class Surfaces
{
public:
    // An image of `frames` frames of width x frameHeight stacked from the top; drawFrame paints
    // one frame into (0, 0, width, frameHeight), clipped to it.
    static juce::Image makeStrip (int width, int frameHeight, int frames,
                                  const std::function<void (juce::Graphics&, int)>& drawFrame);
    // The same at the frame size and frame count the skin's inventory gives the image.
    static juce::Image makeStrip (SkinImageId image,
                                  const std::function<void (juce::Graphics&, int)>& drawFrame);

    // The main face's vertical gradient over the area.
    static void fillFace (juce::Graphics& g, juce::Rectangle<float> area);

    // A recess: a darker fill, its edge dark at the top and catching light at the bottom.
    static void drawWell (juce::Graphics& g, juce::Rectangle<float> area, float corner,
                          juce::Colour fill = juce::Colour (tones::well));

    // A raised body: a fill a little lighter at the top, a one-pixel edge and a faint top light.
    static void drawBody (juce::Graphics& g, juce::Rectangle<float> area, float corner,
                          juce::Colour fill, juce::Colour edge);

    static void drawText (juce::Graphics& g, const juce::String& text, const juce::Font& font,
                          juce::Rectangle<float> area, juce::Justification justification,
                          juce::Colour colour);

    // A caption of a section: spaced capitals.
    static juce::Font captionFont (const juce::Font& font)
    {
        return font.withExtraKerningFactor (0.09f);
    }
};

} // namespace qn::skingen
