// Several producers pushing under their owner's producer lock while one consumer drains.
#include "messaging/CircularFifo.h"
#include "messaging/QueuedEvent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace
{

// Runs the ring under real contention, with a capacity far below the number of items, so that it
// fills and wraps over and over. Producers serialise their pushes with a spin lock and retry when
// the ring is full; the single consumer pops without a lock. Sequence numbers prove that nothing
// is lost, doubled or reordered.
constexpr int numProducers = 4;
constexpr int itemsPerProducer = 20000;

struct Item
{
    int producer = -1;
    int sequence = -1;
};

TEST (CircularFifoStress, ManyProducersOneConsumerLoseNothingAndKeepOrderPerProducer)
{
    qn::CircularFifo<Item, 64> ring;
    juce::SpinLock producerLock;
    std::atomic<int> producersDone{0};

    std::vector<std::thread> producers;
    for (int p = 0; p < numProducers; ++p)
        producers.emplace_back (
            [&, p]
            {
                for (int i = 0; i < itemsPerProducer;)
                {
                    bool pushed;
                    {
                        const juce::SpinLock::ScopedLockType lock (producerLock);
                        // Pushed under the lock, because the ring takes one producer at a time. On
                        // failure the index stays, so the same item is tried again after the
                        // yield, outside the lock.
                        pushed = ring.push ({p, i});
                    }
                    if (pushed)
                        ++i;
                    else
                        std::this_thread::yield();
                }
                ++producersDone;
            });

    std::vector<int> nextExpected (numProducers, 0);
    int received = 0;
    Item item;
    // The done count is read before the emptiness: once every producer has finished, an empty ring
    // stays empty and the loop may end.
    while (producersDone.load() < numProducers || !ring.isEmpty())
    {
        while (ring.pop (item))
        {
            ASSERT_GE (item.producer, 0);
            ASSERT_LT (item.producer, numProducers);
            // Order holds only within one producer; how the producers interleave is up to the
            // scheduler.
            ASSERT_EQ (item.sequence, nextExpected[(size_t) item.producer]);
            ++nextExpected[(size_t) item.producer];
            ++received;
        }
        std::this_thread::yield();
    }
    for (auto& t : producers)
        t.join();

    EXPECT_EQ (received, numProducers * itemsPerProducer);
}

// String events are released by the consumer; producer and consumer never touch one text.
TEST (CircularFifoStress, StringCellsCrossThreads)
{
    qn::CircularFifo<qn::QueuedStringEvent, 8> ring;
    juce::SpinLock producerLock;
    constexpr int count = 20000;
    std::atomic<bool> done{false};

    std::thread producer (
        [&]
        {
            for (int i = 0; i < count;)
            {
                // Built before the lock is taken, so the text is not allocated while the lock is
                // held.
                const qn::QueuedStringEvent cell (
                    qn::StringEvent (qn::evStatusText, juce::String (i)), true);
                const juce::SpinLock::ScopedLockType lock (producerLock);
                if (ring.push (cell))
                    ++i;
            }
            done = true;
        });

    int expected = 0;
    qn::QueuedStringEvent cell;
    while (!done.load() || !ring.isEmpty())
    {
        while (ring.pop (cell))
        {
            // The text is the item's own index, so a lost, repeated or damaged string shows as a
            // wrong number.
            ASSERT_EQ (cell.event.text.getIntValue(), expected);
            ++expected;
        }
        std::this_thread::yield();
    }
    producer.join();
    EXPECT_EQ (expected, count);
}

} // namespace
