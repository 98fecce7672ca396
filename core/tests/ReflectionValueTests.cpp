/*
 * Describes two small types through field tables and checks that a member can be looked up by name
 * and then read, written or run on an object. The kind and signature of a member decide which
 * accessors the lookup offers; the tests then use these accessors and provoke the failures for
 * absent ones, wrong value types and wrong objects. The last test covers the repository, which
 * keeps lookup results, misses included, per type and name.
 */
#include <gtest/gtest.h>

#include <any>
#include <string>

#include "core/base/ReflectionValue.h"
#include "core/base/ReflectionValueRepository.h"
#include "engine/base/Exceptions.h"

using namespace ZEV::Base;

namespace {

// Holds members of different kinds: fields, a read-write and a read-only property, and methods
// with and without argument or result. The start values matter, as the tests compare against them.
struct Player {
    int level = 1;
    std::string name = "ann";
    int runs = 0;
    int received = 0;

    int Doubled() const { return level * 2; }
    std::string Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    int Score() const { return 10; }
    void Receive(int value) { received = value; }
    void Restart() { ++runs; }
    void Twice(int) {}
    void Twice(std::string) {}

    ENGINE_DECLARE_FIELDS(Player)
};

// These strings are the names used in the lookups. Twice is registered under one name with two
// signatures, which makes that lookup ambiguous. The casts are needed because &Player::Twice alone
// does not say which overload is meant.
void Player::DeclareFields(Engine::FieldList<Player>& f) {
    f("level", &Player::level)
        .Member("runs", &Player::runs)
        .Property("Name", &Player::Name, &Player::SetName)
        .Property("Score", &Player::Score)
        .Method("Doubled", &Player::Doubled)
        .Method("Receive", &Player::Receive)
        .Method("Restart", &Player::Restart)
        .Method("Twice", static_cast<void (Player::*)(int)>(&Player::Twice))
        .Method("Twice", static_cast<void (Player::*)(std::string)>(&Player::Twice));
}

// A derived type reaches its base's members through its own description.
struct Hunter : Player {
    // Exists in the derived type only, so reading it from a plain Player has to fail.
    int ammo = 3;
    ENGINE_DERIVED_FIELDS(Hunter, Player, ammo)
};

const Engine::FieldTable& PlayerType() { return Engine::FieldTable::Of<Player>(); }

struct KindCase {
    const char* name;
    bool field, getter, setter;
};

class ReflectionValueKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(ReflectionValueKinds, MemberKindDecidesFieldGetterAndSetter) {
    const auto value = ReflectionValue::Create(PlayerType(), GetParam().name);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(value->Field() != nullptr, GetParam().field);
    EXPECT_EQ(value->Getter() != nullptr, GetParam().getter);
    EXPECT_EQ(value->Setter() != nullptr, GetParam().setter);
}

// A field has neither getter nor setter, and a property has those it was declared with. For a
// method the signature decides: Doubled returns a value and counts as a getter, while Receive and
// Restart return nothing and count as setters, with or without an argument.
INSTANTIATE_TEST_SUITE_P(ReflectionValue, ReflectionValueKinds,
                         ::testing::Values(KindCase{"level", true, false, false}, KindCase{"runs", true, false, false},
                                           KindCase{"Name", false, true, true}, KindCase{"Score", false, true, false},
                                           KindCase{"Doubled", false, true, false},
                                           KindCase{"Receive", false, false, true},
                                           KindCase{"Restart", false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReflectionValue, ReadsWritesAndRunsThroughTheMember) {
    Hunter hunter;
    const auto& type = Engine::FieldTable::Of<Hunter>();
    auto level = *ReflectionValue::Create(type, "level");
    auto name = *ReflectionValue::Create(type, "Name");
    auto doubled = *ReflectionValue::Create(type, "Doubled");
    auto receive = *ReflectionValue::Create(type, "Receive");
    auto restart = *ReflectionValue::Create(type, "Restart");
    auto ammo = *ReflectionValue::Create(type, "ammo");

    // Has to come before the read of Doubled, which works on the same object and computes 4 * 2 =
    // 8; with the start value 1 it would give 2.
    level.SetValue(hunter, std::any(4));
    EXPECT_EQ(std::any_cast<int>(level.GetValue(hunter)), 4);
    EXPECT_EQ(std::any_cast<int>(doubled.GetValue(hunter)), 8);
    name.SetValue(hunter, std::any(std::string("bo")));
    EXPECT_EQ(std::any_cast<std::string>(name.GetValue(hunter)), "bo");
    receive.SetValue(hunter, std::any(7));
    EXPECT_EQ(hunter.received, 7);
    // A method without argument is started with Run instead of SetValue. Two calls take runs from
    // 0 to 2.
    restart.Run(hunter);
    restart.Run(hunter);
    EXPECT_EQ(hunter.runs, 2);
    EXPECT_EQ(std::any_cast<int>(ammo.GetValue(hunter)), 3);

    // The value inside std::any must have the type of the member; text is not converted to an int.
    EXPECT_THROW(level.SetValue(hunter, std::any(std::string("x"))), Engine::InvalidCastException);
    Player player;
    EXPECT_THROW(ammo.GetValue(player), Engine::InvalidCastException) << "an object of another type";
}

TEST(ReflectionValue, MissingAccessorsAndNamesAndAmbiguity) {
    Player player;
    auto score = *ReflectionValue::Create(PlayerType(), "Score");
    auto receive = *ReflectionValue::Create(PlayerType(), "Receive");
    // Score has only a getter and Receive only a setter. A call that needs the absent accessor
    // must throw and not pass silently, and Run counts as using the setter.
    EXPECT_THROW(score.SetValue(player, std::any(1)), Engine::NullReferenceException);
    EXPECT_THROW(score.Run(player), Engine::NullReferenceException);
    EXPECT_THROW(receive.GetValue(player), Engine::NullReferenceException);
    // An unknown or null name gives an empty optional, whereas an ambiguous name throws, so a
    // caller has to deal with both outcomes.
    EXPECT_FALSE(ReflectionValue::Create(PlayerType(), "absent").has_value());
    EXPECT_FALSE(ReflectionValue::Create(PlayerType(), nullptr).has_value());
    EXPECT_THROW(ReflectionValue::Create(PlayerType(), "Twice"), AmbiguousMatchException);
}

TEST(ReflectionValueRepository, CachesHitsAndMisses) {
    const auto& type = PlayerType();
    // Needs a name that nothing has asked for earlier in the run, since the first Get stores even
    // a miss and IsCached is true from then on.
    EXPECT_FALSE(ReflectionValueRepository::IsCached(type, "nothing"));
    EXPECT_EQ(ReflectionValueRepository::Get(type, "nothing"), nullptr);
    EXPECT_TRUE(ReflectionValueRepository::IsCached(type, "nothing"));
    EXPECT_EQ(ReflectionValueRepository::Get(type, "nothing"), nullptr);

    ReflectionValue* level = ReflectionValueRepository::Get(type, "level");
    ASSERT_NE(level, nullptr);
    // The address proves the caching: a second Get must hand out the same object, while the lookup
    // through Hunter gives another one although level is inherited from Player.
    EXPECT_EQ(ReflectionValueRepository::Get(type, "level"), level);
    EXPECT_NE(ReflectionValueRepository::Get(Engine::FieldTable::Of<Hunter>(), "level"), level)
        << "one cache per type";
}

} // namespace
