/*
 * Turns a parameter's value into text on a child label and draws the highlights behind it.
 * valueChanged formats the value, the mouse callbacks swap the label's colour, and paint reads the
 * drag and MIDI-learn state each time it runs. As a child component the label lies over whatever
 * paint draws.
 */
#include "ui/ParamDisplay.h"

#include "ui/ControlHost.h"
#include "ui/LearnHighlight.h"
#include "ui/MidiMapClient.h"

namespace qn
{

ParamDisplay::ParamDisplay (ControlHost& owner, int index, float reset, FontKind fontKind,
                            juce::Justification justification, juce::Colour normal,
                            juce::Colour hover, ValueToText formatter)
    : MouseMovable (owner, index, reset)
    , DragAndDropClient (owner.getControlEditor())
    , label (std::make_unique<Label> (fontKind, juce::String()))
    , colour (normal)
    , hoverColour (hover)
    , valueToText (formatter)
{
    label->setJustificationType (justification);
    label->setTextColour (colour);
    // The label covers the whole display, so it has to let the mouse through for the hover and
    // drag callbacks to reach the display itself.
    label->setInterceptsMouseClicks (false, false);
    addAndMakeVisible (*label);
}

ParamDisplay::~ParamDisplay() = default;

void ParamDisplay::valueChanged (float value)
{
    // An unchanged value skips the formatting. Without a formatter the value is still stored and
    // the label keeps its text.
    if (value == currentValue)
        return;
    currentValue = value;
    if (valueToText != nullptr)
        label->setText (valueToText (value), juce::dontSendNotification);
}

void ParamDisplay::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    label->setTextColour (hoverColour);
}

void ParamDisplay::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    label->setTextColour (colour);
}

void ParamDisplay::enablementChanged()
{
    repaint();
}

void ParamDisplay::resized()
{
    label->setBounds (getLocalBounds());
}

void ParamDisplay::paint (juce::Graphics& g)
{
    const auto highlight = editor.getResources().palette.highlight;
    if (isHighlighted())
    {
        // Bottom-centred text gets an area inset by 4 pixels left and right, other text one that
        // starts 2 pixels down. At 60 by 20 that is x 4 to 56 at full height, or full width from y
        // 2 to 20.
        const auto area = label->getJustificationType() == juce::Justification::centredBottom
                              ? juce::Rectangle<float> (4.0f, 0.0f, (float) getWidth() - 8.0f,
                                                        (float) getHeight())
                              : juce::Rectangle<float> (0.0f, 2.0f, (float) getWidth(),
                                                        (float) getHeight() - 2.0f);
        g.setColour (highlight.brighter (0.9f).withAlpha (0.1f));
        g.fillRoundedRectangle (area, 3.0f);
        if (isDragOver())
        {
            g.setColour (highlight);
            g.drawRoundedRectangle (area, 3.0f, 1.0f);
        }
    }
    else if (const auto* client = getMidiMapClient(); client != nullptr && client->isLearnMode())
        paintLearnHighlight (g, getLocalBounds(), highlight, client->isLearnTarget());
}

} // namespace qn
