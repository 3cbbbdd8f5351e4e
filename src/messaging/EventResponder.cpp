/*
 * Registers and removes this object at its dispatcher; the base respond ignores events, so a
 * subclass overrides it.
 */
#include "messaging/EventResponder.h"

#include "messaging/EventDispatcher.h"

namespace qn
{

void EventResponder::respond (const Event&) {}

void EventResponder::subscribe (int id)
{
    if (dispatcher != nullptr)
        dispatcher->subscribe (this, id);
}

void EventResponder::unsubscribeAll()
{
    if (dispatcher != nullptr)
        dispatcher->unsubscribe (this);
}

} // namespace qn
