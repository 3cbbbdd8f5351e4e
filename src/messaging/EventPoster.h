// Posts events to its dispatcher, with forwarding to the linked dispatcher on.
#pragma once

#include "messaging/Event.h"

namespace qn
{

class EventDispatcher;

// Without a dispatcher the post operations do nothing.
class EventPoster
{
public:
    EventPoster() = default;
    EventPoster (const EventPoster&) = delete;
    EventPoster& operator= (const EventPoster&) = delete;
    virtual ~EventPoster() = default;

    void setDispatcher (EventDispatcher* eventDispatcher) noexcept { dispatcher = eventDispatcher; }
    EventDispatcher* getDispatcher() const noexcept { return dispatcher; }

    void postAction (int id);
    void postInt (int id, int value);
    void postIntTo (int id, int value, int address);
    void postEvent (const Event& event);
    void postStatus (const juce::String& text);
    void postString (int id, const juce::String& text);
    void postMidiLearn (int id, juce::Component* component, juce::Justification placement,
                        int controller, int controllerValue, int parameter);

protected:
    EventDispatcher* dispatcher = nullptr;
};

} // namespace qn
