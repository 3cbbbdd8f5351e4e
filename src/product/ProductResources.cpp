/*
 * Gathers what the shared editor needs to look and read like this product. Four helpers each build
 * one part by value: palette, other interface colours, skin images, and texts with web links.
 * makeEditorResources joins them into one set. A skin entry is a pointer to embedded bytes and
 * their size.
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

Palette makePalette()
{
    // All seven values are juce::Colour and are matched to Palette's fields by position, so a
    // swapped pair would still compile and show up as wrong colours.
    return {colourHighlight(), colourBodyTextDisabled(), colourTitleTextDisabled(),
            colourBodyText(),  colourBodyTextHover(),    colourTitleText(),
            colourAccent()};
}

LookColours makeLookColours()
{
    LookColours colours;
    // Written as alpha, red, green, blue: 0xb3 is 179 of 255, so this is black at about 70 percent
    // opacity.
    colours.dialogVeil = juce::Colour (0xb3000000);
    colours.dialogBox = juce::Colour (0xe66e6e6e);
    colours.dialogTitleBar = juce::Colour (0xe6000000);
    colours.dialogText = juce::Colour (0xff000000);
    colours.dialogHint = juce::Colour (0xff181818);
    colours.textFieldBackground = juce::Colour (0xfffafafa);
    colours.textFieldText = juce::Colour (0xff000000);
    colours.popupBackground = juce::Colour (0xe6111111);
    colours.popupEdge = juce::Colour (0xcc0a0a0a);
    colours.popupSeparator =
        juce::Colour ((juce::uint8) 115, (juce::uint8) 115, (juce::uint8) 115, 0.9f);
    colours.updateLink = juce::Colour (0xff878787);
    return colours;
}

// Each image by its file's name: "waveButton07.png" is embedded as "waveButton07_png".
Skin makeSkin()
{
    Skin skin;
    for (int id = 0; id < skinImageCount; ++id)
    {
        int size = 0;
        const auto name = skinFileName (SkinImageId (id)) + "_png";
        // Sets size through the reference; a name that is not embedded gives null and size 0.
        const char* data = SkinData::getNamedResource (name.toRawUTF8(), size);
        skin[SkinImageId (id)] = {data, size};
    }
    return skin;
}

ProductInfo makeProductInfo()
{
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
    return {makePalette(), makeLookColours(), makeSkin(), makeProductInfo()};
}

} // namespace qn
