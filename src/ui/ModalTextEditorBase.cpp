/*
 * Guards a text field with a copy of its text taken when the focus arrives. Leaving the field
 * blank or pressing Escape brings that copy back, whereas Return keeps what was typed. The object
 * listens to itself, so the key handlers here run as listener callbacks.
 */
#include "ui/ModalTextEditorBase.h"

#include "ui/EmptyKeyboardFocusTraverser.h"

namespace qn
{

ModalTextEditorBase::ModalTextEditorBase()
{
    addListener (this);
}

ModalTextEditorBase::~ModalTextEditorBase()
{
    removeListener (this);
}

void ModalTextEditorBase::focusGained (FocusChangeType cause)
{
    juce::TextEditor::focusGained (cause);
    rememberedText = getText().trim();
}

void ModalTextEditorBase::focusLost (FocusChangeType cause)
{
    // Text of spaces alone counts as empty. The true notifies listeners, so they learn of the
    // restored value.
    if (!allowEmpty && getText().trim().isEmpty())
        setText (rememberedText, true);
    juce::TextEditor::focusLost (cause);
}

std::unique_ptr<juce::ComponentTraverser> ModalTextEditorBase::createKeyboardFocusTraverser()
{
    return std::make_unique<EmptyKeyboardFocusTraverser>();
}

void ModalTextEditorBase::textEditorReturnKeyPressed (juce::TextEditor&)
{
    if (!keepFocus)
        moveKeyboardFocusToSibling (true);
    setHighlightedRegion ({});
}

void ModalTextEditorBase::textEditorEscapeKeyPressed (juce::TextEditor&)
{
    setText (rememberedText, true);
    if (!keepFocus)
        moveKeyboardFocusToSibling (true);
    setHighlightedRegion ({});
}

void ModalTextEditorBase::textEditorFocusLost (juce::TextEditor&)
{
    setHighlightedRegion ({});
}

} // namespace qn
