/*
 * Moves a text field out of its parent into a temporary desktop window while it is edited. Gaining
 * focus saves the parent and bounds and lifts the field; losing focus, or pressing Return or
 * Escape unless keepFocus is set, puts it back. With stayInPlace set, the field never leaves its
 * parent.
 */
#include "ui/ModalTextEditor.h"

namespace qn
{

ModalTextEditor::ModalTextEditor (juce::Colour idle, juce::Colour editing)
    : idleTextColour (idle)
    , editTextColour (editing)
{
    setColour (juce::TextEditor::textColourId, idleTextColour);
}

ModalTextEditor::~ModalTextEditor() = default;

void ModalTextEditor::focusGained (FocusChangeType cause)
{
    ModalTextEditorBase::focusGained (cause);
    // Grabbing the focus on the desktop can bring a second call, which must not overwrite the
    // saved parent and bounds.
    if (stayInPlace || isOnDesktop())
    {
        if (stayInPlace)
            grabKeyboardFocus();
        return;
    }

    savedParent = getParentComponent();
    savedBounds = getBounds();
    // Read while still attached, since the screen position depends on the parent.
    const auto screenPosition = getScreenPosition();
    if (savedParent != nullptr)
        savedParent->removeChildComponent (this);
    setTopLeftPosition (screenPosition);
    addToDesktop (juce::ComponentPeer::windowIsTemporary);
    setVisible (true);
    setColour (juce::TextEditor::textColourId, editTextColour);
    // A new text colour affects only text inserted later; reapplying the font recolours what is
    // already there.
    applyFontToAllText (getFont());
    grabKeyboardFocus();
}

void ModalTextEditor::focusLost (FocusChangeType cause)
{
    ModalTextEditorBase::focusLost (cause);
    if (!stayInPlace)
        returnToParent();
}

void ModalTextEditor::returnToParent()
{
    // Makes a repeated call harmless, as when a key handler has already returned the field before
    // the real focus loss.
    if (!isOnDesktop())
        return;
    removeFromDesktop();
    if (savedParent != nullptr)
        savedParent->addAndMakeVisible (this);
    setColour (juce::TextEditor::textColourId, idleTextColour);
    applyFontToAllText (getFont());
    setBounds (savedBounds);
    setHighlightedRegion ({});
    repaint();
    if (isCurrentlyModal())
        exitModalState (0);
}

void ModalTextEditor::textEditorReturnKeyPressed (juce::TextEditor& editor)
{
    // Comes before the base handler, which moves the focus to a sibling and so needs the field
    // back in its parent.
    if (!keepFocus)
        focusLost (focusChangedDirectly);
    ModalTextEditorBase::textEditorReturnKeyPressed (editor);
}

void ModalTextEditor::textEditorEscapeKeyPressed (juce::TextEditor& editor)
{
    if (!keepFocus)
        focusLost (focusChangedDirectly);
    ModalTextEditorBase::textEditorEscapeKeyPressed (editor);
}

} // namespace qn
