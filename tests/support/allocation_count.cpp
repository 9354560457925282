#include "allocation_count.h"

#include <cstdlib>
#include <new>

namespace talvorn::testing {

std::atomic<bool> countingAllocations{false};
std::atomic<int> allocationCount{0};

}  // namespace talvorn::testing

using talvorn::testing::allocationCount;
using talvorn::testing::countingAllocations;

// The replacement pair hands memory from malloc to free; the compiler cannot see that.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    if (countingAllocations) ++allocationCount;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
// std::stable_sort takes its buffer through the nothrow form.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    if (countingAllocations) ++allocationCount;
    return std::malloc(size == 0 ? 1 : size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    ::operator delete(memory);
}
