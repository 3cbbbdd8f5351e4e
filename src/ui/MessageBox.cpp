/*
 * Waits hidden or shown for error events and fills its frame with their text. Each way of closing
 * ends in setVisible (false), and visibilityChanged ties the keyboard claim to that visibility.
 */
#include "ui/MessageBox.h"

#include "ui/ControlHost.h"

namespace qn
{

MessageBox::MessageBox (ControlHost& editor, int width, int height)
    : Control (editor.getControlEditor())
    , host (editor)
    , frame (*this, editor.getResources(), width, height)
{
    okButton = std::make_unique<Button> (editor.getControlEditor(),
                                         editor.getResources().skin[skinOkButton], evNone,
                                         buttonKindHover);
    okButton->setTopLeftPosition (frame.getGeometry().rightButton (okButton->getWidth()));
    // A button that took the focus on a click would trigger focusLost and hide the box before the
    // click was complete.
    okButton->setWantsKeyboardFocus (false);
    okButton->addListener (this);
    addAndMakeVisible (*okButton);

    subscribe (evErrorMessage);
}

MessageBox::~MessageBox()
{
    okButton->removeListener (this);
}

// "Load failed\nNo such file" gives the title "Load failed" and the message "No such file"; later
// line breaks stay in the message. Without a line break the whole text is the title. The repaint
// matters when the box is already visible, since setVisible then changes nothing.
void MessageBox::respond (const Event& event)
{
    const auto text = event.getText();
    const int split = text.indexOfChar ('\n');
    frame.setTitle (split < 0 ? text : text.substring (0, split));
    frame.setMessage (split < 0 ? juce::String() : text.substring (split + 1));
    setVisible (true);
    repaint();
}

void MessageBox::visibilityChanged()
{
    if (isVisible())
        host.claimKeyboard (*this);
    else
        host.releaseKeyboard (*this);
}

void MessageBox::paint (juce::Graphics& g)
{
    frame.paint (g, getLocalBounds());
}

bool MessageBox::keyPressed (const juce::KeyPress& key)
{
    if (key.getKeyCode() == juce::KeyPress::returnKey ||
        key.getKeyCode() == juce::KeyPress::escapeKey)
        focusLost (focusChangedDirectly);
    return true;
}

void MessageBox::focusLost (FocusChangeType)
{
    setVisible (false);
}

void MessageBox::buttonClicked (juce::Button*)
{
    setVisible (false);
}

} // namespace qn
