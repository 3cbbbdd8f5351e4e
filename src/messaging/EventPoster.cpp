/*
 * Wraps an id and its payload in the matching kind of event and passes it to postEvent, the one
 * place that checks for a dispatcher, and that posts with forwarding on.
 */
#include "messaging/EventPoster.h"

#include "messaging/EventDispatcher.h"

namespace qn
{

void EventPoster::postAction (int id)
{
    postEvent (ActionEvent (id));
}

void EventPoster::postInt (int id, int value)
{
    postEvent (IntEvent (id, value, 0, false));
}

void EventPoster::postIntTo (int id, int value, int address)
{
    // The flag marks the address as meant, so 0 can be a real target here, unlike the filler 0
    // that postInt sends.
    postEvent (IntEvent (id, value, address, true));
}

void EventPoster::postEvent (const Event& event)
{
    if (dispatcher != nullptr)
        dispatcher->post (event, true);
}

void EventPoster::postStatus (const juce::String& text)
{
    postEvent (StringEvent (evStatusText, text));
}

void EventPoster::postString (int id, const juce::String& text)
{
    postEvent (StringEvent (id, text));
}

void EventPoster::postMidiLearn (int id, juce::Component* component, juce::Justification placement,
                                 int controller, int controllerValue, int parameter)
{
    postEvent (MidiLearnEvent (id, component, placement, controller, controllerValue, parameter));
}

} // namespace qn
