// Parameter indices that wait for the end of the next drain: a set that any thread adds to
// without a lock and the drain empties in ascending order, so that a full update ring never
// makes a setter wait for the audio thread, and an index set many times between two drains is
// looked at once.
#pragma once

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>

namespace qn
{

template <int Capacity>
class PendingParameters
{
    static constexpr int wordBits = 64;
    static constexpr std::size_t wordCount = (Capacity + wordBits - 1) / wordBits;
    static std::size_t wordOf (int index) noexcept { return (std::size_t) (index / wordBits); }
    static std::uint64_t bitOf (int index) noexcept
    {
        return std::uint64_t{1} << (unsigned) (index % wordBits);
    }

public:
    // [any thread] After the index's newest value is in the value table: the drain that takes
    // the index reads the table afterwards, so it sees that value or a newer one.
    void add (int index) noexcept
    {
        words[wordOf (index)].fetch_or (bitOf (index), std::memory_order_release);
        added.store (true, std::memory_order_release);
    }

    // Indices that one thread gathers on its own, with plain stores, to add to a set in one
    // go: the drain gathers the host's changes from the update ring so, because an atomic
    // change per item would contend with the setters that add to the set meanwhile.
    class Gathered
    {
    public:
        void add (int index) noexcept { words[wordOf (index)] |= bitOf (index); }

    private:
        friend class PendingParameters;
        std::array<std::uint64_t, wordCount> words{};
    };

    // [any thread] add() for every gathered index, one atomic change per word that has any.
    void add (const Gathered& gathered) noexcept
    {
        bool any = false;
        for (size_t w = 0; w < words.size(); ++w)
            if (gathered.words[w] != 0)
            {
                words[w].fetch_or (gathered.words[w], std::memory_order_release);
                any = true;
            }
        if (any)
            added.store (true, std::memory_order_release);
    }

    // [any thread] Whether the index waits for the drain.
    bool contains (int index) const noexcept
    {
        return (words[wordOf (index)].load (std::memory_order_relaxed) & bitOf (index)) != 0;
    }

    // [the drain] Takes every index added so far out of the set and calls apply for each, in
    // ascending order; an index added again meanwhile waits for the next drain.
    template <typename Apply>
    void drain (Apply apply)
    {
        // An add sets its bit before the flag: whatever this drain misses of an add that runs
        // meanwhile has the flag set again for the next.
        if (!added.exchange (false, std::memory_order_acq_rel))
            return;
        for (size_t w = 0; w < words.size(); ++w)
        {
            if (words[w].load (std::memory_order_relaxed) == 0)
                continue;
            auto bits = words[w].exchange (0, std::memory_order_acquire);
            while (bits != 0)
            {
                const int bit = __builtin_ctzll (bits);
                bits &= bits - 1;
                apply ((int) w * wordBits + bit);
            }
        }
    }

    // [the drain] Forgets every index without applying it.
    void clear() noexcept
    {
        added.store (false, std::memory_order_relaxed);
        for (auto& word : words)
            word.store (0, std::memory_order_relaxed);
    }

    // [any thread] Nothing was added since the last drain began: one load, so that the drain of
    // a block without changes looks at no word of the set.
    bool isEmpty() const noexcept { return !added.load (std::memory_order_acquire); }

private:
    std::array<std::atomic<std::uint64_t>, wordCount> words{};
    std::atomic<bool> added{false};
    static_assert (std::atomic<std::uint64_t>::is_always_lock_free);
};

} // namespace qn
