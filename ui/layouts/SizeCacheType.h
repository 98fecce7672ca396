#pragma once
#include <cstdint>

namespace ZEV::Layouts {

// How the element cache obtains the size of an element.
enum class SizeCacheType : std::int32_t {
    Never = 0,   // measured every time
    PerItem = 1, // measured once per position
    PerType = 2, // measured once per element type
    Custom = 3,  // asked from the adapter every time
};

} // namespace ZEV::Layouts
