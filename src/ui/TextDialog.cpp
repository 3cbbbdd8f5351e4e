/*
 * Runs one text question at a time without blocking. ask prepares the frame, the field and the
 * callback and enters the modal state; the buttons, Return, Escape and a lost focus all end in
 * finish, which hides the dialog and calls the callback. The asking flag keeps that to one call,
 * because one press can arrive both as a loss of focus and as a mouse press. The positions depend
 * on the message height, which ask measures and paint uses again for the hint.
 */
#include "ui/TextDialog.h"

#include "ui/ControlHost.h"
#include "ui/Font.h"

namespace qn
{

TextDialog::TextDialog (ControlHost& editor, int width, int height)
    : Control (editor.getControlEditor())
    , frame (*this, editor.getResources(), width, height)
{
    const auto& geometry = frame.getGeometry();
    const auto highlight = editor.getResources().palette.highlight;
    const auto& colours = editor.getResources().colours;

    textField = std::make_unique<juce::TextEditor>();
    textField->setMultiLine (multiLine);
    textField->setPasswordCharacter (0);
    // A provisional place, since ask moves the field and the buttons to fit the message. A message
    // 46 pixels high gives these same offsets: 64 + 46 = 110 for the field and 94 + 46 = 140 for
    // the buttons.
    textField->setBounds (geometry.boxX + 25, geometry.boxY + 110, multiLine ? 320 : 200,
                          multiLine ? 68 : 18);
    textField->setFont (Font (FontKind::text));
    textField->setColour (juce::TextEditor::backgroundColourId, colours.textFieldBackground);
    textField->setColour (juce::TextEditor::textColourId, colours.textFieldText);
    textField->setColour (juce::TextEditor::highlightColourId, highlight);
    textField->setColour (juce::CaretComponent::caretColourId, highlight);
    textField->setColour (juce::TextEditor::outlineColourId, juce::Colours::transparentBlack);
    textField->setColour (juce::TextEditor::focusedOutlineColourId,
                          juce::Colours::transparentBlack);
    textField->setColour (juce::TextEditor::shadowColourId, juce::Colours::transparentBlack);
    textField->addListener (this);
    addAndMakeVisible (*textField);

    const auto& skin = editor.getResources().skin;
    okButton = std::make_unique<Button> (editor.getControlEditor(), skin[skinOkButton], evNone,
                                         buttonKindHover);
    cancelButton = std::make_unique<Button> (editor.getControlEditor(), skin[skinCancelButton],
                                             evNone, buttonKindHover);
    okButton->setTopLeftPosition (geometry.boxX + 20, geometry.boxY + 140);
    cancelButton->setTopLeftPosition (okButton->getRight() + 10, geometry.boxY + 140);
    for (auto* button : {okButton.get(), cancelButton.get()})
    {
        button->addMouseListener (this, false);
        addAndMakeVisible (*button);
    }
}

TextDialog::~TextDialog()
{
    // Leaves the modal state directly and not through finish, so the destructor itself makes no
    // call to a pending callback.
    if (asking && isCurrentlyModal())
        exitModalState (0);
    for (auto* button : {okButton.get(), cancelButton.get()})
        button->removeMouseListener (this);
    textField->removeListener (this);
}

void TextDialog::ask (const juce::String& title, const juce::String& message,
                      const juce::String& hintText, const juce::String& initialText, int maxLength,
                      const juce::String& allowedCharacters, Callback onDone)
{
    if (asking)
        finish ({});

    frame.setTitle (title);
    frame.setMessage (message);
    // Laid out here rather than in paint: the field and the buttons sit below the message.
    placeForMessageHeight ((int) frame.layOutMessage().getBoundingBox (0, -1, true).getHeight());
    hint = hintText;
    // A negative maxLength is raised to 0, which the text editor takes as no limit.
    textField->setInputRestrictions (juce::jmax (0, maxLength), allowedCharacters);
    textField->setText (initialText, true);

    // In place over the editor, modal, so no press reaches the controls behind it. A window of
    // its own on the desktop would fight the host over the plug-in window's focus.
    setVisible (true);
    toFront (false);

    accepted = false;
    // Set only after the dialog is shown, so a focus change caused by showing it cannot end the
    // question: the focus handlers do nothing while this is false.
    asking = true;
    callback = std::move (onDone);
    enterModalState (false);
    textField->grabKeyboardFocus();
    if (!textField->hasKeyboardFocus (false))
        textField->focusGained (juce::Component::focusChangedDirectly);
    repaint();
}

void TextDialog::finish (const juce::String& result)
{
    if (!asking)
        return;
    // Cleared first: leaving the modal state and hiding can move the focus, and a handler that
    // then calls finish again must find nothing left to do.
    asking = false;

    if (isCurrentlyModal())
        exitModalState (0);
    setVisible (false);

    // The member is emptied before the call, so a callback that calls ask again can install a new
    // one without having it wiped here.
    if (auto done = std::exchange (callback, nullptr))
        done (result);
}

void TextDialog::mouseDown (const juce::MouseEvent& event)
{
    const auto* pressed = event.eventComponent;
    // When the press has already moved the focus, textEditorFocusLost has ended the question and
    // the finish calls below return at once.
    accepted = pressed == okButton.get();
    if (pressed == okButton.get())
        finish (textField->getText());
    else if (pressed == cancelButton.get())
        finish ({});
}

void TextDialog::placeForMessageHeight (int height)
{
    lastMessageHeight = height;
    const auto& geometry = frame.getGeometry();
    const int extra = multiLine ? 50 : 0;
    // With boxY 50 and a height of 30, the single-line field goes to y 144, the buttons to 174 and
    // the hint's first baseline in paint to 219.
    textField->setTopLeftPosition (geometry.boxX + 25, geometry.boxY + 64 + height);
    okButton->setTopLeftPosition (okButton->getX(), geometry.boxY + extra + height + 94);
    cancelButton->setTopLeftPosition (cancelButton->getX(), geometry.boxY + extra + height + 94);
}

void TextDialog::paint (juce::Graphics& g)
{
    frame.paint (g, getLocalBounds());

    const int height = lastMessageHeight;
    const auto& geometry = frame.getGeometry();
    const int extra = multiLine ? 50 : 0;
    g.setColour (frame.getColours().dialogHint);
    g.setFont (Font (FontKind::text));
    g.drawMultiLineText (hint, geometry.boxX + 20, geometry.boxY + extra + height + 139,
                         360 - extra);
}

void TextDialog::focusLost (FocusChangeType)
{
    if (asking)
        finish ({});
}

void TextDialog::textEditorReturnKeyPressed (juce::TextEditor&)
{
    if (!multiLine)
        finish (textField->getText());
}

void TextDialog::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    textField->setText ({}, true);
    finish ({});
}

void TextDialog::textEditorFocusLost (juce::TextEditor&)
{
    if (!asking)
        return;
    // JUCE moves the focus before the press that caused it arrives: where it went tells OK
    // from Cancel.
    const auto* focused = juce::Component::getCurrentlyFocusedComponent();
    // Focus that went to neither button leaves accepted as ask or the last press set it; when it
    // is false the callback gets an empty text.
    if (focused == okButton.get())
        accepted = true;
    else if (focused == cancelButton.get())
        accepted = false;
    finish (accepted ? textField->getText() : juce::String());
}

} // namespace qn
