/*
 * Shows a value as one square frame of a vertical film strip, with an optional name and value text
 * beneath it. The constructor measures the strip, and the label positions, the offset into the
 * strip and the drawing all rely on that frame size. valueChanged picks the frame and the text,
 * while hover and enablement changes go through updateLabelColours. Dragging is left to
 * MouseMovable.
 */
#include "ui/Knob.h"

#include "ui/ControlHost.h"
#include "ui/FilmStrip.h"
#include "ui/LearnHighlight.h"
#include "ui/MidiMapClient.h"

namespace qn
{

Knob::Knob (ControlHost& owner, int index, const SkinImage& stripImage,
            const SkinImage& disabledImage, float reset, bool dropTarget)
    : MouseMovable (owner, index, reset)
    , DragAndDropClient (owner.getControlEditor())
    , strip (stripImage.decode())
    , disabledStrip (disabledImage.decode())
{
    if (dropTarget)
        attach (this, index);

    // Frames are square, so the width gives the size: a strip 40 wide and 2400 high holds 2400 /
    // 40 = 60 frames.
    frameSize = strip.getWidth();
    // An empty strip counts as one frame of size 0, which draws nothing.
    frameCount = frameSize > 0 ? juce::jmax (1, strip.getHeight() / frameSize) : 1;
    setSize (frameSize + FilmStrip::knobExtraWidth,
             frameSize + FilmStrip::knobNameRowHeight + FilmStrip::knobValueRowHeight);
}

Knob::~Knob() = default;

// The knob's size must be set first, as the label takes its full width. The knob listens to the
// label's mouse events, because a child would otherwise keep presses and hovers over the text to
// itself.
std::unique_ptr<Label> Knob::makeLabel (FontKind kind, int y, int height)
{
    auto label = std::make_unique<Label> (kind, juce::String());
    label->setJustificationType (juce::Justification::centredBottom);
    label->setBounds (0, y, getWidth(), height);
    label->addMouseListener (this, true);
    addAndMakeVisible (*label);
    return label;
}

void Knob::setNameLabel (const juce::String& text)
{
    if (nameLabel == nullptr)
    {
        nameLabel = makeLabel (FontKind::label, frameSize, FilmStrip::knobNameRowHeight);
        updateLabelColours();
    }
    nameLabel->setText (text, juce::dontSendNotification);
}

void Knob::setValueLabel (ValueToText formatter)
{
    if (valueLabel != nullptr)
        return;
    valueToText = formatter;
    valueLabel = makeLabel (FontKind::value, frameSize + FilmStrip::knobNameRowHeight,
                            FilmStrip::knobValueRowHeight);
    updateLabelColours();
}

// currentValue starts at -1, so the first value in 0..1 passes the check below. Values that share
// a frame need no repaint, but their texts may differ, so the text is set either way. Frame 3 of
// size 40 gives offset 120.
void Knob::valueChanged (float value)
{
    if (value == currentValue)
        return;
    currentValue = value;

    const int offset = FilmStrip::frameForValue (value, frameCount) * frameSize;
    if (offset != frameOffset)
    {
        frameOffset = offset;
        repaint();
    }
    if (valueLabel != nullptr && valueToText != nullptr)
        valueLabel->setText (valueToText (value), juce::dontSendNotification);
}

void Knob::mouseEnter (const juce::MouseEvent&)
{
    hovered = true;
    updateLabelColours();
}

void Knob::mouseExit (const juce::MouseEvent&)
{
    hovered = false;
    updateLabelColours();
}

void Knob::enablementChanged()
{
    updateLabelColours();
    repaint();
}

void Knob::updateLabelColours()
{
    const auto& palette = editor.getResources().palette;
    const bool enabled = isEnabled();
    if (valueLabel != nullptr)
        valueLabel->setTextColour (enabled ? (hovered ? palette.bodyTextHover : palette.bodyText)
                                           : (hovered ? palette.accent : palette.bodyTextDisabled));
    if (nameLabel != nullptr)
        nameLabel->setTextColour (enabled ? palette.titleText : palette.titleTextDisabled);
}

void Knob::paintOverChildren (juce::Graphics& g)
{
    const auto highlight = editor.getResources().palette.highlight;
    if (isHighlighted() || isDragOver())
        paintLearnHighlight (g, getLocalBounds(), highlight, isDragOver());
    else if (const auto* client = getMidiMapClient(); client != nullptr && client->isLearnMode())
        paintLearnHighlight (g, getLocalBounds(), highlight, client->isLearnTarget());

    // drawImage uses the opacity of the current colour, and black makes it full. Drawn after the
    // highlight, the frame lies on top of it.
    g.setColour (juce::Colours::black);
    const auto& image = isEnabled() ? strip : disabledStrip;
    if (frameSize > 0 && image.isValid())
        g.drawImage (image, stripX, stripY, frameSize, frameSize, 0, frameOffset, frameSize,
                     frameSize);
}

} // namespace qn
