// Shows every error message as a title and a message with one OK button.
#pragma once

#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/DialogFrame.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace qn
{

class ControlHost;

// Covers the editor while shown; OK, Return, Escape or a loss of focus hide it again, and it is
// reused for the next error. Message thread only.
class MessageBox : public Control, public juce::Component, public juce::Button::Listener
{
public:
    MessageBox (ControlHost& editor, int width, int height);
    ~MessageBox() override;

    const DialogFrame& getFrame() const noexcept { return frame; }
    Button& getOkButton() const noexcept { return *okButton; }

    // An error text: the title up to the first "\n", the message after it.
    void respond (const Event& event) override;

    void paint (juce::Graphics& g) override;
    // Consumes every key; Return and Escape hide the box.
    bool keyPressed (const juce::KeyPress& key) override;
    // Shown, it takes the keyboard from the host or the editor; hidden, it gives it back.
    void visibilityChanged() override;
    void focusLost (FocusChangeType cause) override;
    void buttonClicked (juce::Button* button) override;
    void buttonStateChanged (juce::Button*) override {}

private:
    ControlHost& host;
    DialogFrame frame;
    std::unique_ptr<Button> okButton;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MessageBox)
};

} // namespace qn
