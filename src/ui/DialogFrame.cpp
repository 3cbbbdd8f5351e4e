/*
 * Places, builds and paints the shared dialog frame. The geometry is worked out once from the
 * editor size given at construction, and the title label, the message and the painted box all take
 * their positions from it. The title is a child component, while the message is laid out afresh at
 * each paint.
 */
#include "ui/DialogFrame.h"

#include "ui/Font.h"

namespace qn
{

namespace
{
constexpr float corner = 8.0f;
} // namespace

DialogGeometry DialogGeometry::forEditor (int editorWidth, int editorHeight) noexcept
{
    // A 1000 x 600 editor puts the box at 300, 160; an editor smaller than the box gives negative
    // positions.
    return {(editorWidth - boxWidth) / 2, (editorHeight - boxHeight) / 2};
}

juce::Point<int> DialogGeometry::rightButton (int buttonWidth) const noexcept
{
    // With the box at 300, 160, a button 80 wide stands at 600, 406.
    return {boxX + boxWidth - 20 - buttonWidth, boxY + boxHeight - 34};
}

juce::Point<int> DialogGeometry::leftOf (juce::Point<int> right, int buttonWidth) const noexcept
{
    // The width is that of the left button: 80 beside a button at 600 gives 510.
    return {right.x - 10 - buttonWidth, right.y};
}

DialogFrame::DialogFrame (juce::Component& dialog, const EditorResources& resources,
                          int editorWidth, int editorHeight)
    : geometry (DialogGeometry::forEditor (editorWidth, editorHeight))
    , outline (resources.palette.titleText)
    , colours (resources.colours)
    , titleLabel (std::make_unique<Label> (FontKind::dialog, juce::String()))
{
    dialog.setBounds (0, 0, editorWidth, editorHeight);
    dialog.setOpaque (false);
    dialog.setWantsKeyboardFocus (false);

    titleLabel->setTextColour (resources.palette.bodyText);
    titleLabel->setBounds (geometry.boxX + 12, geometry.boxY + 10, 360, 20);
    dialog.addAndMakeVisible (*titleLabel);
}

void DialogFrame::setTitle (const juce::String& title)
{
    titleLabel->setText (title, juce::dontSendNotification);
}

juce::GlyphArrangement DialogFrame::layOutMessage() const
{
    juce::GlyphArrangement glyphs;
    // The y is the baseline of the first line, and lines wrap at 360, leaving 20 on either side of
    // the box.
    glyphs.addJustifiedText (Font (FontKind::dialog), message, (float) geometry.boxX + 20.0f,
                             (float) geometry.boxY + 62.0f, 360.0f, juce::Justification::left);
    return glyphs;
}

void DialogFrame::paint (juce::Graphics& g, juce::Rectangle<int> dialogArea) const
{
    const juce::Rectangle<float> box ((float) geometry.boxX, (float) geometry.boxY,
                                      (float) DialogGeometry::boxWidth,
                                      (float) DialogGeometry::boxHeight);
    // Painted from back to front, so the order matters; JUCE draws the title label afterwards, on
    // top of the bar.
    g.setColour (colours.dialogVeil);
    g.fillRoundedRectangle (dialogArea.toFloat(), corner);
    g.setColour (colours.dialogBox);
    g.fillRoundedRectangle (box, corner);
    g.setColour (colours.dialogTitleBar);
    g.fillRoundedRectangle (box.withHeight (39.0f), corner);
    g.setColour (outline);
    g.drawRoundedRectangle (box, corner, 1.0f);

    g.setColour (colours.dialogText);
    layOutMessage().draw (g);
}

} // namespace qn
