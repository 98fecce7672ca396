#pragma once
#include <cstddef>

namespace ZEV::MVVM::Testing {

// Counts the heap allocations made through operator new while one is alive (the test binary replaces
// the global operator new).
class AllocationCounter {
public:
    AllocationCounter();
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::size_t Count() const;
};

} // namespace ZEV::MVVM::Testing
