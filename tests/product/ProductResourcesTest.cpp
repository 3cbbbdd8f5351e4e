// The editor's resources as the product fills them: the palette, every embedded image at its
// documented size and frame layout and bound to its own file, and the texts and web settings.
#include "product/ProductResources.h"
#include "product/HelpTexts.h"
#include "product/ProductConstants.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace
{

struct Expected
{
    const qn::SkinImage* image;
    juce::String file;
    int width, frameHeight, frames;
};

std::vector<Expected> expectedImages (const qn::Skin& skin)
{
    std::vector<Expected> images = {
        {&skin.tick, "tick", 10, 10, 1},
        {&skin.menuStrip, "menuStrip", 84, 15, 4},
        {&skin.knobStrip, "knobStrip", 165, 165, 181},
        {&skin.placeholder, "placeholder", 1, 1, 1},
        {&skin.smallPlaceholder, "smallPlaceholder", 1, 1, 1},
        {&skin.okButton, "okButton", 73, 20, 2},
        {&skin.cancelButton, "cancelButton", 73, 20, 2},
        {&skin.yesButton, "yesButton", 73, 20, 2},
        {&skin.noButton, "noButton", 73, 20, 2},
        {&skin.removeButton, "removeButton", 11, 11, 2},
        {&skin.background, "background", 600, 308, 1},
        {&skin.advancedPanel, "advancedPanel", 600, 308, 1},
        {&skin.closeButton, "closeButton", 11, 11, 2},
        {&skin.moveLeftButton, "moveLeftButton", 47, 39, 3},
        {&skin.moveRightButton, "moveRightButton", 47, 39, 3},
        {&skin.advancedButton, "advancedButton", 47, 39, 3},
        {&skin.makerLogo, "makerLogo", 50, 33, 2},
        {&skin.partnerLogo, "partnerLogo", 105, 57, 2},
        {&skin.splash, "splash", 600, 308, 1},
    };
    for (size_t n = 0; n < skin.waveButtons.size(); ++n)
        images.push_back ({&skin.waveButtons[n],
                           "waveButton" + juce::String ((int) n).paddedLeft ('0', 2), 47, 39, 4});
    for (size_t n = 0; n < skin.loopLengthButtons.size(); ++n)
        images.push_back (
            {&skin.loopLengthButtons[n], "loopLengthButton" + juce::String ((int) n), 28, 18, 4});
    return images;
}

TEST (ProductResources, EverySkinImageDecodesAtItsSizeFromItsOwnFile)
{
    const auto resources = qn::makeEditorResources();
    const auto folder = juce::File (testpaths::sourceDir()).getChildFile ("resources");
    for (const auto& expected : expectedImages (resources.skin))
    {
        SCOPED_TRACE (expected.file.toStdString());
        const auto& image = *expected.image;
        EXPECT_EQ (image.frames, expected.frames);

        juce::MemoryBlock file;
        ASSERT_TRUE (folder.getChildFile (expected.file + ".png").loadFileAsData (file));
        ASSERT_EQ (image.size, (int) file.getSize());
        EXPECT_EQ (std::memcmp (image.data, file.getData(), file.getSize()), 0);

        const auto decoded = image.decode();
        ASSERT_TRUE (decoded.isValid());
        EXPECT_EQ (decoded.getWidth(), expected.width);
        EXPECT_EQ (decoded.getHeight(), expected.frameHeight * expected.frames);
    }
}

TEST (ProductResources, PaletteIsTheProductsOwn)
{
    const auto palette = qn::makeEditorResources().palette;
    const std::pair<juce::Colour, juce::Colour> entries[] = {
        {palette.highlight, qn::colourHighlight()},
        {palette.bodyTextDisabled, qn::colourBodyTextDisabled()},
        {palette.titleTextDisabled, qn::colourTitleTextDisabled()},
        {palette.bodyText, qn::colourBodyText()},
        {palette.bodyTextHover, qn::colourBodyTextHover()},
        {palette.titleText, qn::colourTitleText()},
        {palette.accent, qn::colourAccent()}};
    for (const auto& [colour, constant] : entries)
        EXPECT_EQ (colour, constant);
}

TEST (ProductResources, TextsAndWebSettings)
{
    const auto product = qn::makeEditorResources().product;
    EXPECT_EQ (product.name, "Tidewheel");
    EXPECT_EQ (product.version, "1.0.9");
    EXPECT_EQ (product.title, "Tidewheel 1.0.9");
    // Built on Linux, so an update query names Linux.
    EXPECT_EQ (product.system, "linux");

    EXPECT_FALSE (product.makerSiteName.isEmpty());
    EXPECT_FALSE (product.partnerSiteName.isEmpty());
    EXPECT_NE (product.makerSiteName, product.partnerSiteName);
    for (const auto& address :
         {product.makerSiteAddress, product.partnerSiteAddress, product.webAppAddress})
    {
        EXPECT_TRUE (address.startsWith ("https://example.com")) << address;
        EXPECT_FALSE (address.containsChar ('?')) << address;
    }
    EXPECT_EQ (product.webAppAddress, product.makerSiteAddress + "/web_app.py");

    EXPECT_EQ (product.selectionMoveHelp, qn::helpTexts()[97]);
    EXPECT_EQ (product.selectionResizeHelp, qn::helpTexts()[98]);
    EXPECT_EQ (product.waveEditorLogoHelp, qn::helpTexts()[99]);
    EXPECT_TRUE (product.waveEditorLogoHelp.startsWith ("Click the"));
}

} // namespace
