/*
 * Compares a merge sort that keeps its buffers between calls with std::stable_sort, over inputs
 * with long runs, nearly sorted inputs and shuffled ones. Keys are paired with their input
 * positions, so both lost stability and lost items show up. A second test sorts with a comparison
 * that answers at random and requires that the items survive.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/base/RunMergeSort.h"

using namespace Engine;

namespace {

// (key, position in the input): a stable sort keeps the positions of equal keys ascending.
using Item = std::pair<int, int>;

std::vector<Item> Numbered(const std::vector<int>& keys) {
    std::vector<Item> items;
    for (int i = 0; i < static_cast<int>(keys.size()); ++i) items.emplace_back(keys[static_cast<std::size_t>(i)], i);
    return items;
}

// A small generator that gives the same keys on each run. The unsigned seed wraps by design, and
// the shift drops the weak low bits and keeps the value below 2^24, so the cast is never negative
// and keys lie in 0 to range - 1.
std::vector<int> Shuffled(int n, int range, std::uint32_t seed) {
    std::vector<int> keys;
    for (int i = 0; i < n; ++i) {
        seed = seed * 1664525u + 1013904223u;
        keys.push_back(static_cast<int>(seed >> 8) % range);
    }
    return keys;
}

TEST(RunMergeSortTest, SortsStablyLikeTheStandardStableSort) {
    std::vector<int> ascending, descending, oneMovedForward, oneMovedBack, sawtooth;
    for (int i = 0; i < 300; ++i) {
        ascending.push_back(i / 3); // runs of equal keys
        descending.push_back(300 - i);
        sawtooth.push_back(i % 17);
    }
    oneMovedForward = ascending;
    // Takes the element at 10 to position 249 and shifts those between down by one, leaving a
    // single item out of place.
    std::rotate(oneMovedForward.begin() + 10, oneMovedForward.begin() + 11, oneMovedForward.begin() + 250);
    oneMovedBack = ascending;
    // The reverse: the element at 249 goes to position 10 and the others move up by one.
    std::rotate(oneMovedBack.begin() + 10, oneMovedBack.begin() + 249, oneMovedBack.begin() + 250);
    const std::vector<std::vector<int>> cases = {
        {},       {5},          {2, 1},      ascending, descending, oneMovedForward, oneMovedBack, sawtooth,
        Shuffled(1000, 50, 7), Shuffled(1000, 100000, 11), {3, 3, 2, 2, 1, 1}, {1, 3, 2, 3, 1, 2, 3},
    };
    const auto byKey = [](const Item& a, const Item& b) { return a.first < b.first; };
    RunMergeSort<Item> sort; // one sorter for all: its kept buffers must not carry anything over
    for (const auto& keys : cases) {
        SCOPED_TRACE(::testing::PrintToString(keys.size()));
        std::vector<Item> expected = Numbered(keys);
        std::stable_sort(expected.begin(), expected.end(), byKey);
        std::vector<Item> items = Numbered(keys);
        sort.Sort(items, byKey);
        // Pairs compare their positions too, which byKey ignores, so equal keys in the wrong order
        // fail here.
        EXPECT_EQ(items, expected);
    }
}

TEST(RunMergeSortTest, AnInconsistentOrderingStillGivesTheSameItems) {
    std::vector<int> keys = Shuffled(500, 1000, 3);
    std::vector<Item> items = Numbered(keys);
    std::uint32_t coin = 1;
    RunMergeSort<Item> sort;
    // The answer ignores its arguments and can contradict itself, which std::sort does not permit.
    // The order that results is arbitrary.
    sort.Sort(items, [&coin](const Item&, const Item&) {
        coin = coin * 1664525u + 1013904223u;
        return (coin >> 16) % 2 == 0;
    });
    std::vector<Item> expected = Numbered(keys);
    // Sorting by position restores the input order, so equality shows that no item was lost,
    // doubled or altered.
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.second < b.second; });
    EXPECT_EQ(items, expected);
}

} // namespace
