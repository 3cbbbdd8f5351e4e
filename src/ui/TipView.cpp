/*
 * Replaces the displayed text with that of each event it receives, having subscribed to status
 * texts on construction.
 */
#include "ui/TipView.h"

namespace qn
{

TipView::TipView (ControlHost& editor, const juce::String& text, FontKind fontKind)
    : ScrollableText (editor, text, fontKind)
{
    subscribe (evStatusText);
}

void TipView::respond (const Event& event)
{
    setText (event.getText());
}

} // namespace qn
