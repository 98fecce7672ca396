/*
 * Checks a dictionary that keeps a visible list of entries beside its lookup by key, and that the
 * two still agree after loading, setting, removing, clearing and cloning. Most cases fill a
 * dictionary from JSON or by Add, change it through its methods, then compare the whole list in
 * order, so a stale position or a leftover entry shows up. The final case stands apart and covers
 * the untyped setter of a single key/value pair.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Fields.h"
#include "engine/scene/Object.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "game/context/GenericDictionary.h"
#include "game/context/KeyValue.h"

using namespace Engine;

namespace {

using Dictionary = GenericDictionary<std::string, int>;
using Entries = std::vector<std::pair<std::string, int>>;

// Flattens the list into plain pairs, so order and repeated keys can be compared in one
// expectation that the lookup by key would hide.
Entries ListOf(const Dictionary& d) {
    Entries out;
    for (const auto& entry : d.List()) out.emplace_back(entry.Key, entry.Value);
    return out;
}

// Takes the entry objects without the enclosing brackets. Going through the field loader lets a
// repeated key in, which Add would refuse with an exception.
Dictionary Loaded(const std::string& entries) {
    Dictionary d;
    Fields::FromJsonOverwrite("{\"list\": [" + entries + "]}", d);
    return d;
}

class Overrides : public Behaviour {
public:
    // Named in the field macro below, which is how a clone of the component gets its entries.
    Dictionary values;
    ENGINE_DERIVED_FIELDS(Overrides, Behaviour, values)
};

class GenericDictionaryTest : public Testing::EngineTest {};

TEST_F(GenericDictionaryTest, ARepeatedKeyLoadsWithACollisionAndTheFirstValue) {
    Dictionary d = Loaded(R"({"Key": "a", "Value": 1}, {"Key": "b", "Value": 2}, {"Key": "a", "Value": 3})");
    EXPECT_TRUE(d.keyCollision);
    // Counts distinct keys, not list entries: three entries loaded, two keys.
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d["a"], 1);
    // Set writes to the entry the lookup points at, the first a at index 0. The repeat at index 2
    // keeps its 3.
    d.Set("a", 5);
    EXPECT_EQ(ListOf(d), (Entries{{"a", 5}, {"b", 2}, {"a", 3}}));

    // Removing a takes out both entries, so a reload cannot bring the repeat back.
    EXPECT_TRUE(d.Remove("a"));
    EXPECT_EQ(ListOf(d), (Entries{{"b", 2}}));
    // Removing both a entries moves b from index 1 to 0, so this write lands correctly only if the
    // stored position moved too.
    d.Set("b", 7);
    EXPECT_EQ(ListOf(d), (Entries{{"b", 7}}));
    Dictionary again;
    Fields::FromJsonOverwrite(Fields::ToJson(d), again);
    EXPECT_FALSE(again.keyCollision);
    EXPECT_FALSE(again.ContainsKey("a"));
    EXPECT_EQ(again.Count(), 1);
    EXPECT_FALSE(again.Remove("a"));
}

TEST_F(GenericDictionaryTest, PositionsStayInStepAfterARemoval) {
    Dictionary d = Loaded(R"({"Key": "a", "Value": 1}, {"Key": "b", "Value": 2}, {"Key": "c", "Value": 3})");
    EXPECT_TRUE(d.Remove("b"));
    // With b gone, c sits at index 1 instead of 2. The old index would point past the two
    // remaining entries.
    d.Set("c", 4);
    EXPECT_EQ(ListOf(d), (Entries{{"a", 1}, {"c", 4}}));
    d.Set("d", 6);
    EXPECT_EQ(ListOf(d), (Entries{{"a", 1}, {"c", 4}, {"d", 6}}));
    // Removal by pair needs the value to match as well as the key.
    EXPECT_FALSE(d.Remove(Dictionary::KeyValuePair("a", 2)));
    EXPECT_TRUE(d.Remove(Dictionary::KeyValuePair("a", 1)));
    EXPECT_EQ(d.Keys(), (std::vector<std::string>{"c", "d"}));
}

TEST_F(GenericDictionaryTest, AddOfAnExistingKeyFailsAndLeavesTheList) {
    Dictionary d;
    d.Add("a", 1);
    EXPECT_THROW(d.Add("a", 2), ArgumentException);
    EXPECT_EQ(ListOf(d), (Entries{{"a", 1}}));
    EXPECT_EQ(d["a"], 1);
    EXPECT_THROW(d["missing"], KeyNotFoundException);
    d.Clear();
    EXPECT_EQ(d.Count(), 0);
    EXPECT_TRUE(d.List().empty());
}

TEST_F(GenericDictionaryTest, CopyToChecksItsArguments) {
    Dictionary d = Loaded(R"({"Key": "a", "Value": 1}, {"Key": "b", "Value": 2}, {"Key": "c", "Value": 3})");
    auto message = [&](std::vector<Dictionary::KeyValuePair>* array, int index) -> std::string {
        try {
            d.CopyTo(array, index);
        } catch (const ArgumentException& e) {
            return e.what();
        }
        return "copied";
    };
    std::vector<Dictionary::KeyValuePair> two(2);
    std::vector<Dictionary::KeyValuePair> four(4);
    EXPECT_EQ(message(nullptr, 0), "The array cannot be null.");
    EXPECT_EQ(message(&four, -1), "The starting array index cannot be negative.");
    // Index 1 of two leaves one slot for three entries. Index 1 of four leaves exactly three,
    // which is enough.
    EXPECT_EQ(message(&two, 1), "The destination array has fewer elements than the collection.");
    EXPECT_EQ(message(&four, 1), "copied");
    EXPECT_EQ(four[1], Dictionary::KeyValuePair("a", 1));
    EXPECT_EQ(four[3], Dictionary::KeyValuePair("c", 3));
}

TEST_F(GenericDictionaryTest, AnInstantiatedCopyRebuildsItsMap) {
    Ref<SceneObject> original = SceneObject::Create("Prey");
    original->AddComponent<Overrides>()->values.Add("Idle", 3);
    Ref<SceneObject> copy = Object::Instantiate(original);
    Dictionary& values = copy->GetComponent<Overrides>()->values;
    EXPECT_TRUE(values.ContainsKey("Idle"));
    // Had the clone's lookup missed the copied key, Set would have appended a second entry, as it
    // does for d above.
    values.Set("Idle", 4);
    EXPECT_EQ(ListOf(values), (Entries{{"Idle", 4}}));
}

TEST_F(GenericDictionaryTest, KeyValueSetChecksTheKeyBeforeTheValue) {
    Assets::Code::Model::KeyValue<std::string, int> pair("k", 1);
    Assets::Code::Model::IKeyValue& untyped = pair;
    untyped.Set(std::string("x"), 5);
    EXPECT_EQ(pair.key, "x");
    EXPECT_EQ(pair.value, 5);
    // An empty any stands for null and gives the default of the key and value types.
    untyped.Set(std::any(), std::any());
    EXPECT_EQ(pair.key, "");
    EXPECT_EQ(pair.value, 0);
    // The key is assigned before the value's type is checked, so a bad value leaves the new key
    // with the old value.
    EXPECT_THROW(untyped.Set(std::string("stored"), 2.5), InvalidCastException);
    EXPECT_EQ(pair.key, "stored");
    EXPECT_EQ(pair.value, 0);
    // An int is no string key, so this fails at the first step and changes neither member.
    EXPECT_THROW(untyped.Set(3, 4), InvalidCastException);
    EXPECT_EQ(pair.key, "stored");
}

} // namespace
