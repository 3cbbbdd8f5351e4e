// Receives the events of the ids it subscribed to on its dispatcher.
#pragma once

#include "messaging/Event.h"

namespace qn
{

class EventDispatcher;

class EventResponder
{
public:
    EventResponder() = default;
    EventResponder (const EventResponder&) = delete;
    EventResponder& operator= (const EventResponder&) = delete;
    virtual ~EventResponder() = default;

    // Called for every event of a subscribed id, on the thread the dispatcher delivers on.
    virtual void respond (const Event& event);

    void setDispatcher (EventDispatcher* eventDispatcher) noexcept { dispatcher = eventDispatcher; }

    // Subscribes this responder to the id on its dispatcher; does nothing without one.
    void subscribe (int id);

    // Takes this responder off every id of its dispatcher; does nothing without one.
    void unsubscribeAll();

protected:
    EventDispatcher* dispatcher = nullptr;
};

} // namespace qn
