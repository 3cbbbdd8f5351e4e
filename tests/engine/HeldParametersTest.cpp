// The set of held host changes: membership, release by index, and the release of passed holds
// in ascending order of index whatever the order they were held in.
#include "engine/HeldParameters.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace
{

// Six calls to hold name four different indices, so the size must be 4: holding an index twice
// counts once.
TEST (HeldParameters, HoldsEachIndexOnceAndReleasesItByIndex)
{
    qn::HeldParameters<16> held;
    for (const int index : {9, 3, 9, 15, 0, 3})
        held.hold (index);
    EXPECT_EQ (held.size(), 4);
    for (const int index : {0, 3, 9, 15})
        EXPECT_TRUE (held.contains (index)) << index;
    EXPECT_FALSE (held.contains (4));

    held.release (3);
    // Releasing an index that was never held, or that has been released already, changes nothing.
    // Only the first release of 3 lowers the size, from 4 to 3.
    held.release (4);
    held.release (3);
    EXPECT_EQ (held.size(), 3);
    EXPECT_FALSE (held.contains (3));
    EXPECT_TRUE (held.contains (15));

    held.clear();
    EXPECT_EQ (held.size(), 0);
    for (int index = 0; index < 16; ++index)
        EXPECT_FALSE (held.contains (index)) << index;
    // 15 is the highest index of a set for 16, and holding it again shows that the set can be used
    // after clear.
    held.hold (15);
    EXPECT_EQ (held.size(), 1);
}

TEST (HeldParameters, ReleasesPassedHoldsInAscendingOrder)
{
    qn::HeldParameters<2000> held;
    for (const int index : {1900, 24, 7, 1500, 16, 3, 1943})
        held.hold (index);

    const std::set<int> stillHeld{24, 1500};
    std::vector<int> applied;
    // The first callback says whether an index is still held and the second receives those that
    // are not. Of the seven indices, 24 and 1500 stay and the other five are applied in ascending
    // order, although 1900 was held first.
    held.releasePassed ([&] (int index) { return stillHeld.count (index) != 0; },
                        [&] (int index)
                        {
                            // Released before any is applied.
                            EXPECT_FALSE (held.contains (index));
                            applied.push_back (index);
                        });
    EXPECT_EQ (applied, (std::vector<int>{3, 7, 16, 1900, 1943}));
    EXPECT_EQ (held.size(), 2);
    EXPECT_TRUE (held.contains (24));
    EXPECT_TRUE (held.contains (1500));

    applied.clear();
    // When every hold still stands, nothing is applied.
    held.releasePassed ([] (int) { return true; }, [&] (int index) { applied.push_back (index); });
    EXPECT_TRUE (applied.empty());
}

} // namespace
