/*
 * Routes each event to the responders subscribed to its id. A synchronous dispatcher goes from
 * post straight to deliver; a queued one copies the event into a lane, and timerCallback later
 * pops the cells and hands them to deliver. A forwarded event enters the linked peer through the
 * peer's own post, so the peer's mode decides whether it is handled at once or queued.
 */
#include "messaging/EventDispatcher.h"

#include "messaging/EventResponder.h"

namespace qn
{

EventDispatcher::EventDispatcher (bool isQueued)
    : queued (isQueued ? 1 : 0)
{
    if (queued != 0)
        startTimer (tickMilliseconds);
}

EventDispatcher::~EventDispatcher()
{
    // Ends the ticks before the lanes and the subscriber map that they use are destroyed.
    stopTimer();
}

void EventDispatcher::subscribe (EventResponder* responder, int id)
{
    subscribers[id].push_back (responder);
}

void EventDispatcher::unsubscribe (EventResponder* responder)
{
    // The cell is cleared rather than erased, so a delivery in progress keeps its positions.
    for (auto& entry : subscribers)
        for (auto& subscribed : entry.second)
            if (subscribed == responder)
                subscribed = nullptr;
}

void EventDispatcher::post (const Event& event, bool forward)
{
    if (queued == 0)
    {
        deliver (event, forward);
        return;
    }

    // The cells are built through the accessors, so an event is stored by its type code alone.
    const juce::SpinLock::ScopedLockType lock (producerLock);
    switch (event.type)
    {
        case eventTypeAction:
        {
            const QueuedActionEvent cell (ActionEvent (event.id), forward);
            // A single-slot lane that holds a repaint request drops the newer one.
            if (event.id >= 0 && event.id < 3)
                latest[event.id].push (cell);
            else
                actions.push (cell);
            break;
        }
        case eventTypeInt:
            ints.push (QueuedIntEvent (
                IntEvent (event.id, event.getValue(), event.getAddress(), event.isAddressed()),
                forward));
            break;
        case eventTypeMidiLearn:
            midiLearns.push (QueuedMidiLearnEvent (
                MidiLearnEvent (event.id, event.getComponent(), event.getPlacement(),
                                event.getController(), event.getControllerValue(),
                                event.getParameter()),
                forward));
            break;
        case eventTypeString:
            strings.push (QueuedStringEvent (StringEvent (event.id, event.getText()), forward));
            break;
        default:
            break;
    }
}

void EventDispatcher::deliver (const Event& event, bool forward)
{
    if (forward)
    {
        const juce::ScopedLock lock (linkLock);
        if (linked != nullptr)
            linked->post (event, false);
    }

    const auto found = subscribers.find (event.id);
    if (found == subscribers.end())
        return;

    // By index: a responder may subscribe while it handles an event.
    const auto& responders = found->second;
    // The size is read again on each pass, so a responder added to this id during the delivery
    // gets the event too; cells cleared by unsubscribe are skipped.
    for (size_t i = 0; i < responders.size(); ++i)
        if (auto* responder = responders[i])
            responder->respond (event);
}

void EventDispatcher::setLinked (EventDispatcher* peer)
{
    const juce::ScopedLock lock (linkLock);
    linked = peer;
}

template <typename Cell, int Capacity>
bool EventDispatcher::deliverNext (CircularFifo<Cell, Capacity>& lane)
{
    Cell cell;
    if (!lane.pop (cell))
        return false;
    deliverQueued (cell);
    return true;
}

void EventDispatcher::timerCallback()
{
    // Delivers at most one repaint action per tick, starting after the lane tried last. With
    // tickCount at 1 and only lane 0 filled, it tries 1, 2 and 0, and leaves tickCount at 1.
    for (int tries = 0; tries < 3; ++tries)
    {
        auto& lane = latest[tickCount];
        tickCount = (tickCount + 1) % 3;
        if (deliverNext (lane))
            break;
    }

    // An action outside the repaint lanes that a responder posts here is still delivered in this
    // tick; one posted while a later lane drains waits for the next.
    while (deliverNext (actions))
    {
    }
    while (deliverNext (ints))
    {
    }
    while (deliverNext (midiLearns))
    {
    }
    while (deliverNext (strings))
    {
    }
}

} // namespace qn
