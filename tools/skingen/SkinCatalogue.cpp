/*
 * Draws the whole skin once, in the constructor, and keeps the images in a list that is then only
 * read. The program writes one file for each entry, and the contact sheet looks entries up by
 * name, so a name here is both a file name and a key. The frame count beside each image must match
 * the frames stacked in it, since readers divide the height by it.
 */
#include "SkinCatalogue.h"

#include "ButtonArt.h"
#include "KnobArt.h"
#include "LogoArt.h"
#include "PanelArt.h"
#include "Surfaces.h"

#include <stdexcept>

namespace qn::skingen
{

namespace
{

juce::Image onePixel (juce::Colour colour)
{
    juce::Image pixel (juce::Image::ARGB, 1, 1, true, juce::SoftwareImageType());
    pixel.setPixelAt (0, 0, colour);
    return pixel;
}

} // namespace

// The three art objects are needed only while the list is filled: the images hold their own
// pixels.
SkinCatalogue::SkinCatalogue (const SkinFont& font, const FactoryWaves& waves)
{
    const ButtonArt buttons (font);
    const LogoArt logos (font);
    const PanelArt panels (font, waves);

    images = {
        {"tick", 1, buttons.tick()},
        {"menuStrip", 4, buttons.menuStrip()},
        {"knobStrip", KnobArt::frameCount, KnobArt::drawStrip()},
        // Both draw nothing visible; their one pixel differs so that neither stands for the
        // other by mistake.
        {"placeholder", 1, onePixel (juce::Colours::transparentBlack)},
        {"smallPlaceholder", 1, onePixel (juce::Colour (0x01000000))},
        {"okButton", 2, buttons.dialogButton ("OK")},
        {"cancelButton", 2, buttons.dialogButton ("Cancel")},
        {"yesButton", 2, buttons.dialogButton ("Yes")},
        {"noButton", 2, buttons.dialogButton ("No")},
        {"removeButton", 2, buttons.removeButton()},
        {"background", 1, panels.background()},
        {"advancedPanel", 1, panels.advancedPanel()},
        {"closeButton", 2, buttons.closeButton()},
        {"moveLeftButton", 3, buttons.commandButton (ButtonArt::Command::moveLeft)},
        {"moveRightButton", 3, buttons.commandButton (ButtonArt::Command::moveRight)},
        {"advancedButton", 3, buttons.commandButton (ButtonArt::Command::advanced)},
    };
    // Frame counts are written by hand here and have to follow what the ButtonArt methods stack.
    for (int wave = 0; wave < waveCount; ++wave)
        images.push_back ({waveButtonName (wave), 4, buttons.waveButton (waves.table (wave))});
    for (int length = 0; length < ButtonArt::loopLengthCount; ++length)
        images.push_back ({loopLengthButtonName (length), 4, buttons.loopLengthButton (length)});
    images.push_back ({"makerLogo", 2, logos.makerLogo()});
    images.push_back ({"partnerLogo", 2, logos.partnerLogo()});
    images.push_back ({"splash", 1, panels.splash()});
}

// Compares names exactly, case included, and returns the first match. The reference points into
// the list and is good for as long as the catalogue lives.
const SkinImage& SkinCatalogue::find (const juce::String& name) const
{
    for (const auto& image : images)
        if (image.name == name)
            return image;
    throw std::out_of_range ("no skin image " + name.toStdString());
}

// Two digits, so that file names sort in wave order: 7 gives "waveButton07" and 10 gives
// "waveButton10".
juce::String SkinCatalogue::waveButtonName (int wave)
{
    return "waveButton" + juce::String (wave).paddedLeft ('0', 2);
}

// Not padded, unlike the wave names: 3 gives "loopLengthButton3".
juce::String SkinCatalogue::loopLengthButtonName (int length)
{
    return "loopLengthButton" + juce::String (length);
}

} // namespace qn::skingen
