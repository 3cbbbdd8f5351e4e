// Asks a question with OK and Cancel, or Yes and No, and posts the event of the answer.
#pragma once

#include "ui/Button.h"
#include "ui/Control.h"
#include "ui/DialogFrame.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

namespace qn
{

class ControlHost;

// The answer is decided on the press. A second question before an answer drops the first one's
// events unposted; Escape posts nothing. Message thread only.
class OkCancelDialog : public Control, public juce::Component
{
public:
    OkCancelDialog (ControlHost& editor, int width, int height);
    ~OkCancelDialog() override;

    // Takes both events (either may be null) and shows the dialog.
    void show (const juce::String& title, const juce::String& message,
               std::unique_ptr<Event> okEvent, std::unique_ptr<Event> cancelEvent, bool yesNo);

    const DialogFrame& getFrame() const noexcept { return frame; }
    Button& getOkButton() const noexcept { return *okButton; }
    Button& getCancelButton() const noexcept { return *cancelButton; }
    Button& getYesButton() const noexcept { return *yesButton; }
    Button& getNoButton() const noexcept { return *noButton; }

    void mouseDown (const juce::MouseEvent& event) override;
    void paint (juce::Graphics& g) override;
    bool keyPressed (const juce::KeyPress& key) override;
    // Shown, it takes the keyboard from the host or the editor; hidden, it gives it back.
    void visibilityChanged() override;

private:
    ControlHost& host;
    void answer (std::unique_ptr<Event>& chosen);
    std::unique_ptr<Button> makeButton (ControlHost& editor, const SkinImage& strip);

    DialogFrame frame;
    std::unique_ptr<Button> okButton;
    std::unique_ptr<Button> cancelButton;
    std::unique_ptr<Button> yesButton;
    std::unique_ptr<Button> noButton;
    std::unique_ptr<Event> okEvent;
    std::unique_ptr<Event> cancelEvent;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OkCancelDialog)
};

} // namespace qn
