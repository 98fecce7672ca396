/*
 * Pins down which writes make the modifiable value, dictionary and list fire their update event. A
 * value fires when Setup brings something different, and stores the new value either way. A
 * dictionary fires for a Set that adds or replaces, for a removal that succeeds and for Clear, but
 * not for Add, whereas a list fires when its content really changes. What counts as equal depends
 * on the type and on the container, which is why records, objects and pointers without comparison
 * get cases of their own.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/base/Exceptions.h"
#include "mvvm/mvvm/ModifiableDictionary.h"
#include "mvvm/mvvm/ModifiableList.h"
#include "mvvm/mvvm/ModifiableValue.h"

using namespace ZEV::MVVM;

namespace {

// A plain value record that declares neither equality nor ordering.
struct Record {
    int x = 0;
};
// A model object without equality, compared by identity.
struct Model {
    int level = 0;
};
// A model with value equality and an ordering.
struct Rank {
    int value = 0;
    friend bool operator==(const Rank&, const Rank&) = default;
    friend auto operator<=>(const Rank&, const Rank&) = default;
};
enum class Mode { Idle, Hunt };

// How many times Setup(b) fires on a value that holds a.
template <class T>
int FiresOnSetup(T a, T b) {
    // Constructed before the listener is added, so only the effect of Setup is counted.
    ModifiableValue<T> value(std::move(a));
    int fired = 0;
    value.update.Add([&](const T&) { ++fired; });
    value.Setup(std::move(b));
    return fired;
}

// The value type differs from row to row, but a parameterised suite needs a single parameter type,
// so each row wraps its typed call in a function that returns the number of fires.
struct CompareCase {
    const char* name;
    std::function<int()> fires;
    int expected;
};

class ModifiableValueCompare : public ::testing::TestWithParam<CompareCase> {};

TEST_P(ModifiableValueCompare, SetupFiresOnlyForAChange) { EXPECT_EQ(GetParam().fires(), GetParam().expected); }

// NaN is not equal to itself under ==, so a plain comparison would fire at every Setup of NaN. The
// table expects NaN to NaN to be no change.
const auto nan = std::numeric_limits<float>::quiet_NaN();
// One instance shared by the rows, so that "object_same" really passes the same pointer twice.
const auto sharedModel = std::make_shared<Model>();

// The rows without equality are the ones to watch: two records with the same x fire, and so do two
// distinct Model objects, while two distinct Rank objects with value 2 do not, because the objects
// behind the pointers are compared. An empty optional differs from one that holds 0. The last
// argument turns the row name into the test name, so names must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    ModifiableValue, ModifiableValueCompare,
    ::testing::Values(
        CompareCase{"int_equal", [] { return FiresOnSetup(3, 3); }, 0},
        CompareCase{"int_different", [] { return FiresOnSetup(3, 4); }, 1},
        CompareCase{"float_nan_to_nan", [] { return FiresOnSetup(nan, nan); }, 0},
        CompareCase{"float_number_to_nan", [] { return FiresOnSetup(1.0f, nan); }, 1},
        CompareCase{"bool_equal", [] { return FiresOnSetup(true, true); }, 0},
        CompareCase{"enum_different", [] { return FiresOnSetup(Mode::Idle, Mode::Hunt); }, 1},
        CompareCase{"text_equal", [] { return FiresOnSetup<std::string>("a", "a"); }, 0},
        CompareCase{"colour_equal_record", [] { return FiresOnSetup(Engine::Color(1, 0, 0), Engine::Color(1, 0, 0)); }, 0},
        CompareCase{"record_without_equality", [] { return FiresOnSetup(Record{1}, Record{1}); }, 1},
        CompareCase{"object_same", [] { return FiresOnSetup(sharedModel, sharedModel); }, 0},
        CompareCase{"object_distinct_without_equality",
                    [] { return FiresOnSetup(std::make_shared<Model>(), std::make_shared<Model>()); }, 1},
        CompareCase{"object_distinct_with_equality",
                    [] { return FiresOnSetup(std::make_shared<Rank>(Rank{2}), std::make_shared<Rank>(Rank{2})); }, 0},
        CompareCase{"object_none_to_none",
                    [] { return FiresOnSetup(std::shared_ptr<Model>(), std::shared_ptr<Model>()); }, 0},
        CompareCase{"object_none_to_present", [] { return FiresOnSetup(std::shared_ptr<Model>(), sharedModel); }, 1},
        CompareCase{"optional_none_to_none",
                    [] { return FiresOnSetup(std::optional<int>(), std::optional<int>()); }, 0},
        CompareCase{"optional_none_to_value", [] { return FiresOnSetup(std::optional<int>(), std::optional<int>(0)); }, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ModifiableValue, ConstructionFiresNothingAndSetupStoresEvenAnEqualValue) {
    auto first = std::make_shared<Rank>(Rank{1});
    auto second = std::make_shared<Rank>(Rank{1});
    ModifiableValue<std::shared_ptr<Rank>> value(first);
    std::vector<std::shared_ptr<Rank>> seen;
    value.update.Add([&](const std::shared_ptr<Rank>& v) { seen.push_back(v); });
    // Equal by value but another object: no update goes out, yet the pointer is replaced, so a
    // listener that kept the first pointer now holds a different instance from the one stored.
    value.Setup(second);
    EXPECT_TRUE(seen.empty());
    EXPECT_EQ(value.Value(), second) << "an equal but distinct instance replaces the stored one";
    value.Setup(std::make_shared<Rank>(Rank{2}));
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0]->value, 2);
}

TEST(ModifiableValue, CompareCanBeOverridden) {
    struct Always : ModifiableValue<int> {
        using ModifiableValue<int>::ModifiableValue;
        // Compare answers whether two values are the same; with false every Setup counts as a
        // change, even from 1 to 1.
        bool Compare(const int&, const int&) const override { return false; }
    };
    Always value(1);
    int fired = 0;
    value.AddUpdateListener([&](const int&) { ++fired; });
    value.Setup(1);
    EXPECT_EQ(fired, 1);
}

// Provides one dictionary whose values are ordered and one whose values are pointers to a type
// without ordering, each with a counter of its updates.
class ModifiableDictionaryTest : public ::testing::Test {
protected:
    ModifiableDictionaryTest() {
        ranks.update.Add([this](const auto&) { ++rankFires; });
        models.update.Add([this](const auto&) { ++modelFires; });
    }
    ModifiableDictionary<std::string, int> ranks;
    ModifiableDictionary<int, std::shared_ptr<Model>> models;
    int rankFires = 0;
    int modelFires = 0;
};

TEST_F(ModifiableDictionaryTest, WritesFireWhenTheyAddOrReplace) {
    ranks.Set("a", 1);
    EXPECT_EQ(rankFires, 1) << "adding through a write";
    ranks.Set("a", 1);
    EXPECT_EQ(rankFires, 1) << "equal by ordering";
    ranks.Set("a", 2);
    EXPECT_EQ(rankFires, 2);
    EXPECT_EQ(ranks["a"], 2);
    // Reading an absent key gives the default of the value type and does not throw.
    EXPECT_EQ(ranks["absent"], 0);

    auto model = std::make_shared<Model>();
    models.Set(1, model);
    // The very same pointer fires again here, whereas ModifiableValue treats it as no change.
    models.Set(1, model);
    EXPECT_EQ(modelFires, 2) << "a value type without ordering changes at every write";
}

TEST_F(ModifiableDictionaryTest, AddNeverFiresClearAlwaysFiresRemoveOnlyWhenRemoved) {
    // Add stays silent even though it changes the content, so code that needs listeners to hear of
    // a new entry has to use Set. Add also refuses a key that is present, where Set would replace
    // its value.
    ranks.Add("a", 1);
    ranks.Add({"b", 2});
    EXPECT_EQ(rankFires, 0);
    EXPECT_THROW(ranks.Add("a", 3), Engine::ArgumentException);

    EXPECT_FALSE(ranks.Remove("absent"));
    // The key exists, but its value is 1 and not 9, so the entry stays and nothing fires.
    EXPECT_FALSE(ranks.Remove(std::pair<std::string, int>("a", 9))) << "the pair's value must match";
    EXPECT_EQ(rankFires, 0);
    EXPECT_TRUE(ranks.Remove(std::pair<std::string, int>("a", 1)));
    EXPECT_TRUE(ranks.Remove("b"));
    EXPECT_EQ(rankFires, 2);

    ranks.Clear();
    ranks.Clear();
    EXPECT_EQ(rankFires, 4) << "Clear fires also when already empty";
}

TEST_F(ModifiableDictionaryTest, SharesTheGivenDictionaryAndCopiesInOrder) {
    auto inner = std::make_shared<ModifiableDictionary<std::string, int>::Dictionary>();
    ModifiableDictionary<std::string, int> shared(inner);
    // Written through the wrapper but stored in inner, which the caller still holds; Value returns
    // that same object and no copy.
    shared.Set("b", 2);
    shared.Set("a", 1);
    EXPECT_EQ(inner->size(), 2u);
    EXPECT_EQ(&shared.Value(), inner.get());

    // Three slots with a start index of 1 leave room for exactly two entries. They arrive in the
    // order they were written, "b" before "a", and not sorted by key.
    std::array<std::pair<std::string, int>, 3> target{};
    shared.CopyTo(target, 1);
    EXPECT_EQ(target[1], (std::pair<std::string, int>("b", 2)));
    EXPECT_EQ(target[2], (std::pair<std::string, int>("a", 1)));

    // Runs the copy and returns the failure text. Since it catches ArgumentException, the negative
    // index case also relies on ArgumentOutOfRangeException being derived from it.
    auto message = [&](auto copy) {
        try {
            copy();
        } catch (const Engine::ArgumentException& e) {
            return std::string(e.what());
        }
        return std::string("no failure");
    };
    EXPECT_EQ(message([&] { shared.CopyTo(nullptr, 0); }), "The array cannot be null.");
    EXPECT_EQ(message([&] { shared.CopyTo(target, -1); }), "The starting array index cannot be negative.");
    // From index 2 only one of the three slots is left for two entries.
    EXPECT_EQ(message([&] { shared.CopyTo(target, 2); }), "The destination array has fewer elements than the collection.");
    EXPECT_THROW(shared.CopyTo(target, -1), Engine::ArgumentOutOfRangeException);
}

TEST(ModifiableList, FiresForChangesOnly) {
    ModifiableList<int> list;
    int fired = 0;
    list.update.Add([&](const auto&) { ++fired; });
    list.Clear();
    EXPECT_EQ(fired, 0) << "Clear of an empty list";
    list.Add(1);
    list.Insert(0, 2);
    // The list is now 2, 1, so this writes the item that is already there and the count stays at
    // 2.
    list.Set(0, 2);
    EXPECT_EQ(fired, 2) << "a write of an equal item";
    list.Set(0, 3);
    EXPECT_FALSE(list.Remove(9));
    // The list holds 3, 1 here; this removal and the next one empty it. With Add, Insert and the
    // write of 3 that makes five updates.
    EXPECT_TRUE(list.Remove(3));
    list.RemoveAt(0);
    EXPECT_EQ(fired, 5);
    EXPECT_TRUE(list.IsReadOnly());
}

TEST(ModifiableList, WritesOfItemsWithoutOrderingNeedTheSameObject) {
    ModifiableList<std::shared_ptr<Model>> list;
    auto model = std::make_shared<Model>();
    list.Add(model);
    int fired = 0;
    list.update.Add([&](const auto&) { ++fired; });
    list.Set(0, model);
    EXPECT_EQ(fired, 0);
    // Without an ordering, a different object cannot be judged against the stored one, so the
    // write throws and leaves the old item in place. Changing such an item takes a removal and an
    // insertion.
    EXPECT_THROW(list.Set(0, std::make_shared<Model>()), Engine::ArgumentException);
    EXPECT_EQ(list[0], model);
}

} // namespace
