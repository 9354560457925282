// Counts calls of the global operator new while `countingAllocations` is set: the test
// program that links allocation_count.cpp replaces operator new and delete with ones that
// tally and hand memory from malloc to free.
#pragma once

#include <atomic>

namespace talvorn::testing {

extern std::atomic<bool> countingAllocations;
extern std::atomic<int> allocationCount;

}  // namespace talvorn::testing
