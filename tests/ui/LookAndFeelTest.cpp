// The editor's font sizes, the popup menu and combo box look, and the label defaults.
#include "UiTestSupport.h"

#include "ui/Font.h"
#include "ui/Label.h"
#include "ui/Menu.h"

namespace
{

TEST (FontTest, EachSizeKindHasItsHeight)
{
    using K = qn::FontKind;
    const std::vector<std::pair<K, float>> table{{K::value, 10.0f},  {K::label, 11.4f},
                                                 {K::text, 13.8f},   {K::tip, 13.8f},
                                                 {K::dialog, 14.8f}, {K::spare, 12.8f}};
    for (const auto& [kind, height] : table)
    {
        const qn::Font font (kind);
        EXPECT_FLOAT_EQ (font.getHeight(), height) << "kind " << (int) kind;
        EXPECT_EQ (font.get().getTypefaceName(), qn::Font::typefaceName());
    }
    EXPECT_TRUE (qn::Font (qn::FontKind::text, juce::Font::underlined).get().isUnderlined());
}

// A family that is not installed draws with a face of no glyphs and no descent, which clips
// descenders and hides a link's underline.
TEST (FontTest, TheTypefaceIsAnInstalledFamilyWithADescent)
{
    const auto name = qn::Font::typefaceName();
    EXPECT_TRUE (juce::Font::findAllTypefaceNames().contains (name)) << name;
    EXPECT_GT (qn::Font (qn::FontKind::dialog).get().getDescent(), 0.0f);
    EXPECT_GT (qn::Font (qn::FontKind::dialog, juce::Font::underlined).get().getDescent(), 0.0f);
}

class EditorLookAndFeelTest : public uitest::UiTest
{
protected:
    qn::EditorLookAndFeel& lookAndFeel = host.lookAndFeel;

    std::pair<int, int> idealSize (const juce::String& text, bool separator, int standard = 20)
    {
        int w = 0, h = 0;
        lookAndFeel.getIdealPopupMenuItemSize (text, separator, standard, w, h);
        return {w, h};
    }
};

TEST_F (EditorLookAndFeelTest, PopupItemsAreEighteenHighAndSeparatorsThree)
{
    EXPECT_EQ (idealSize ("Retriggered", false).second, 18);
    EXPECT_EQ (idealSize ("Retriggered", false, -1).second, 18);
    EXPECT_EQ (idealSize ({}, true).second, 3);
}

TEST_F (EditorLookAndFeelTest, PopupItemWidthIsTheTextPlusItsMarginAndNotchAddsThirtyTwo)
{
    const auto font = lookAndFeel.getPopupMenuFont();
    EXPECT_FLOAT_EQ (font.getHeight(), 13.8f);
    const int text = juce::roundToInt (font.getStringWidthFloat ("Low Notch"));

    EXPECT_EQ (idealSize ("Low Notch", false).first, text + 32 + 32);
    EXPECT_EQ (idealSize ("Low Notch", false, -1).first, text + 11 + 32);
    const int lower = juce::roundToInt (font.getStringWidthFloat ("Low notch"));
    EXPECT_EQ (idealSize ("Low notch", false).first, lower + 32);
}

TEST_F (EditorLookAndFeelTest, PopupMenusHaveNoShadowAndATransparentWindow)
{
    juce::Component component;
    EXPECT_EQ (lookAndFeel.createDropShadowerForComponent (component), nullptr);
    EXPECT_EQ (lookAndFeel.getMenuWindowFlags() & juce::ComponentPeer::windowHasDropShadow, 0);

    const auto& palette = host.resources.palette;
    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::backgroundColourId).getARGB(), 0u);
    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::headerTextColourId), palette.accent);
    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::textColourId), palette.bodyText);
    EXPECT_EQ (lookAndFeel.findColour (juce::PopupMenu::highlightedBackgroundColourId).getARGB(),
               0xccdcdcdcu);
}

TEST_F (EditorLookAndFeelTest, TheBackgroundIsRoundedWithCornersLeftClear)
{
    juce::Image image (juce::Image::ARGB, 100, 60, true);
    {
        juce::Graphics g (image);
        lookAndFeel.drawPopupMenuBackground (g, 100, 60);
    }
    EXPECT_EQ (image.getPixelAt (0, 0).getAlpha(), 0);
    // Inside the thick dark rim, the fill shows.
    EXPECT_TRUE (uitest::isNear (image.getPixelAt (50, 30), juce::Colour (0xe6111111u)));
}

TEST_F (EditorLookAndFeelTest, ASeparatorIsOneLineBelowTheTopAndNothingInANarrowItem)
{
    const auto draw = [this] (int width)
    {
        juce::Image image (juce::Image::ARGB, juce::jmax (width, 1), 3, true);
        juce::Graphics g (image);
        lookAndFeel.drawPopupMenuItem (g, {0, 0, width, 3}, true, true, false, false, false, {}, {},
                                       nullptr, nullptr);
        return image;
    };
    const auto wide = draw (40);
    EXPECT_TRUE (uitest::isNear (wide.getPixelAt (10, 1), juce::Colour (0xe6737373u)));
    EXPECT_EQ (wide.getPixelAt (10, 0).getAlpha(), 0);
    EXPECT_EQ (wide.getPixelAt (10, 2).getAlpha(), 0);

    const auto narrow = draw (2);
    for (int x = 0; x < 2; ++x)
        EXPECT_EQ (narrow.getPixelAt (x, 1).getAlpha(), 0);
}

TEST_F (EditorLookAndFeelTest, ATickedItemShowsTheTickImage)
{
    juce::Image image (juce::Image::ARGB, 120, 18, true);
    {
        juce::Graphics g (image);
        lookAndFeel.drawPopupMenuItem (g, {0, 0, 120, 18}, false, true, false, true, false,
                                       "Synced", {}, nullptr, nullptr);
    }
    // The test tick is one opaque marker colour; somewhere in the icon column it shows.
    bool found = false;
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < 20; ++x)
            found = found || image.getPixelAt (x, y) == uitest::frameMarker (0);
    EXPECT_TRUE (found);
}

TEST_F (EditorLookAndFeelTest, TheComboBoxTextIsPlacedInsideTheFrameInTheMenuFont)
{
    qn::Menu menu (host, 3);
    juce::Label label;
    lookAndFeel.positionComboBoxText (menu, label);
    EXPECT_EQ (label.getBounds(), juce::Rectangle<int> (1, 1, 80, 13));
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 11.4f);
    EXPECT_FLOAT_EQ (label.getMinimumHorizontalScale(), 1.0f);
}

TEST (LabelTest, IsSetInTheEditorFontBottomLeftWithoutBorderAndTakesItsColour)
{
    qn::Label label (qn::FontKind::label, {});
    EXPECT_FLOAT_EQ (label.getFont().getHeight(), 11.4f);
    EXPECT_EQ (label.getFont().getTypefaceName(), qn::Font::typefaceName());
    EXPECT_EQ (label.getJustificationType(), juce::Justification::bottomLeft);
    EXPECT_FLOAT_EQ (label.getMinimumHorizontalScale(), 1.0f);
    EXPECT_EQ (label.getBorderSize(), juce::BorderSize<int> (0));
    EXPECT_TRUE (label.getText().isEmpty());

    label.setTextColour (juce::Colour (0xff123456u));
    EXPECT_EQ (label.findColour (juce::Label::textColourId).getARGB(), 0xff123456u);
}

} // namespace
