/*
 * Keeps the controller and parameter of the latest learn event, so that a click on the button
 * knows which assignment to remove. respond stores the pair and shows the controller;
 * buttonClicked posts the same pair back as an unmap event. The editor decides where and when the
 * panel is seen.
 */
#include "ui/MidiLearnDisplay.h"

#include "ui/ControlHost.h"

namespace qn
{

MidiLearnDisplay::MidiLearnDisplay (ControlHost& owner)
    : Control (owner.getControlEditor())
    , background (owner.getResources().palette.highlight)
{
    setSize (30, 40);
    setOpaque (false);

    removeButton = std::make_unique<Button> (owner.getControlEditor(),
                                             owner.getResources().skin[skinRemoveButton], evNone,
                                             buttonKindHover);
    removeButton->setTip ("Remove MIDI assignment.");
    // Centres the button in the panel's width of 30: a button 20 wide starts at x = 5.
    removeButton->setTopLeftPosition ((30 - removeButton->getWidth()) / 2, 5);
    removeButton->addListener (this);
    addAndMakeVisible (*removeButton);

    label = std::make_unique<Label> (FontKind::label, "Off");
    label->setTextColour (juce::Colours::black);
    label->setJustificationType (juce::Justification::horizontallyCentred);
    label->setBounds (0, removeButton->getHeight() + 10, 30, 14);
    addAndMakeVisible (*label);

    subscribe (evMidiLearnOff);
    subscribe (evMidiLearned);
    subscribe (evMidiLearnTarget);
}

MidiLearnDisplay::~MidiLearnDisplay()
{
    removeButton->removeListener (this);
}

void MidiLearnDisplay::respond (const Event& event)
{
    // This event is handled before the controller and parameter are read from it, and the label
    // keeps its text until the next learn event.
    if (event.id == evMidiLearnOff)
    {
        controller = 0;
        parameterIndex = 0;
        return;
    }
    controller = event.getController();
    parameterIndex = event.getParameter();
    // Only a negative number means no controller: 0 is a valid one and shows as "0".
    label->setText (controller < 0 ? juce::String ("Off") : juce::String (controller),
                    juce::dontSendNotification);
}

void MidiLearnDisplay::paint (juce::Graphics& g)
{
    g.setColour (background);
    g.fillRoundedRectangle (getLocalBounds().toFloat(), 6.0f);
}

void MidiLearnDisplay::buttonClicked (juce::Button*)
{
    label->setText ("Off", juce::dontSendNotification);
    postMidiLearn (evMidiUnmapped, nullptr, juce::Justification (0), controller, -1,
                   parameterIndex);
}

} // namespace qn
