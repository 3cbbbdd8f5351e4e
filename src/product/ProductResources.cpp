/*
 * Collects what the editor needs to look and read like this product into one EditorResources
 * value. makeEditorResources runs three builders: the palette takes its colours from the product
 * constants, the skin points at embedded images, and the product info copies names, help texts and
 * web settings. Images are only described here by data, size and frame count; nothing is decoded.
 */
#include "product/ProductResources.h"

#include "product/HelpTexts.h"
#include "product/ProductConstants.h"
#include "product/WebSettings.h"

#include <SkinData.h>

namespace qn
{

namespace
{

SkinImage image (const char* data, int size, int frames)
{
    // Keeps just the pointer, so data must outlive the skin, as embedded resources do.
    return {data, size, frames};
}

// The images that come in numbered series are found by name: "waveButton07_png" and so on.
SkinImage namedImage (const juce::String& name, int frames)
{
    // The lookup happens at run time: an unknown name gives null data and size 0, whereas a
    // misspelt image in makeSkin fails to compile.
    int size = 0;
    const char* data = SkinData::getNamedResource ((name + "_png").toRawUTF8(), size);
    return {data, size, frames};
}

Palette makePalette()
{
    // The values are matched to the members by position, and as all seven are colours, a swapped
    // pair would still compile.
    return {colourHighlight(), colourBodyTextDisabled(), colourTitleTextDisabled(),
            colourBodyText(),  colourBodyTextHover(),    colourTitleText(),
            colourAccent()};
}

Skin makeSkin()
{
    using namespace SkinData;
    Skin skin;
    skin.tick = image (tick_png, tick_pngSize, 1);
    skin.menuStrip = image (menuStrip_png, menuStrip_pngSize, 4);
    skin.knobStrip = image (knobStrip_png, knobStrip_pngSize, 181);
    skin.placeholder = image (placeholder_png, placeholder_pngSize, 1);
    skin.smallPlaceholder = image (smallPlaceholder_png, smallPlaceholder_pngSize, 1);
    skin.okButton = image (okButton_png, okButton_pngSize, 2);
    skin.cancelButton = image (cancelButton_png, cancelButton_pngSize, 2);
    skin.yesButton = image (yesButton_png, yesButton_pngSize, 2);
    skin.noButton = image (noButton_png, noButton_pngSize, 2);
    skin.removeButton = image (removeButton_png, removeButton_pngSize, 2);
    skin.background = image (background_png, background_pngSize, 1);
    skin.advancedPanel = image (advancedPanel_png, advancedPanel_pngSize, 1);
    skin.closeButton = image (closeButton_png, closeButton_pngSize, 2);
    skin.moveLeftButton = image (moveLeftButton_png, moveLeftButton_pngSize, 3);
    skin.moveRightButton = image (moveRightButton_png, moveRightButton_pngSize, 3);
    skin.advancedButton = image (advancedButton_png, advancedButton_pngSize, 3);
    // The array's size sets how many images are looked up, so a larger array needs more embedded
    // files. Numbers are padded to two digits: 3 becomes "03" and 12 stays "12".
    for (size_t n = 0; n < skin.waveButtons.size(); ++n)
        skin.waveButtons[n] =
            namedImage ("waveButton" + juce::String ((int) n).paddedLeft ('0', 2), 4);
    // These names are not padded: n = 3 looks up "loopLengthButton3_png".
    for (size_t n = 0; n < skin.loopLengthButtons.size(); ++n)
        skin.loopLengthButtons[n] = namedImage ("loopLengthButton" + juce::String ((int) n), 4);
    skin.makerLogo = image (makerLogo_png, makerLogo_pngSize, 2);
    skin.partnerLogo = image (partnerLogo_png, partnerLogo_pngSize, 2);
    skin.splash = image (splash_png, splash_pngSize, 1);
    return skin;
}

ProductInfo makeProductInfo()
{
    // Filled by member name, so the order of these lines is free, unlike in the palette.
    ProductInfo info;
    info.name = productName();
    info.version = productVersion();
    info.title = productTitle();
    info.system = webSettings::system;
    info.makerSiteName = webSettings::makerSiteName;
    info.makerSiteAddress = webSettings::makerSiteAddress;
    info.partnerSiteName = webSettings::partnerSiteName;
    info.partnerSiteAddress = webSettings::partnerSiteAddress;
    info.webAppAddress = webSettings::webAppAddress();
    info.selectionMoveHelp = helpSelectionMove();
    info.selectionResizeHelp = helpSelectionResize();
    info.waveEditorLogoHelp = helpWaveEditorLogo();
    return info;
}

} // namespace

EditorResources makeEditorResources()
{
    // Positional as well: palette, skin and info must follow the order of the members in
    // EditorResources.
    return {makePalette(), makeSkin(), makeProductInfo()};
}

} // namespace qn
