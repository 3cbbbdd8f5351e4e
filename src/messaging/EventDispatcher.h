// Connects posters to responders by event id, synchronously or through rings and a timer.
#pragma once

#include <map>
#include <vector>

#include <juce_events/juce_events.h>

#include "messaging/CircularFifo.h"
#include "messaging/QueuedEvent.h"

namespace qn
{

class EventResponder;

// A synchronous dispatcher delivers on the posting thread. A queued one stores events in one
// ring per kind plus three single-slot lanes for the repaint actions 0, 1 and 2, and its 30 ms
// timer delivers them on the message thread. A linked peer receives a copy of every event
// delivered with forwarding on, before the local responders run; the copy travels with
// forwarding off, so it never comes back.
class EventDispatcher : public juce::Timer
{
public:
    static constexpr int laneCapacity = 500;
    static constexpr int tickMilliseconds = 30;

    explicit EventDispatcher (bool isQueued);
    ~EventDispatcher() override;

    // Appends the responder to the id's list; no duplicate check. Subscribe before events flow.
    void subscribe (EventResponder* responder, int id);

    // Takes the responder off every list, so that it can be deleted while this dispatcher lives.
    // Call it on the thread that delivers (the message thread for a queued dispatcher); safe
    // from within a delivery.
    void unsubscribe (EventResponder* responder);

    void post (const Event& event, bool forward);
    void deliver (const Event& event, bool forward);

    template <typename Cell>
    void deliverQueued (const Cell& cell)
    {
        deliver (cell.event, cell.forward);
    }

    // Sets or clears the peer; waits for a forward in progress on another thread.
    void setLinked (EventDispatcher* peer);

    bool isQueued() const noexcept { return queued != 0; }

    // The queued delivery tick: one event from the single-slot lanes in rotation, then every
    // pending action, int, MIDI-learn and string event, lane by lane.
    void timerCallback() override;

private:
    template <typename Cell, int Capacity>
    bool deliverNext (CircularFifo<Cell, Capacity>& lane);

    std::map<int, std::vector<EventResponder*>> subscribers;
    EventDispatcher* linked = nullptr;
    int queued;
    // Next single-slot lane to try, always 0, 1 or 2.
    int tickCount = 0;
    CircularFifo<QueuedActionEvent, laneCapacity> actions;
    CircularFifo<QueuedActionEvent, 1> latest[3];
    CircularFifo<QueuedIntEvent, laneCapacity> ints;
    CircularFifo<QueuedMidiLearnEvent, laneCapacity> midiLearns;
    CircularFifo<QueuedStringEvent, laneCapacity> strings;
    juce::SpinLock producerLock;
    // Recursive: a synchronous forward may run responders that post and forward again.
    juce::CriticalSection linkLock;

    JUCE_DECLARE_NON_COPYABLE (EventDispatcher)
};

} // namespace qn
