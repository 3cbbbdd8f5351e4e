/*
 * Builds the full list of skin images in memory, in the order of the inventory's ids. The
 * constructor does all the work: for each id it picks the drawing, checks the size against the
 * inventory and stores the image with its file name and frame count. A missing drawing or a wrong
 * size throws, and as Main.cpp writes no file before the constructor has returned, such a failure
 * leaves the resources folder untouched.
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

SkinCatalogue::SkinCatalogue (const SkinFont& font, const FactoryWaves& waves)
{
    // The art objects are needed during the constructor alone; the finished images outlive them.
    const ButtonArt buttons (font);
    const LogoArt logos (font);
    const PanelArt panels (font, waves);

    const auto draw = [&] (SkinImageId id) -> juce::Image
    {
        // Wave and loop-length buttons are runs of consecutive ids, so they are tested by range
        // and the distance from the first id is the index: the first wave button's id plus 3 draws
        // table 3.
        if (id >= skinFirstWaveButton && id < skinFirstWaveButton + waveCount)
            return buttons.waveButton (waves.table (id - skinFirstWaveButton));
        if (id >= skinFirstLoopLengthButton && id < skinFirstLoopLengthButton + loopLengthCount)
            return buttons.loopLengthButton (id - skinFirstLoopLengthButton);
        switch (id)
        {
            case skinTick:
                return buttons.tick();
            case skinMenuStrip:
                return buttons.menuStrip();
            case skinKnobStrip:
                return KnobArt::drawStrip();
            // Both draw nothing visible; their one pixel differs so that neither stands for the
            // other by mistake.
            case skinPlaceholder:
                return onePixel (juce::Colours::transparentBlack);
            case skinSmallPlaceholder:
                return onePixel (juce::Colour (0x01000000));
            case skinOkButton:
                return buttons.dialogButton ("OK");
            case skinCancelButton:
                return buttons.dialogButton ("Cancel");
            case skinYesButton:
                return buttons.dialogButton ("Yes");
            case skinNoButton:
                return buttons.dialogButton ("No");
            case skinRemoveButton:
                return buttons.removeButton();
            case skinBackground:
                return panels.background();
            case skinAdvancedPanel:
                return panels.advancedPanel();
            case skinCloseButton:
                return buttons.closeButton();
            case skinMoveLeftButton:
                return buttons.commandButton (ButtonArt::Command::moveLeft);
            case skinMoveRightButton:
                return buttons.commandButton (ButtonArt::Command::moveRight);
            case skinAdvancedButton:
                return buttons.commandButton (ButtonArt::Command::advanced);
            case skinMakerLogo:
                return logos.makerLogo();
            case skinPartnerLogo:
                return logos.partnerLogo();
            case skinSplash:
                return panels.splash();
            default:
                // An id added to the inventory without a case or range above ends up here.
                throw std::logic_error ("no drawing for skin image " +
                                        skinFileName (id).toStdString());
        }
    };

    for (int index = 0; index < skinImageCount; ++index)
    {
        const auto id = SkinImageId (index);
        const auto& layout = skinLayout (id);
        auto image = draw (id);
        // height() is that of the whole strip, not of one frame, so a strip with too few or too
        // many frames fails as well.
        if (image.getWidth() != layout.width || image.getHeight() != layout.height())
            throw std::logic_error (skinFileName (id).toStdString() +
                                    " is not drawn at the size of the inventory");
        images.push_back ({id, skinFileName (id), layout.frames, std::move (image)});
    }
}

} // namespace qn::skingen
