#pragma once
#include <cstddef>
#include <vector>

namespace ZEV::Rendering::Quality {

class QualityManagerExtensions {
public:
    // Same length and equal elements at every index (element equality of T; references by identity).
    template <class T>
    static bool ArrayElementsEqual(const std::vector<T>& a, const std::vector<T>& b) {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i])) return false;
        return true;
    }
};

} // namespace ZEV::Rendering::Quality
