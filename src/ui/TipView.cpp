/*
 * Subscribes to evStatusText when built and replaces the scrolling text with each event's text.
 */
#include "ui/TipView.h"

namespace qn
{

TipView::TipView (ControlHost& editor, const juce::String& text, int fontSize)
    : ScrollableText (editor, text, fontSize)
{
    subscribe (evStatusText);
}

void TipView::respond (const Event& event)
{
    setText (event.getText());
}

} // namespace qn
