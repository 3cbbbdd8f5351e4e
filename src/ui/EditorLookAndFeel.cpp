/*
 * Draws and measures popup menus and combo boxes with the colours and tick image taken from the
 * editor's resources at construction. JUCE asks for the size of a menu's items before it paints
 * them, so the measuring and the drawing have to agree, above all on the font and on the height of
 * a separator row. A combo box takes one of two paths: a Menu shows a frame of its own strip, and
 * another box falls back to the LookAndFeel_V1 drawing.
 */
#include "ui/EditorLookAndFeel.h"

#include "ui/Font.h"
#include "ui/Menu.h"

namespace qn
{

namespace
{
constexpr float popupCorner = 5.0f;
} // namespace

EditorLookAndFeel::EditorLookAndFeel (const EditorResources& resources)
    : palette (resources.palette)
    , colours (resources.colours)
    , tickImage (resources.skin[skinTick].decode())
{
    // A background colour that is not opaque lets JUCE make the menu's window see-through, so the
    // corners outside the rounded body do not show as filled squares.
    setColour (juce::PopupMenu::backgroundColourId, juce::Colours::transparentBlack);
    setColour (juce::PopupMenu::headerTextColourId, palette.accent);
    setColour (juce::PopupMenu::textColourId, palette.bodyText);
    setColour (juce::PopupMenu::highlightedBackgroundColourId, palette.highlight.withAlpha (0.8f));
    tickDrawable.setImage (tickImage);
}

EditorLookAndFeel::~EditorLookAndFeel() = default;

// A null shadower leaves the component without a shadow.
std::unique_ptr<juce::DropShadower>
EditorLookAndFeel::createDropShadowerForComponent (juce::Component&)
{
    return nullptr;
}

void EditorLookAndFeel::drawPopupMenuBackground (juce::Graphics& g, int width, int height)
{
    const auto w = (float) width;
    const auto h = (float) height;
    // The order matters: the 4 pixel edge is centred 1.5 pixels in and so reaches 3.5 pixels
    // inside, and the thin light outline comes last because the edge would otherwise cover it.
    g.setColour (colours.popupBackground);
    g.fillRoundedRectangle (0.5f, 0.5f, w - 1.0f, h - 1.0f, popupCorner);
    g.setColour (colours.popupEdge);
    g.drawRoundedRectangle (1.5f, 1.5f, w - 3.0f, h - 3.0f, popupCorner, 4.0f);
    g.setColour (palette.titleText.withAlpha (0.9f));
    g.drawRoundedRectangle (0.5f, 0.5f, w - 1.0f, h - 1.0f, popupCorner, 0.5f);
}

// A tick goes to the base class as the icon, with its ticked flag held at false, so the base class
// does not draw its own tick shape.
void EditorLookAndFeel::drawPopupMenuItem (juce::Graphics& g, const juce::Rectangle<int>& area,
                                           bool isSeparator, bool isActive, bool isHighlighted,
                                           bool isTicked, bool hasSubMenu, const juce::String& text,
                                           const juce::String& shortcutKeyText,
                                           const juce::Drawable*, const juce::Colour* textColour)
{
    if (isSeparator)
    {
        const int w = area.getWidth();
        if (w - 1 > 1)
        {
            g.setColour (colours.popupSeparator);
            g.fillRect (juce::Rectangle<float> (1.0f, 1.0f, (float) (w - 2), 1.0f) +
                        area.getPosition().toFloat());
        }
        return;
    }

    // The tick image stands in the icon column; an item's own icon is never drawn.
    LookAndFeel_V2::drawPopupMenuItem (g, area, false, isActive, isHighlighted, false, hasSubMenu,
                                       text, shortcutKeyText, isTicked ? &tickDrawable : nullptr,
                                       textColour);
}

juce::Font EditorLookAndFeel::getPopupMenuFont()
{
    return Font (FontKind::text);
}

void EditorLookAndFeel::getIdealPopupMenuItemSize (const juce::String& text, bool isSeparator,
                                                   int standardMenuItemHeight, int& idealWidth,
                                                   int& idealHeight)
{
    if (isSeparator)
    {
        LookAndFeel_V2::getIdealPopupMenuItemSize (text, true, standardMenuItemHeight, idealWidth,
                                                   idealHeight);
        // Only the width of the base class is kept; 3 pixels put the line that drawPopupMenuItem
        // draws at y = 1 in the middle of the row.
        idealHeight = 3;
        return;
    }

    const auto font = getPopupMenuFont();
    // A text 80.4 wide gives 80 + 32 = 112, or 80 + 11 = 91 when the standard height is -1.
    idealWidth = juce::roundToInt (font.getStringWidthFloat (text)) +
                 (standardMenuItemHeight == -1 ? 11 : 32);
    if (text.contains ("Notch"))
        idealWidth += 32;
    // For the 13.8 text font this is 17.94, rounded to 18; the standard height passed in has no
    // say here.
    idealHeight = juce::roundToInt (font.getHeight() * 1.3f);
}

int EditorLookAndFeel::getMenuWindowFlags()
{
    // No juce::ComponentPeer::windowHasDropShadow: popup menus have no shadow.
    return 0;
}

void EditorLookAndFeel::drawComboBox (juce::Graphics& g, int width, int height, bool isButtonDown,
                                      int buttonX, int buttonY, int buttonW, int buttonH,
                                      juce::ComboBox& box)
{
    auto* menu = dynamic_cast<Menu*> (&box);
    if (menu == nullptr)
    {
        LookAndFeel_V1::drawComboBox (g, width, height, isButtonDown, buttonX, buttonY, buttonW,
                                      buttonH, box);
        return;
    }

    // Only the frame; the text colour is set where the frame changes (Menu::updateFrame), since
    // setting it here would make the box rebuild its label during paint.
    const auto& strip = menu->getStrip();
    // Source and target have the same size, so the frame is copied unscaled, and the offset alone
    // picks which frame shows.
    if (strip.isValid())
        g.drawImage (strip, 0, 0, box.getWidth(), box.getHeight(), 0, menu->getFrameOffset(),
                     box.getWidth(), box.getHeight());
}

void EditorLookAndFeel::positionComboBoxText (juce::ComboBox& box, juce::Label& label)
{
    label.setBounds (1, 1, box.getWidth() - 4, box.getHeight() - 2);
    label.setFont (Font (FontKind::label));
    // At a minimum scale of 1 a text that is too long is cut short, not squeezed.
    label.setMinimumHorizontalScale (1.0f);
}

} // namespace qn
