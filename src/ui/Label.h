// The editor's text label: the editor's font, bottom-left, never squashed, no inner border.
#pragma once

#include "ui/Font.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace qn
{

class Label : public juce::Label
{
public:
    Label (FontKind kind, const juce::String& text);

    // Repaints only when the colour changes.
    void setTextColour (juce::Colour colour);

    void enablementChanged() override {}

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Label)
};

} // namespace qn
