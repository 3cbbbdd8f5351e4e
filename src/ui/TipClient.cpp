/*
 * Posts the tip on enter and an empty text on exit, unless the client is disabled or has no tip.
 */
#include "ui/TipClient.h"

namespace qn
{

TipClient::TipClient (juce::Component& listenedTo, EventDispatcher* eventDispatcher)
    : component (&listenedTo)
{
    EventPoster::setDispatcher (eventDispatcher);
    listenedTo.addMouseListener (this, true);
}

TipClient::~TipClient()
{
    // A component already gone took its listener list with it.
    if (component != nullptr)
        component->removeMouseListener (this);
}

void TipClient::mouseEnter (const juce::MouseEvent&)
{
    if (enabled && text.isNotEmpty())
        postStatus (text);
}

void TipClient::mouseExit (const juce::MouseEvent&)
{
    if (enabled && text.isNotEmpty())
        postStatus ({});
}

} // namespace qn
