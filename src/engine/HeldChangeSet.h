// The parameter indices whose host change waits for the end of a hold-off.
#pragma once

#include "graph/Dimensions.h"

#include <juce_core/juce_core.h>

#include <array>

namespace qn
{

// A flag per index and their count, so that a drain with nothing held costs one comparison.
// [callback lock held] for every member.
class HeldChangeSet
{
public:
    HeldChangeSet() = default;

    bool isEmpty() const noexcept { return count == 0; }
    bool contains (int index) const noexcept { return flags[(size_t) index]; }

    // Marks or unmarks an index in 0..paramCount - 1.
    void set (int index, bool held) noexcept
    {
        auto& flag = flags[(size_t) index];
        if (flag != held)
        {
            flag = held;
            count += held ? 1 : -1;
        }
    }

    void clear() noexcept
    {
        flags.fill (false);
        count = 0;
    }

private:
    std::array<bool, paramCount> flags{};
    int count = 0;

    JUCE_DECLARE_NON_COPYABLE (HeldChangeSet)
};

} // namespace qn
