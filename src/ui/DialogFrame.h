// The frame the editor's dialogs share: a veil over the editor, a 400 x 280 box in its middle
// with a title bar, the title label and the message.
#pragma once

#include "ui/EditorResources.h"
#include "ui/Label.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace qn
{

// Pure geometry of the box in an editor of a given size.
struct DialogGeometry
{
    static constexpr int boxWidth = 400;
    static constexpr int boxHeight = 280;

    int boxX = 0;
    int boxY = 0;

    static DialogGeometry forEditor (int editorWidth, int editorHeight) noexcept;

    // Where a button of the width stands at the box's bottom right, and the one left of it.
    juce::Point<int> rightButton (int buttonWidth) const noexcept;
    juce::Point<int> leftOf (juce::Point<int> rightButtonPosition, int buttonWidth) const noexcept;
};

// Owned by each dialog: builds the title label into the dialog and paints the frame.
class DialogFrame
{
public:
    DialogFrame (juce::Component& dialog, const EditorResources& resources, int editorWidth,
                 int editorHeight);

    const DialogGeometry& getGeometry() const noexcept { return geometry; }
    const LookColours& getColours() const noexcept { return colours; }
    Label& getTitleLabel() const noexcept { return *titleLabel; }

    void setTitle (const juce::String& title);
    void setMessage (const juce::String& text) { message = text; }
    const juce::String& getMessage() const noexcept { return message; }

    // Veil, box, title bar, outline and the message.
    void paint (juce::Graphics& g, juce::Rectangle<int> dialogArea) const;
    // The message's glyphs as the frame draws them.
    juce::GlyphArrangement layOutMessage() const;

private:
    const DialogGeometry geometry;
    const juce::Colour outline;
    const LookColours colours;
    std::unique_ptr<Label> titleLabel;
    juce::String message;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (DialogFrame)
};

} // namespace qn
