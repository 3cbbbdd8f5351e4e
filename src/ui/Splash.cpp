/*
 * Shows the splash image as a panel that a mouse release hides but does not destroy, so it can be
 * made visible again; addLink puts hyperlink buttons on it.
 */
#include "ui/Splash.h"

#include "ui/ControlHost.h"
#include "ui/Font.h"

namespace qn
{

Splash::Splash (ControlHost& editor)
    : ImagePanel (editor, editor.getResources().skin[skinSplash], false, false)
{
}

juce::HyperlinkButton& Splash::addLink (const juce::String& text, const juce::String& address,
                                        int x, int y)
{
    auto* link = place (std::make_unique<juce::HyperlinkButton> (text, juce::URL (address)));
    link->setFont (Font (FontKind::dialog, juce::Font::underlined), false,
                   juce::Justification::horizontallyCentred);
    link->setColour (juce::HyperlinkButton::textColourId, owner.getResources().palette.highlight);
    link->setBounds (x, y, 20, 20);
    // Replaces the provisional width of 20 and keeps the height. It measures with the button's
    // font, so setFont has to come first.
    link->changeWidthToFitText();
    return *link;
}

void Splash::mouseUp (const juce::MouseEvent&)
{
    setVisible (false);
}

} // namespace qn
