#pragma once
#include <iterator>
#include <ranges>
#include <vector>

#include "core/base/Ordering.h"

namespace ZEV::Base {

class ListHelper {
public:
    ListHelper() = delete;

    // Fills result with the new-order list from list1 (the old order) to list2 (the new order):
    // entry i is the index in list1 of the first element equal to list2[i], or -1 when list1 has none.
    // result is cleared first and always ends with the length of list2.
    template <std::ranges::forward_range L1, std::ranges::forward_range L2>
    static void CreateReorderList(const L1& list1, const L2& list2, std::vector<int>& result) {
        CreateReorderList(list1, list2, result, [](const auto& a, const auto& b) { return DefaultEquals(a, b); });
    }

    // The same with a match of comparer(list2[i], e) for the elements e of list1.
    template <std::ranges::forward_range L1, std::ranges::forward_range L2, class Comparer>
    static void CreateReorderList(const L1& list1, const L2& list2, std::vector<int>& result, Comparer&& comparer) {
        result.clear();
        for (const auto& wanted : list2) {
            int found = -1, index = 0;
            for (const auto& element : list1) {
                if (comparer(wanted, element)) {
                    found = index;
                    break;
                }
                ++index;
            }
            result.push_back(found);
        }
    }
};

} // namespace ZEV::Base
