// The host changes that a hold-off keeps back: a set of parameter indices that costs what it
// holds, not the size of the index space.
#pragma once

#include <algorithm>
#include <array>

namespace qn
{

// Audio thread (the drain), or any thread under the processor's callback lock.
template <int Capacity>
class HeldParameters
{
public:
    bool contains (int index) const { return slots[(size_t) index] >= 0; }
    int size() const { return count; }

    void hold (int index)
    {
        if (contains (index))
            return;
        slots[(size_t) index] = count;
        indices[(size_t) count++] = index;
    }

    void release (int index)
    {
        const int slot = slots[(size_t) index];
        if (slot < 0)
            return;
        const int last = indices[(size_t) --count];
        indices[(size_t) slot] = last;
        slots[(size_t) last] = slot;
        slots[(size_t) index] = -1;
    }

    void clear()
    {
        for (int i = 0; i < count; ++i)
            slots[(size_t) indices[(size_t) i]] = -1;
        count = 0;
    }

    // Releases every index whose hold has passed and then calls apply for each, in ascending
    // order of index.
    template <typename StillHeld, typename Apply>
    void releasePassed (StillHeld stillHeld, Apply apply)
    {
        int passed = 0;
        for (int i = 0; i < count; ++i)
            if (!stillHeld (indices[(size_t) i]))
                released[(size_t) passed++] = indices[(size_t) i];
        if (passed == 0)
            return;
        std::sort (released.begin(), released.begin() + passed);
        for (int i = 0; i < passed; ++i)
            release (released[(size_t) i]);
        for (int i = 0; i < passed; ++i)
            apply (released[(size_t) i]);
    }

private:
    std::array<int, Capacity> indices{};
    std::array<int, Capacity> released{};
    std::array<int, Capacity> slots = filledSlots();
    int count = 0;

    static std::array<int, Capacity> filledSlots()
    {
        std::array<int, Capacity> empty{};
        empty.fill (-1);
        return empty;
    }
};

} // namespace qn
