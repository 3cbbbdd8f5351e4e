/*
 * Ties an event handler to its component and makes the tip client only when a first non-empty text
 * needs one.
 */
#include "ui/Control.h"

#include "ui/ControlEditor.h"
#include "ui/TipClient.h"

namespace qn
{

Control::Control (ControlEditor& owner)
    : EventHandler (owner.getDispatcher())
{
}

Control::~Control()
{
    unsubscribeAll();
    tipClient.reset();
}

juce::Component* Control::getComponent()
{
    // Only a successful cast is kept; a null result is tried again on the next call, so asking too
    // early does no lasting harm.
    if (component == nullptr)
        component = dynamic_cast<juce::Component*> (this);
    return component;
}

void Control::setTip (const juce::String& text)
{
    if (tipClient == nullptr)
    {
        if (text.isEmpty())
            return;
        auto* own = getComponent();
        if (own == nullptr)
            return;
        tipClient = std::make_unique<TipClient> (*own, EventPoster::getDispatcher());
    }
    tipClient->setText (text);
}

void Control::setTipEnabled (bool enabled)
{
    if (tipClient != nullptr)
        tipClient->setEnabled (enabled);
}

} // namespace qn
