// The fixed-capacity ring: capacity, full rings, wrap-around, re-entrant drains, consumer-side
// release.
#include "messaging/CircularFifo.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{

using qn::CircularFifo;

template <typename T, int N>
std::vector<T> drain (CircularFifo<T, N>& ring)
{
    std::vector<T> items;
    T item{};
    while (ring.pop (item))
        items.push_back (item);
    return items;
}

TEST (CircularFifo, HoldsAtMostNItemsAndAFullPushChangesNothing)
{
    CircularFifo<int, 5> ring;
    EXPECT_TRUE (ring.isEmpty());
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE (ring.push (i));
    EXPECT_FALSE (ring.push (99));
    EXPECT_FALSE (ring.isEmpty());
    EXPECT_EQ (drain (ring), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE (ring.isEmpty());

    int item = -1;
    EXPECT_FALSE (ring.pop (item));
    EXPECT_EQ (item, -1);
}

TEST (CircularFifo, CapacityOneHoldsOneItemUntilPopped)
{
    CircularFifo<int, 1> ring;
    EXPECT_TRUE (ring.push (1));
    EXPECT_FALSE (ring.push (2));
    int item = 0;
    EXPECT_TRUE (ring.pop (item));
    EXPECT_EQ (item, 1);
    EXPECT_TRUE (ring.push (3));
    EXPECT_EQ (drain (ring), (std::vector<int>{3}));
}

TEST (CircularFifo, WrapsAroundInOrder)
{
    CircularFifo<int, 3> ring;
    int next = 0;
    std::vector<int> popped;
    // Uneven batches walk both indices around the 4 cells several times.
    for (int round = 0; round < 10; ++round)
    {
        const int batch = 1 + round % 3;
        for (int i = 0; i < batch; ++i)
            ASSERT_TRUE (ring.push (next++));
        for (int item : drain (ring))
            popped.push_back (item);
        EXPECT_TRUE (ring.isEmpty());
    }
    ASSERT_EQ ((int) popped.size(), next);
    for (int i = 0; i < next; ++i)
        EXPECT_EQ (popped[(size_t) i], i);

    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE (ring.push (i));
    EXPECT_FALSE (ring.push (3));
}

TEST (CircularFifo, AHandlerMayPushIntoTheRingItDrains)
{
    CircularFifo<int, 2> ring;
    ring.push (1);
    ring.push (2);
    std::vector<int> handled;
    int item = 0;
    while (ring.pop (item))
    {
        handled.push_back (item);
        // The ring was full when the item in hand was taken; its cell is already free.
        if (item < 4)
        {
            EXPECT_TRUE (ring.push (item + 2));
        }
    }
    EXPECT_EQ (handled, (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST (CircularFifo, DiscardDropsEveryPendingItem)
{
    CircularFifo<int, 4> ring;
    ring.push (1);
    ring.push (2);
    ring.discard();
    EXPECT_TRUE (ring.isEmpty());
    EXPECT_TRUE (ring.push (3));
    EXPECT_EQ (drain (ring), (std::vector<int>{3}));
}

// What a popped item refers to is released by the consumer, not left in the cell for the
// producer's next push to free.
TEST (CircularFifo, PopReleasesTheItemOnTheConsumerSide)
{
    CircularFifo<std::shared_ptr<int>, 4> ring;
    auto payload = std::make_shared<int> (7);
    ring.push (payload);
    EXPECT_EQ (payload.use_count(), 2);
    {
        std::shared_ptr<int> popped;
        ASSERT_TRUE (ring.pop (popped));
        EXPECT_EQ (payload.use_count(), 2);
    }
    EXPECT_EQ (payload.use_count(), 1);

    ring.push (payload);
    ring.discard();
    EXPECT_EQ (payload.use_count(), 1);
}

} // namespace
