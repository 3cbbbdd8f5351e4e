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
    return {colourHighlight(), colourBodyTextDisabled(), colourTitleTextDisabled(),
            colourBodyText(),  colourBodyTextHover(),    colourTitleText(),
            colourAccent()};
}

// Each image by its file's name: "waveButton07.png" is embedded as "waveButton07_png".
Skin makeSkin()
{
    Skin skin;
    for (int id = 0; id < skinImageCount; ++id)
    {
        int size = 0;
        const auto name = skinFileName (SkinImageId (id)) + "_png";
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
    return {makePalette(), makeSkin(), makeProductInfo()};
}

} // namespace qn
