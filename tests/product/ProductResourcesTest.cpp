// The editor's resources as the product fills them: the palette, every embedded image of the
// skin's inventory at its size and frame layout and bound to its own file, and the texts and
// web settings.
#include "product/ProductResources.h"
#include "product/HelpTexts.h"
#include "product/ProductConstants.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <cstring>

namespace
{

// Walks every image id, compares the embedded bytes with the file of that id in the source folder,
// then decodes them and checks the dimensions against the skin layout.
TEST (ProductResources, EverySkinImageDecodesAtItsSizeFromItsOwnFile)
{
    const auto resources = qn::makeEditorResources();
    const auto folder = juce::File (testpaths::sourceDir()).getChildFile ("resources");
    for (int id = 0; id < qn::skinImageCount; ++id)
    {
        const auto file = qn::skinFileName (qn::SkinImageId (id));
        const auto& expected = qn::skinLayout (qn::SkinImageId (id));
        // Names the file in each failure, as the loop would otherwise report only the line.
        SCOPED_TRACE (file.toStdString());
        const auto& image = resources.skin[qn::SkinImageId (id)];

        juce::MemoryBlock bytes;
        ASSERT_TRUE (folder.getChildFile (file + ".png").loadFileAsData (bytes));
        // Must hold before the comparison below, which reads this many bytes from the embedded
        // image.
        ASSERT_EQ (image.size, (int) bytes.getSize());
        // Comparing contents also catches two ids bound to each other's files when both images
        // have the same size.
        EXPECT_EQ (std::memcmp (image.data, bytes.getData(), bytes.getSize()), 0);

        const auto decoded = image.decode();
        ASSERT_TRUE (decoded.isValid());
        EXPECT_EQ (decoded.getWidth(), expected.width);
        // The frames are stacked vertically in one image: 3 frames of 20 pixels would need a
        // height of 60.
        EXPECT_EQ (decoded.getHeight(), expected.frameHeight * expected.frames);
    }
}

TEST (ProductResources, PaletteIsTheProductsOwn)
{
    const auto palette = qn::makeEditorResources().palette;
    // Pairs each palette field with its own constant, so two swapped colours fail unless they are
    // equal.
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
    // The title is the name and the version joined by a space, so a new version changes both
    // literals.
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
    // The web app's address is built on the maker's site address, so the two must change together.
    EXPECT_EQ (product.webAppAddress, product.makerSiteAddress + "/web_app.py");

    // The help texts are picked by position, so inserting an entry before these shifts them.
    EXPECT_EQ (product.selectionMoveHelp, qn::helpTexts()[97]);
    EXPECT_EQ (product.selectionResizeHelp, qn::helpTexts()[98]);
    EXPECT_EQ (product.waveEditorLogoHelp, qn::helpTexts()[99]);
    // Pins the wording, which the comparison by index alone does not.
    EXPECT_TRUE (product.waveEditorLogoHelp.startsWith ("Click the"));
}

} // namespace
