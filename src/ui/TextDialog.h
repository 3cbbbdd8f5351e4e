// Asks for a line of text in the editor's own dialog and hands the answer to a callback. The
// editor base builds one, but the product never asks: it is for a name or a value to type in.
#pragma once

#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/DialogFrame.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <memory>

namespace qn
{

class ControlHost;

// Modal loops do not exist here: ask shows the dialog over the editor in modal state and
// returns at once; the callback receives the text when the entry ends (Return or OK), or ""
// when it is cancelled (Escape, Cancel, a loss of focus). Message thread only.
class TextDialog : public Control, public juce::Component, public juce::TextEditor::Listener
{
public:
    using Callback = std::function<void (const juce::String& text)>;

    TextDialog (ControlHost& editor, int width, int height);
    ~TextDialog() override;

    // A second ask while one is open ends the first with "".
    void ask (const juce::String& title, const juce::String& message, const juce::String& hint,
              const juce::String& initialText, int maxLength, const juce::String& allowedCharacters,
              Callback onDone);
    bool isAsking() const noexcept { return asking; }

    const DialogFrame& getFrame() const noexcept { return frame; }
    juce::TextEditor& getTextField() const noexcept { return *textField; }
    Button& getOkButton() const noexcept { return *okButton; }
    Button& getCancelButton() const noexcept { return *cancelButton; }

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    void focusLost (FocusChangeType cause) override;

    void textEditorReturnKeyPressed (juce::TextEditor& editor) override;
    void textEditorEscapeKeyPressed (juce::TextEditor& editor) override;
    void textEditorFocusLost (juce::TextEditor& editor) override;

private:
    // Hides the dialog and hands the text on.
    void finish (const juce::String& result);
    void placeForMessageHeight (int height);

    DialogFrame frame;
    std::unique_ptr<juce::TextEditor> textField;
    std::unique_ptr<Button> okButton;
    std::unique_ptr<Button> cancelButton;
    juce::String hint;
    Callback callback;
    bool multiLine = false;
    bool accepted = false;
    bool asking = false;
    int lastMessageHeight = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TextDialog)
};

} // namespace qn
