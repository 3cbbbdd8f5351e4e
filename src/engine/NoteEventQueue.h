// The note events of the current block, waiting for the chunk that reaches their sample.
#pragma once

#include <array>
#include <cstdint>

namespace qn
{

enum NoteEventType : int32_t
{
    noteEventOn = 0,
    noteEventOff = 1,
    noteEventAllOff = 2
};

struct NoteEvent
{
    int32_t sampleOffset = 0; // relative to the start of the chunk being rendered
    int32_t note = 0;         // 0 for all-notes-off
    int32_t type = noteEventOn;
    int32_t velocity = 0; // 0 for note-off and all-notes-off
};

// A fixed ring, used on the audio thread only ([audio] for every member): it never allocates, drops
// events when full, and keeps its events in sample order (an event is never placed before the one
// queued last).
class NoteEventQueue
{
public:
    static constexpr int capacity = 2048;

    bool push (NoteEvent event) noexcept
    {
        if (count == capacity)
            return false;
        if (count > 0 && event.sampleOffset < back().sampleOffset)
            event.sampleOffset = back().sampleOffset;
        events[static_cast<size_t> ((head + count) % capacity)] = event;
        ++count;
        return true;
    }

    bool isEmpty() const noexcept { return count == 0; }
    int size() const noexcept { return count; }
    const NoteEvent& front() const noexcept { return events[static_cast<size_t> (head)]; }

    void pop() noexcept
    {
        head = (head + 1) % capacity;
        --count;
    }

    // Moves every queued event `samples` earlier, so offsets stay relative to the next chunk.
    void shift (int samples) noexcept
    {
        for (int i = 0; i < count; ++i)
            events[static_cast<size_t> ((head + i) % capacity)].sampleOffset -= samples;
    }

    void clear() noexcept
    {
        head = 0;
        count = 0;
    }

private:
    const NoteEvent& back() const noexcept
    {
        return events[static_cast<size_t> ((head + count - 1) % capacity)];
    }

    std::array<NoteEvent, capacity> events{};
    int head = 0;
    int count = 0;
};

} // namespace qn
