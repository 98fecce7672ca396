#pragma once
#include <ranges>
#include <utility>

namespace ZEV::Base {

class ExtensionMethods {
public:
    ExtensionMethods() = delete;

    // Calls the action on every element in enumeration order; a failing action stops the walk.
    template <std::ranges::input_range R, class F>
    static void ForEach(R&& sequence, F&& action) {
        for (auto&& element : sequence) action(element);
    }
};

} // namespace ZEV::Base
