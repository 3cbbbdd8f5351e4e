// The inline value field that lifts itself onto the desktop while it is edited and goes back
// into its parent when the focus leaves. The product constructs none: it is for typing a value
// into a control instead of dragging it.
#pragma once

#include "ui/ModalTextEditorBase.h"

namespace qn
{

// Message thread only.
class ModalTextEditor : public ModalTextEditorBase
{
public:
    ModalTextEditor (juce::Colour idleTextColour, juce::Colour editTextColour);
    ~ModalTextEditor() override;

    // Edits in place instead of on the desktop.
    bool stayInPlace = false;

    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;
    void textEditorReturnKeyPressed (juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed (juce::TextEditor& editor) override;

private:
    // Back into the remembered parent with the idle colour.
    void returnToParent();

    const juce::Colour idleTextColour;
    const juce::Colour editTextColour;
    juce::Component::SafePointer<juce::Component> savedParent;
    juce::Rectangle<int> savedBounds;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModalTextEditor)
};

} // namespace qn
