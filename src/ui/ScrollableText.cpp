/*
 * Keeps one text laid out for the component's current size and lets the scroll decide where it is
 * drawn. setText does the layout and restarts the scroll; resized runs it again on the stored
 * text, which is also how the constructor's text gets laid out. After that scrollStep repaints
 * only when the scroll reports a change.
 */
#include "ui/ScrollableText.h"

#include "ui/ControlHost.h"
#include "ui/Font.h"

namespace qn
{

ScrollableText::ScrollableText (ControlHost& owner, const juce::String& initialText, FontKind kind)
    : Control (owner.getControlEditor())
    , editor (owner)
    , text (initialText)
    , fontKind (kind)
    , colour (owner.getResources().palette.bodyText)
{
    editor.addScrollingText (this);
}

ScrollableText::~ScrollableText()
{
    editor.removeScrollingText (this);
}

void ScrollableText::setText (const juce::String& newText)
{
    text = scroll.singleLine ? newText.replaceCharacter ('\n', ' ') : newText;

    juce::AttributedString attributed (text);
    attributed.setFont (Font (fontKind));
    attributed.setColour (colour);
    attributed.setJustification (juce::Justification::left);
    attributed.setWordWrap (juce::AttributedString::byWord);
    attributed.setLineSpacing (0.0f);

    if (scroll.singleLine)
    {
        // The width is far beyond that of an ordinary line, so word wrap leaves the text in one
        // piece and getWidth gives its length; 200.0 goes to the scroll as 205.
        layout.createLayout (attributed, 100000.0f);
        scroll.restart ((int) (layout.getWidth() + 5.0f), getWidth(), getHeight());
    }
    else
    {
        layout.createLayout (attributed, (float) getWidth());
        scroll.restart ((int) layout.getHeight(), getWidth(), getHeight());
    }
    repaint();
}

void ScrollableText::scrollStep()
{
    if (scroll.step (getWidth(), getHeight()))
        repaint();
}

void ScrollableText::paint (juce::Graphics& g)
{
    if (scroll.singleLine)
    {
        g.setFont (Font (fontKind));
        g.setColour (colour);
        // Drawn from the text itself, with the baseline at y 13; in this mode the layout serves
        // only to measure.
        g.drawSingleLineText (text, scroll.drawX (getWidth()), 13, juce::Justification::left);
    }
    else
    {
        const int y = scroll.drawY (getHeight());
        layout.draw (g, juce::Rectangle<float> (0.0f, (float) y, (float) getWidth(),
                                                (float) (scroll.textHeight + 10)));
    }
}

void ScrollableText::resized()
{
    setText (text);
}

} // namespace qn
