/*
 * Checks the serializable dictionary and lists both as containers and in their JSON form. The
 * dictionary is stored as an ordered list of entries, so authored data may hold a key twice; the
 * tests fix which entry wins and what writing and removing then do. They also pin down the exact
 * stored text and how absent members are read.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "core/base/SerializableDictionary.h"
#include "core/base/SerializableList.h"
#include "core/base/StringSerializableList.h"

using namespace ZEV::Base;
using nlohmann::json;

namespace {

using Dictionary = SerializableDictionary<std::string, int>;

// Gives one name per stored entry, so a duplicated key shows up twice.
std::vector<std::string> KeysOf(const Dictionary& d) {
    std::vector<std::string> keys;
    for (const auto& key : d.Keys()) keys.push_back(key);
    return keys;
}

// Authored data holding "a" twice, first with 1 and then with 2.
Dictionary WithDuplicate() {
    // Here "b" sits between the two entries for "a", so index 0 and index 2 tell the first from
    // the last.
    return json::parse(R"({"data":[{"key":"a","value":1},{"key":"b","value":5},{"key":"a","value":2}]})")
        .get<Dictionary>();
}

TEST(SerializableDictionary, FirstOfDuplicateKeysWins) {
    Dictionary d = WithDuplicate();
    EXPECT_EQ(d.Count(), 3);
    EXPECT_EQ(d["a"], 1);
    EXPECT_TRUE(d.ContainsKey("a"));
    EXPECT_EQ(d.GetIndex("a"), 0);

    // Writes to the entry that the lookup finds, index 0, and leaves the shadowed one at index 2
    // alone.
    d.Set("a", 3);
    EXPECT_EQ(d.data[0].value, 3);
    EXPECT_EQ(d.data[2].value, 2);

    // Removes every entry with this key, so the count falls from 3 to 1. Removing just the first
    // would let the shadowed value 2 surface.
    d.RemoveKey("a");
    EXPECT_EQ(d.Count(), 1);
    EXPECT_FALSE(d.ContainsKey("a"));
    EXPECT_EQ(KeysOf(d), std::vector<std::string>{"b"});
}

TEST(SerializableDictionary, MissingKeyGivesTheDefault) {
    Dictionary d = WithDuplicate();
    // Unlike std::map, reading an absent key must not insert it; the count is still 3 at the end.
    EXPECT_EQ(d["missing"], 0);
    EXPECT_EQ(d.GetValueForKey("missing", 42), 42);
    EXPECT_EQ(d.GetValueForKey("b", 42), 5);
    EXPECT_EQ(d.GetIndex("missing"), -1);
    EXPECT_EQ(d.Count(), 3);
}

TEST(SerializableDictionary, NewKeyIsAppendedLastAndKeysAreLive) {
    Dictionary d = WithDuplicate();
    // Taken before "c" is added. The view must read the dictionary when it is iterated, or "c"
    // would be absent from it.
    auto keys = d.Keys();
    d.Set("c", 7);
    std::vector<std::string> seen(keys.begin(), keys.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "a", "c"}));
    std::vector<int> values;
    for (const auto& entry : d) values.push_back(entry.Value());
    EXPECT_EQ(values, (std::vector<int>{1, 5, 2, 7}));
}

// The stored keys are the underlying numbers, so the explicit values matter: 7 has to come back as
// High.
enum class Bucket { Low = 1, High = 7 };

TEST(SerializableDictionary, EnumerationKeysMatchByValue) {
    auto d = json::parse(R"({"data":[{"key":7,"value":0.5},{"key":1,"value":2.0}]})")
                 .get<SerializableDictionary<Bucket, float>>();
    EXPECT_FLOAT_EQ(d.GetValueForKey(Bucket::High, -1.0f), 0.5f);
    EXPECT_FLOAT_EQ(d[Bucket::Low], 2.0f);
    EXPECT_TRUE((SerializableDictionary<Bucket, float>::CompareKeys(Bucket::High, static_cast<Bucket>(7))));
}

TEST(SerializableDictionary, StoredFormRoundTripsInOrder) {
    Dictionary d;
    // Inserted with "z" before "a", so a container that sorted its keys would fail the comparison.
    d.Set("z", 1);
    d.Set("a", 2);
    const json stored = d;
    EXPECT_EQ(stored.dump(), R"({"data":[{"key":"z","value":1},{"key":"a","value":2}]})");
    EXPECT_EQ(KeysOf(stored.get<Dictionary>()), (std::vector<std::string>{"z", "a"}));

    // Members that are absent leave what is there.
    json::parse("{}").get_to(d);
    EXPECT_EQ(d.Count(), 2);
    auto partial = json::parse(R"({"data":[{"key":"k"}]})").get<Dictionary>();
    // An entry stored without a value gets 0, the same result as for an absent key; ContainsKey
    // tells the two apart.
    EXPECT_EQ(partial["k"], 0);
    EXPECT_TRUE(partial.ContainsKey("k"));
}

TEST(SerializableList, StoredAsInnerList) {
    auto states = json::parse(R"({"innerList":["Idle","Open","Idle"]})").get<StringSerializableList>();
    EXPECT_EQ(states.Count(), 3);
    EXPECT_EQ(states.IndexOf("Open"), 1);
    EXPECT_EQ(states.LastIndexOf("Idle"), 2);
    const json stored = states;
    EXPECT_EQ(stored.dump(), R"({"innerList":["Idle","Open","Idle"]})");

    SerializableList<int> numbers{1, 2};
    json::parse("{}").get_to(numbers);
    EXPECT_EQ(numbers.ToArray(), (std::vector<int>{1, 2}));

    // Flags are real elements, not bit proxies.
    auto flags = json::parse(R"({"innerList":[true,false]})").get<SerializableList<bool>>();
    // With a std::vector<bool> this reference would bind to a temporary copy and stay true. It has
    // to see the later Set, so the elements must be real bools.
    const bool& first = flags[0];
    flags.Set(0, false);
    EXPECT_FALSE(first);
    EXPECT_EQ(json(flags).dump(), R"({"innerList":[false,false]})");
}

} // namespace
