/*
 * Checks a map that iterates in insertion order and looks entries up by key. The tests insert,
 * erase and copy, then compare the order seen by walking the map with the lookups, since the two
 * views have to stay in step. They also pin which calls overwrite an existing entry, which leave
 * it alone and which throw, and that references survive growth.
 */
#include "engine/base/OrderedMap.h"

#include "engine/tests/ExceptionMessage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Engine;
using Engine::Testing::MessageOf;

namespace {
// Collects the keys through the iterators, so a test can compare them with what keys() reports.
template <typename K, typename V> std::vector<K> KeysByIteration(const OrderedMap<K, V>& map) {
    std::vector<K> keys;
    for (const auto& [key, value] : map) keys.push_back(key);
    return keys;
}
using Strings = std::vector<std::string>;
} // namespace

TEST(OrderedMap, IteratesInInsertionOrderAndKeepsPlacesOnUpdate) {
    OrderedMap<std::string, int> map;
    map["zebra"] = 1;
    map.Add("apple", 2);
    EXPECT_TRUE(map.insert({"mango", 3}).second);
    EXPECT_TRUE(map.emplace("kiwi", 4).second);
    EXPECT_TRUE(map.try_emplace("fig", 5).second);

    // For a key already present, insert returns the position of the old entry and keeps its value
    // 2. The indexing operator further down does overwrite, yet leaves "mango" in third place.
    const auto [position, inserted] = map.insert({"apple", 20});
    EXPECT_FALSE(inserted);
    EXPECT_EQ(position->second, 2);
    EXPECT_FALSE(map.emplace("zebra", 10).second);
    map["mango"] = 30;

    EXPECT_EQ(KeysByIteration(map), (Strings{"zebra", "apple", "mango", "kiwi", "fig"}));
    EXPECT_EQ(map.keys(), (Strings{"zebra", "apple", "mango", "kiwi", "fig"}));
    EXPECT_EQ(map.values(), (std::vector<int>{1, 2, 30, 4, 5}));
    EXPECT_EQ(map.size(), 5u);
}

TEST(OrderedMap, EraseKeepsTheOrderOfTheRestAndReaddingGoesToTheEnd) {
    OrderedMap<int, std::string> map{{3, "c"}, {1, "a"}, {2, "b"}, {5, "e"}};
    EXPECT_EQ(map.erase(1), 1u);
    EXPECT_EQ(map.erase(1), 0u);
    EXPECT_EQ(map.keys(), (std::vector<int>{3, 2, 5}));
    EXPECT_FALSE(map.contains(1));
    // An erased key has to vanish from lookup as well as from the order.
    EXPECT_EQ(map.find(1), map.end());
    map[1] = "again";
    EXPECT_EQ(map.keys(), (std::vector<int>{3, 2, 5, 1}));

    // Erasing through an iterator while walking.
    for (auto it = map.begin(); it != map.end();) it = it->first % 2 == 1 ? map.erase(it) : std::next(it);
    // 3, 5 and 1 are odd and went. The loop continued from the iterator erase returned, because
    // the erased one is no longer valid, and so it still visited 2, which stood right after 3.
    EXPECT_EQ(map.keys(), (std::vector<int>{2}));
    EXPECT_EQ(map.at(2), "b");

    map.clear();
    EXPECT_TRUE(map.empty());
    EXPECT_EQ(map.begin(), map.end());
    // Adding after clear shows that no trace of the old entries is left in the order.
    map[7] = "x";
    EXPECT_EQ(map.keys(), (std::vector<int>{7}));
}

TEST(OrderedMap, LookupsAndTheirFailures) {
    OrderedMap<std::string, int> map{{"one", 1}};
    int value = -1;
    EXPECT_TRUE(map.TryGetValue("one", value));
    EXPECT_EQ(value, 1);
    // Set back to -1 to show that a failed lookup leaves the output as it was.
    value = -1;
    EXPECT_FALSE(map.TryGetValue("two", value));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(map.count("one"), 1u);
    EXPECT_EQ(map.count("two"), 0u);

    EXPECT_EQ(MessageOf<KeyNotFoundException>([&] { map.at("two"); }),
              "The given key 'two' was not present in the dictionary.");
    EXPECT_EQ(MessageOf<ArgumentException>([&] { map.Add("one", 100); }),
              "An item with the same key has already been added. Key: one");
    // The refused Add changed neither the stored value nor the size.
    EXPECT_EQ(map.at("one"), 1);
    EXPECT_EQ(map.size(), 1u);

    // A key that is not a string has to be turned into text for the message.
    OrderedMap<int, int> numbers{{7, 0}};
    EXPECT_EQ(MessageOf<ArgumentException>([&] { numbers.Add(7, 1); }),
              "An item with the same key has already been added. Key: 7");
}

TEST(OrderedMap, TryEmplaceLeavesItsArgumentsWhenTheKeyIsPresent) {
    OrderedMap<std::string, std::unique_ptr<int>> map;
    map.try_emplace("a", std::make_unique<int>(1));
    auto second = std::make_unique<int>(2);
    EXPECT_FALSE(map.try_emplace("a", std::move(second)).second);
    // std::move is only a cast, so the pointer must still be owned here when nothing was inserted.
    // Had the map built the entry before looking for the key, it would be null.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(*map.at("a"), 1);
}

TEST(OrderedMap, ReferencesStayValidAndCopiesAreIndependent) {
    OrderedMap<std::string, int> map;
    map["first"] = 1;
    // Held across a thousand insertions and five hundred erasures. Storage that moved its entries
    // while growing would leave this reference dangling.
    int& first = map["first"];
    for (int i = 0; i < 1000; ++i) map[std::to_string(i)] = i;
    for (int i = 0; i < 1000; i += 2) map.erase(std::to_string(i));
    first = 42;
    EXPECT_EQ(map.at("first"), 42);
    // One entry, plus 1000, minus the 500 even numbers. "0" was among those, so "1" follows
    // "first".
    EXPECT_EQ(map.size(), 501u);
    EXPECT_EQ(std::next(map.begin())->first, "1");
    EXPECT_EQ(map.at("999"), 999);

    OrderedMap<std::string, int> copy = map;
    map["first"] = 0;
    map.erase("1");
    EXPECT_EQ(copy.at("first"), 42);
    EXPECT_TRUE(copy.contains("1"));
    copy.erase("first"); // the copy's index points into the copy
    EXPECT_TRUE(map.contains("first"));
    EXPECT_EQ(copy.size(), 500u);

    OrderedMap<std::string, int> moved = std::move(copy);
    // Lookup has to work after a move too, so the index must refer to the entries now owned by the
    // target.
    EXPECT_EQ(moved.at("3"), 3);
    EXPECT_EQ(moved.keys().front(), "1");
    // Assigning to the moved-from map has to make it fully usable again.
    copy = moved;
    EXPECT_EQ(copy.at("3"), 3);
}
