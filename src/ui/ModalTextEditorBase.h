// An inline text field for entering a value: remembers its text on focus, refuses an empty
// entry, and moves on with Return or back with Escape. The product constructs none: it is the
// base of ModalTextEditor, for typing a value into a control.
#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace qn
{

// Message thread only.
class ModalTextEditorBase : public juce::TextEditor, public juce::TextEditor::Listener
{
public:
    ModalTextEditorBase();
    ~ModalTextEditorBase() override;

    // An empty entry is kept instead of replaced by the remembered text.
    bool allowEmpty = false;
    // Return and Escape leave the focus where it is.
    bool keepFocus = false;

    const juce::String& getRememberedText() const noexcept { return rememberedText; }

    void focusGained (FocusChangeType cause) override;
    void focusLost (FocusChangeType cause) override;
    std::unique_ptr<juce::ComponentTraverser> createKeyboardFocusTraverser() override;

    void textEditorReturnKeyPressed (juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed (juce::TextEditor& editor) override;
    void textEditorFocusLost (juce::TextEditor& editor) override;

private:
    juce::String rememberedText;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ModalTextEditorBase)
};

} // namespace qn
