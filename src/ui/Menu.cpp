/*
 * Turns a combo box into a parameter control that also listens to itself. A pick by the user
 * arrives in comboBoxChanged and leaves as a step or an event, while a step from outside goes
 * through stepChanged without a notification. Hover and enablement changes meet in updateFrame,
 * which sets the strip offset and the text colour.
 */
#include "ui/Menu.h"

#include "ui/ControlHost.h"
#include "ui/LearnHighlight.h"
#include "ui/MidiMapClient.h"

namespace qn
{

Menu::Menu (ControlHost& owner, int index)
    : AudioControl (owner, index)
    , juce::ComboBox ("Menu")
    , eventId (evNone)
    , strip (owner.getResources().skin[skinMenuStrip].decode())
{
    juce::ComboBox::addListener (this);
    // The arrow keys belong to the wave view: a menu that kept the focus after a click would
    // step its parameter with them.
    setWantsKeyboardFocus (false);
    setSize (strip.getWidth(), strip.getHeight() / frameCount);
    updateFrame();
}

Menu::~Menu()
{
    juce::ComboBox::removeListener (this);
}

void Menu::addItem (const juce::String& text)
{
    // Ids start at 1 because JUCE keeps 0 for "nothing selected".
    juce::ComboBox::addItem (text, getNumItems() + 1);
}

void Menu::stepChanged (int step)
{
    // A notification here would reach comboBoxChanged and send the received step out again as a
    // user's gesture.
    setSelectedId (step + 1, juce::dontSendNotification);
}

bool Menu::isMenu() const
{
    return true;
}

void Menu::mouseEnter (const juce::MouseEvent& event)
{
    juce::ComboBox::mouseEnter (event);
    hovered = true;
    updateFrame();
}

void Menu::mouseExit (const juce::MouseEvent& event)
{
    juce::ComboBox::mouseExit (event);
    hovered = false;
    updateFrame();
}

void Menu::mouseDown (const juce::MouseEvent& event)
{
    // In learn mode the press must not open the popup.
    if (editor.isMidiLearnMode())
        return;
    juce::ComboBox::mouseDown (event);
}

void Menu::enablementChanged()
{
    juce::ComboBox::enablementChanged();
    updateFrame();
}

void Menu::paint (juce::Graphics& g)
{
    if (const auto* client = getMidiMapClient(); client != nullptr && client->isLearnMode())
        paintLearnHighlight (g, getLocalBounds(), editor.getResources().palette.highlight,
                             client->isLearnTarget());
    juce::ComboBox::paint (g);
}

void Menu::comboBoxChanged (juce::ComboBox*)
{
    const int id = getSelectedId();
    if (eventId == evNone)
        editor.setStepAsGesture (getParameterIndex(), id - 1);
    else
        postInt (eventId, id);
}

// The strip holds the enabled pair above the disabled pair. With a height of 80 and four frames,
// hovering gives offset 20, disabled 40, and both together 20 + 40 = 60.
void Menu::updateFrame()
{
    const int height = strip.getHeight();
    frameOffset = hovered ? height / frameCount : 0;
    if (!isEnabled() && frameCount == FilmStrip::menuFrames)
        frameOffset += height / 2;

    const auto& palette = editor.getResources().palette;
    setColour (juce::ComboBox::textColourId,
               isEnabled() ? palette.titleText : palette.titleTextDisabled);
    repaint();
}

} // namespace qn
