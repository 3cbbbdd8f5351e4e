// The counting global operator new behind AllocationCounter. Linking this file replaces the
// allocation functions of the whole executable; they count only on a thread that has an
// AllocationCounter alive.
#include "support/AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace
{

// Being thread-local, this keeps allocations made by other threads out of the count, and it starts
// false so that nothing counts before a counter exists.
thread_local bool countingHere = false;
// One total for the whole process: constructing a counter on any thread sets it back to zero, so
// two counters must not be alive at once.
std::atomic<int> allocations{0};

void* allocate (std::size_t size)
{
    if (countingHere)
        ++allocations;
    // A request for zero bytes asks for one, because malloc (0) may return null, which would be
    // taken here for exhausted memory.
    if (void* p = std::malloc (size == 0 ? 1 : size))
        return p;
    throw std::bad_alloc();
}

void* allocateAligned (std::size_t size, std::size_t alignment)
{
    if (countingHere)
        ++allocations;
    // Rounds the size up to a multiple of the alignment, as std::aligned_alloc may require: 100
    // bytes at alignment 64 become (100 + 63) / 64 * 64 = 128. Size 0 stays 0, so the next line
    // asks for one full alignment instead.
    const auto rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc (alignment, rounded == 0 ? alignment : rounded))
        return p;
    throw std::bad_alloc();
}

} // namespace

AllocationCounter::AllocationCounter()
{
    allocations = 0;
    countingHere = true;
}

AllocationCounter::~AllocationCounter()
{
    countingHere = false;
}

int AllocationCounter::count() const
{
    return allocations.load();
}

void* operator new (std::size_t size)
{
    return allocate (size);
}
void* operator new[] (std::size_t size)
{
    return allocate (size);
}
void* operator new (std::size_t size, const std::nothrow_t&) noexcept
{
    // The nothrow form must report failure as null, so the bad_alloc from allocate ends here.
    try
    {
        return allocate (size);
    }
    catch (...)
    {
        return nullptr;
    }
}
void* operator new[] (std::size_t size, const std::nothrow_t& tag) noexcept
{
    return operator new (size, tag);
}
void* operator new (std::size_t size, std::align_val_t alignment)
{
    return allocateAligned (size, (std::size_t) alignment);
}
void* operator new[] (std::size_t size, std::align_val_t alignment)
{
    return allocateAligned (size, (std::size_t) alignment);
}
void operator delete (void* p) noexcept
{
    std::free (p);
}
void operator delete[] (void* p) noexcept
{
    std::free (p);
}
void operator delete (void* p, std::size_t) noexcept
{
    std::free (p);
}
void operator delete[] (void* p, std::size_t) noexcept
{
    std::free (p);
}
void operator delete (void* p, std::align_val_t) noexcept
{
    std::free (p);
}
void operator delete[] (void* p, std::align_val_t) noexcept
{
    std::free (p);
}
void operator delete (void* p, std::size_t, std::align_val_t) noexcept
{
    std::free (p);
}
void operator delete[] (void* p, std::size_t, std::align_val_t) noexcept
{
    std::free (p);
}
