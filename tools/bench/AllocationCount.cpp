/*
 * Replaces the global operator new and delete with malloc and free, and counts the calls to new
 * separately for each thread.
 */
#include "AllocationCount.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t count = 0;

} // namespace

std::size_t bench::allocationCount()
{
    return count;
}

void* operator new(std::size_t size)
{
    ++count;
    // malloc(0) may return null, which would be taken for a lack of memory below.
    void* memory = std::malloc(size == 0 ? 1 : size);
    return memory ? memory : throw std::bad_alloc();
}

void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t /*size*/) noexcept
{
    std::free(memory);
}
