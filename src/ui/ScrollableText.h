// A text area that lays out its text once per new text or size and scrolls it by itself when it
// does not fit.
#pragma once

#include "ui/Control.h"
#include "ui/Font.h"
#include "ui/TextScroll.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace qn
{

class ControlHost;

// Registers itself with the editor, whose timer calls scrollStep, and leaves it again when it
// goes. Draws no background. Message thread only.
class ScrollableText : public Control, public juce::Component
{
public:
    ScrollableText (ControlHost& editor, const juce::String& text, FontKind fontKind);
    ~ScrollableText() override;

    // Call before the component gets its bounds.
    void setSingleLine() noexcept { scroll.singleLine = true; }
    bool isSingleLine() const noexcept { return scroll.singleLine; }

    // Lays the text out (a single line gets a blank for every "\n") and restarts the scroll.
    void setText (const juce::String& newText);
    const juce::String& getText() const noexcept { return text; }

    // One tick of automatic scrolling.
    void scrollStep();
    const TextScroll& getScroll() const noexcept { return scroll; }

    void paint (juce::Graphics& g) override;
    void resized() override;

private:
    ControlHost& editor;
    juce::String text;
    const FontKind fontKind;
    const juce::Colour colour;
    juce::TextLayout layout;
    TextScroll scroll;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ScrollableText)
};

} // namespace qn
