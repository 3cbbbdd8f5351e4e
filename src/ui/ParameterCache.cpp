/*
 * Packs each parameter's kind and value into one 64-bit word, so a single atomic load or store
 * moves both together. The queue calls write the word and then push its index, the set calls write
 * the word alone, and get unpacks it.
 */
#include "ui/ParameterCache.h"

#include <cstring>

namespace qn
{
namespace
{

constexpr std::uint64_t steppedFlag = std::uint64_t{1} << 32;

bool isIndex (int index) noexcept
{
    return index >= 0 && index < paramCount;
}

std::uint64_t packStep (int step) noexcept
{
    // A step of -1 becomes 0x1ffffffff: the unsigned cast keeps the sign out of the high half, and
    // get casts the low half back to -1.
    return steppedFlag | (std::uint32_t) step;
}

std::uint64_t packValue (float value) noexcept
{
    // 1.0f becomes 0x3f800000, with the step flag clear.
    std::uint32_t bits = 0;
    std::memcpy (&bits, &value, sizeof (bits));
    return bits;
}

} // namespace

void ParameterCache::queueParameterStep (int index, int step)
{
    if (!isIndex (index))
        return;
    // The entry is stored before its index is pushed; in the other order a reader could pop the
    // index and still find the old entry.
    setStep (index, step);
    changedIndices.push (index);
}

void ParameterCache::queueParameterValue (int index, float value)
{
    if (!isIndex (index))
        return;
    setValue (index, value);
    changedIndices.push (index);
}

void ParameterCache::setStep (int index, int step) noexcept
{
    if (isIndex (index))
        entries[(size_t) index].store (packStep (step), std::memory_order_relaxed);
}

void ParameterCache::setValue (int index, float value) noexcept
{
    if (isIndex (index))
        entries[(size_t) index].store (packValue (value), std::memory_order_relaxed);
}

ParameterCacheEntry ParameterCache::get (int index) const noexcept
{
    if (!isIndex (index))
        return {};
    const auto word = entries[(size_t) index].load (std::memory_order_relaxed);
    ParameterCacheEntry entry;
    entry.stepped = (word & steppedFlag) != 0;
    const auto low = (std::uint32_t) (word & 0xffffffffu);
    if (entry.stepped)
        entry.step = (int) low;
    else
        std::memcpy (&entry.value, &low, sizeof (low));
    return entry;
}

} // namespace qn
