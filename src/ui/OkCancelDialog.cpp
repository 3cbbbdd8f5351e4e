/*
 * Holds one question at a time. show stores the two events and reveals one pair of buttons; a
 * press on a button reaches mouseDown through the listener that makeButton installs, and answer
 * then picks the event, hides the dialog and posts. Both pairs share the two events: Yes counts as
 * OK and No as Cancel. The keyboard follows the visibility alone, through visibilityChanged.
 */
#include "ui/OkCancelDialog.h"

#include "ui/ControlHost.h"

namespace qn
{

OkCancelDialog::OkCancelDialog (ControlHost& editor, int width, int height)
    : Control (editor.getControlEditor())
    , host (editor)
    , frame (*this, editor.getResources(), width, height)
{
    const auto& skin = editor.getResources().skin;
    okButton = makeButton (editor, skin[skinOkButton]);
    cancelButton = makeButton (editor, skin[skinCancelButton]);
    yesButton = makeButton (editor, skin[skinYesButton]);
    noButton = makeButton (editor, skin[skinNoButton]);

    // Cancel and No share the right-hand place, OK and Yes the place left of it. They may overlap
    // because show makes only one pair visible.
    const auto& geometry = frame.getGeometry();
    const auto cancelAt = geometry.rightButton (cancelButton->getWidth());
    cancelButton->setTopLeftPosition (cancelAt);
    okButton->setTopLeftPosition (geometry.leftOf (cancelAt, okButton->getWidth()));
    const auto noAt = geometry.rightButton (noButton->getWidth());
    noButton->setTopLeftPosition (noAt);
    yesButton->setTopLeftPosition (geometry.leftOf (noAt, yesButton->getWidth()));
}

OkCancelDialog::~OkCancelDialog()
{
    for (auto* button : {okButton.get(), cancelButton.get(), yesButton.get(), noButton.get()})
        button->removeMouseListener (this);
}

std::unique_ptr<Button> OkCancelDialog::makeButton (ControlHost& editor, const SkinImage& strip)
{
    auto button =
        std::make_unique<Button> (editor.getControlEditor(), strip, evNone, buttonKindHover);
    // The keyboard stays with the dialog when its buttons are pressed.
    button->setWantsKeyboardFocus (false);
    // The listener receives the button's events with the button as eventComponent, which is how
    // mouseDown tells them apart. The button stays invisible until show.
    button->addMouseListener (this, false);
    addChildComponent (*button);
    return button;
}

void OkCancelDialog::show (const juce::String& title, const juce::String& message,
                           std::unique_ptr<Event> ok, std::unique_ptr<Event> cancel, bool yesNo)
{
    okEvent = std::move (ok);
    cancelEvent = std::move (cancel);

    okButton->setVisible (!yesNo);
    cancelButton->setVisible (!yesNo);
    yesButton->setVisible (yesNo);
    noButton->setVisible (yesNo);

    frame.setTitle (title);
    frame.setMessage (message);
    setVisible (true);
    repaint();
}

void OkCancelDialog::mouseDown (const juce::MouseEvent& event)
{
    // Presses on the veil and the box land here too and change nothing.
    const auto* pressed = event.eventComponent;
    if (pressed == okButton.get() || pressed == yesButton.get())
        answer (okEvent);
    else if (pressed == cancelButton.get() || pressed == noButton.get())
        answer (cancelEvent);
}

void OkCancelDialog::answer (std::unique_ptr<Event>& chosen)
{
    // The events go before the post, so a responder that asks again finds an empty dialog.
    const auto posted = std::move (chosen);
    okEvent.reset();
    cancelEvent.reset();
    // Hiding comes before posting, so the keyboard is released by then and a responder that calls
    // show from within the post is not hidden again here. A null event closes the dialog without a
    // post.
    setVisible (false);
    if (posted != nullptr)
        postEvent (*posted);
}

void OkCancelDialog::visibilityChanged()
{
    if (isVisible())
        host.claimKeyboard (*this);
    else
        host.releaseKeyboard (*this);
}

void OkCancelDialog::paint (juce::Graphics& g)
{
    frame.paint (g, getLocalBounds());
}

bool OkCancelDialog::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::escapeKey)
    {
        okEvent.reset();
        cancelEvent.reset();
        setVisible (false);
    }
    // Every key counts as used, so none travels on to a parent component while the dialog has the
    // focus.
    return true;
}

} // namespace qn
