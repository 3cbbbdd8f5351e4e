// The lock-free set of indices that wait for the drain: indices added one by one and gathered
// apart come out once each, in ascending order, and a drain leaves the set empty.
#include "engine/PendingParameters.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

std::vector<int> drained (qn::PendingParameters<1944>& pending)
{
    std::vector<int> indices;
    pending.drain ([&] (int index) { indices.push_back (index); });
    return indices;
}

TEST (PendingParameters, AddedAndGatheredIndicesDrainOnceEachInAscendingOrder)
{
    const struct
    {
        std::vector<int> added, gathered, expected;
    } cases[] = {
        {{}, {}, {}},
        {{1943, 5, 5, 64}, {}, {5, 64, 1943}},
        {{}, {63, 0, 63, 1000}, {0, 63, 1000}},
        {{700, 2, 1943}, {2, 1500, 0, 700}, {0, 2, 700, 1500, 1943}},
    };
    for (const auto& c : cases)
    {
        qn::PendingParameters<1944> pending;
        decltype (pending)::Gathered gathered;
        for (const int index : c.added)
            pending.add (index);
        for (const int index : c.gathered)
            gathered.add (index);
        EXPECT_TRUE (pending.isEmpty() == c.added.empty());
        pending.add (gathered);
        EXPECT_EQ (pending.isEmpty(), c.expected.empty());
        for (const int index : c.expected)
            EXPECT_TRUE (pending.contains (index)) << index;

        EXPECT_EQ (drained (pending), c.expected);
        EXPECT_TRUE (pending.isEmpty());
        EXPECT_TRUE (drained (pending).empty());
    }
}

} // namespace
