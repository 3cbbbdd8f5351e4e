// A fixed-capacity ring that hands items from producers to one consumer without allocating.
#pragma once

#include <atomic>

namespace qn
{

// Holds at most N items in N + 1 cells. Producers on different threads must be serialised by
// their owner (one push at a time); pops come from one consumer at a time. A push into a full
// ring drops the item and returns false.
template <typename T, int N>
class CircularFifo
{
public:
    static_assert (N > 0, "a ring holds at least one item");

    CircularFifo() = default;
    CircularFifo (const CircularFifo&) = delete;
    CircularFifo& operator= (const CircularFifo&) = delete;
    virtual ~CircularFifo() = default;

    bool push (const T& item)
    {
        const int write = writeIndex.load (std::memory_order_relaxed);
        const int next = (write + 1) % (N + 1);
        if (next == readIndex.load (std::memory_order_acquire))
            return false;
        cells[write] = item;
        writeIndex.store (next, std::memory_order_release);
        return true;
    }

    // Copies the oldest item out and frees its cell, so that whatever the item refers to is
    // released here, on the consumer's thread, and not later by the push that reuses the cell.
    // The read index moves on before the caller handles the item, so a handler may push into
    // this ring.
    bool pop (T& item)
    {
        const int read = readIndex.load (std::memory_order_relaxed);
        if (read == writeIndex.load (std::memory_order_acquire))
            return false;
        item = cells[read];
        cells[read] = T();
        readIndex.store ((read + 1) % (N + 1), std::memory_order_release);
        return true;
    }

    // Pops and drops every pending item; a consumer operation.
    void discard()
    {
        T item;
        while (pop (item))
        {
        }
    }

    bool isEmpty() const
    {
        return readIndex.load (std::memory_order_acquire) ==
               writeIndex.load (std::memory_order_acquire);
    }

private:
    std::atomic<int> writeIndex{0};
    T cells[N + 1]{};
    std::atomic<int> readIndex{0};
};

} // namespace qn
