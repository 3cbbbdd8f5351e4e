// The cells in which a queued dispatcher keeps its events: an event of one kind and its forward
// flag.
#pragma once

#include "messaging/Event.h"

namespace qn
{

class QueuedEvent
{
public:
    QueuedEvent (int typeCode, bool forwardToLinked) noexcept
        : type (typeCode)
        , forward (forwardToLinked)
    {
    }
    QueuedEvent (const QueuedEvent&) = default;
    QueuedEvent& operator= (const QueuedEvent&) = default;
    virtual ~QueuedEvent() = default;

    int type;
    bool forward;
};

// A cell holding one event of the kind EventKind by value.
template <typename EventKind>
class QueuedEventCell : public QueuedEvent
{
public:
    QueuedEventCell()
        : QueuedEvent (EventKind().type, false)
    {
    }
    QueuedEventCell (const EventKind& queuedEvent, bool forwardToLinked)
        : QueuedEvent (queuedEvent.type, forwardToLinked)
        , event (queuedEvent)
    {
    }
    QueuedEventCell (const QueuedEventCell&) = default;
    QueuedEventCell& operator= (const QueuedEventCell&) = default;

    EventKind event;
};

using QueuedActionEvent = QueuedEventCell<ActionEvent>;
using QueuedIntEvent = QueuedEventCell<IntEvent>;
using QueuedMidiLearnEvent = QueuedEventCell<MidiLearnEvent>;
using QueuedStringEvent = QueuedEventCell<StringEvent>;

} // namespace qn
