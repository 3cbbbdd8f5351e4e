// A poster and a responder on one dispatcher.
#pragma once

#include "messaging/EventPoster.h"
#include "messaging/EventResponder.h"

namespace qn
{

class EventHandler : public EventPoster, public EventResponder
{
public:
    explicit EventHandler (EventDispatcher* eventDispatcher)
    {
        EventPoster::setDispatcher (eventDispatcher);
        EventResponder::setDispatcher (eventDispatcher);
    }
};

} // namespace qn
