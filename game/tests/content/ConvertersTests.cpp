/*
 * Reads small JSON snippets through the content converters and checks which record class, flag set
 * or error comes out. The polymorphic values come back as shared pointers to a base class, so the
 * tests downcast them to learn the kind. Where warnings matter, a ScopedLogCapture stands before
 * the read, since it has to be alive while the converter logs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "game/content/ContentConverters.h"
#include "game/tests/content/ContentTestSupport.h"
#include "messages/messages.pb.h"

using namespace Tarsk::Content::Model;
using ContentTest::FailureOf;
using ContentTest::Read;
using testing::HasSubstr;
using Tags = Animals::PreyTags;

namespace {

using ConditionPtr = std::shared_ptr<const Events::EventConditionContentModel>;
using TaskPtr = std::shared_ptr<const Events::Tasks::EventTaskContentModel>;
using BuffPtr = std::shared_ptr<const Mocks::BuffContentModel>;
using VanityPtr = std::shared_ptr<const Vanity::VanityItemContentModel>;

// The kind comes from a member of the object itself: "type" as a name, "id" in lower case for
// buffs, "type" as the number 2 for a prey hunt. A downcast to another kind gives null, so each
// ASSERT_TRUE has to come before the fields are touched.
TEST(ContentConverters, TheDiscriminatorChoosesTheKindAndFillsItsField) {
    Engine::ScopedLogCapture log;
    const auto date = std::dynamic_pointer_cast<const Events::DateEventConditionContentModel>(
        Read<ConditionPtr>(R"({"type":"DATE","datesRange":{"start":1,"end":2}})"));
    ASSERT_TRUE(date);
    EXPECT_EQ(date->type, Events::EventConditionType::DATE);
    EXPECT_EQ(date->datesRange->start, 1);
    EXPECT_EQ(date->datesRange->end, 2);

    const auto precision = std::dynamic_pointer_cast<const Mocks::PrecisionBuffContentModel>(
        Read<BuffPtr>(R"({"id":"precision","scale":1.5})"));
    ASSERT_TRUE(precision);
    EXPECT_EQ(precision->id, ::PRECISION);
    EXPECT_EQ(precision->scale, 1.5f);

    const auto prey = std::dynamic_pointer_cast<const Events::Tasks::PreyHuntTaskContentModel>(
        Read<TaskPtr>(R"({"type":2,"preyId":"p1"})"));
    ASSERT_TRUE(prey);
    EXPECT_EQ(prey->preyId, "p1");
    EXPECT_TRUE(log.Messages(Engine::LogType::Warning).empty());
}

// The fallback picks the record, not always the field: "date" still sets type to DATE while the
// object built is the player level one. With "{}" the two agree on PLAYER_LEVEL. Code that chose
// its downcast by type alone would get null in the first case.
TEST(ContentConverters, AMissingOrMiscasedDiscriminatorReadsAsTheFirstKindWithAWarning) {
    struct Case {
        const char* json;
        Events::EventConditionType type;
    };
    for (const Case& c : {Case{R"({"type":"date"})", Events::EventConditionType::DATE},
                          Case{"{}", Events::EventConditionType::PLAYER_LEVEL}}) {
        SCOPED_TRACE(c.json);
        // A new capture for each case keeps the count of one warning from adding up over the loop.
        Engine::ScopedLogCapture log;
        const auto condition = Read<ConditionPtr>(c.json, "events.e1.conditions[0]");
        ASSERT_TRUE(
            std::dynamic_pointer_cast<const Events::PlayerLevelEventConditionContentModel>(condition));
        EXPECT_EQ(condition->type, c.type);
        const auto warnings = log.Messages(Engine::LogType::Warning);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_THAT(warnings[0], HasSubstr("events.e1.conditions[0].type"));
    }
    Engine::ScopedLogCapture log;
    EXPECT_TRUE(std::dynamic_pointer_cast<const Events::Tasks::RandomTaskContentModel>(
        Read<TaskPtr>(R"({"type":"prey"})")));
    EXPECT_THAT(log.Messages(Engine::LogType::Warning).at(0), HasSubstr("\"prey\""));
}

TEST(ContentConverters, ValuesOutsideAKindTableFail) {
    EXPECT_EQ(FailureOf([] { Read<TaskPtr>(R"({"type":"7"})"); }), "Unrecognized EvetTaskType : 7");
    EXPECT_EQ(FailureOf([] { Read<ConditionPtr>(R"({"type":9})"); }), "Unrecognized EvetConditionType : 9");
    EXPECT_EQ(FailureOf([] { Read<BuffPtr>(R"({"id":7})"); }), "Unrecognized Buff : 7");
    EXPECT_EQ(FailureOf([] { Read<VanityPtr>(R"({"type":3})"); }), "Unrecognized VanityItemType : 3");
    // A discriminator that is no value at all fails on its own field.
    EXPECT_THAT(FailureOf([] { Read<ConditionPtr>(R"({"type":null})", "c"); }), HasSubstr("c.type"));
    // An unknown buff name fails, where the unknown task name "prey" above only warns.
    EXPECT_THAT(FailureOf([] { Read<BuffPtr>(R"({"id":"sonar"})", "buffs.x"); }), HasSubstr("buffs.x.id"));
    EXPECT_THAT(FailureOf([] { Read<TaskPtr>(R"([])", "t"); }), HasSubstr("expected an object"));
}

TEST(ContentConverters, VanityItemsReadAsAvatarsByAnyCaseOrNumber) {
    // The type is pasted in raw, so the texts bring their own quotes and 0 goes in as a number.
    for (const char* type : {R"("Avatar")", R"("AVATAR")", "0"}) {
        SCOPED_TRACE(type);
        const auto item = std::dynamic_pointer_cast<const Vanity::AvatarVanityItemContentModel>(
            Read<VanityPtr>(std::string(R"({"id":"a1","icon":{"assetName":"pic"},"type":)") + type + "}"));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->type, ::AVATAR);
        EXPECT_EQ(item->icon->assetName, "pic");
    }
}

TEST(ContentConverters, PreyTagsReadFromArraysTextsAndNumbers) {
    const auto bigRanged = Tags::BIG | Tags::RANGED;
    // BIG is 2 and RANGED is 64, so 66 names both. Numbers, numbers in quotes, comma lists and
    // nested arrays may be mixed, and the parts are joined into one set.
    for (const char* json :
         {R"(["BIG","RANGED"])", R"("BIG, RANGED")", "66", R"("66")", R"([2,"RANGED"])", R"([["BIG"],64])"}) {
        SCOPED_TRACE(json);
        EXPECT_EQ(Read<Tags>(json), bigRanged);
    }
    EXPECT_EQ(static_cast<int>(Read<Tags>("[]")), 0);
    EXPECT_EQ(static_cast<int>(Read<Tags>("null")), 0);
    // Names must match in case, a trailing comma is an error, and one bad element fails the whole
    // array.
    for (const char* json : {R"("big")", "{}", R"("BIG,")", "true", R"([1,"ranged"])"}) {
        SCOPED_TRACE(json);
        EXPECT_THAT(FailureOf([&] { Read<Tags>(json, "tags"); }), HasSubstr("tags"));
    }
    // Here the field is a list of sets, so the elements are not joined: "BIG, RANGED" gives 66 and
    // 8 gives ANIMAL, two entries.
    const auto task = std::dynamic_pointer_cast<const Events::Tasks::PreyHuntTaskContentModel>(
        Read<TaskPtr>(R"({"type":"PREY","preyTags":["BIG, RANGED", 8]})"));
    ASSERT_TRUE(task);
    EXPECT_EQ(*task->preyTags, (std::vector{bigRanged, Tags::ANIMAL}));
}

TEST(ContentConverters, GetChildTypeNamesTheRecordOfEachKind) {
    using Tarsk::Utils::EventTaskContentModelConverter;
    EXPECT_EQ(*EventTaskContentModelConverter::GetChildType(Events::Tasks::EventTaskType::UPGRADE_LURE).type,
              typeid(Events::Tasks::UpgradeLureTaskContentModel));
    EXPECT_EQ(*Tarsk::Utils::BuffContentModelConverter::GetChildType(::LUCK).type,
              typeid(Mocks::LuckBuffContentModel));
    // No task record belongs to 6, so the lookup throws and does not fall back.
    EXPECT_THROW(EventTaskContentModelConverter::GetChildType(static_cast<Events::Tasks::EventTaskType>(6)),
                 Engine::FormatException);
}

} // namespace
