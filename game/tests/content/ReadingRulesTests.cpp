/*
 * Feeds small JSON texts to the content reader and pins down how they become model objects, from
 * name matching and enumerations to numbers, repeated keys, nesting depth and absent collections.
 * Model reads a whole document, while Prey wraps a fragment as the entry "p1" of the prey
 * dictionary and hands back that entry. Input that must be refused runs inside FailureOf, and the
 * resulting text is searched for the path of the offending member, such as prey.p1.rarity, or for
 * the reason.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/content/ContentModel.h"
#include "game/tests/content/ContentTestSupport.h"
#include "messages/messages.pb.h"

using namespace Tarsk::Content::Model;
using ContentTest::FailureOf;
using testing::HasSubstr;
using TierType = Weapons::WeaponTraitContentModel::WeaponTraitTierType;

namespace {

std::shared_ptr<const ContentModel> Model(const std::string& json) {
    return ContentModel::Read(json);
}

// The static pointer keeps only the latest model alive, so the returned reference is valid until
// the next call of Prey. Finish with one result before asking for another.
const Animals::PreyContentModel& Prey(const std::string& preyJson) {
    static std::shared_ptr<const ContentModel> keep;
    keep = Model(R"({"prey":{"p1":)" + preyJson + "}}");
    return keep->prey.at("p1");
}

TEST(ContentReadingRules, MembersMatchByExactNameThenIgnoringCaseAndTheLaterWins) {
    EXPECT_EQ(Prey(R"({"ID":"p1"})").id, "p1");
    EXPECT_EQ(Prey(R"({"id":"a","ID":"b"})").id, "b");
    // Both spellings fill the same member, so document order decides: an exact match does not beat
    // a later one that differs in case.
    EXPECT_EQ(Prey(R"({"ID":"a","id":"b"})").id, "b");
    // An unknown member is skipped together with its nested value, and reading goes on to comboHp
    // after it.
    const auto& unknown = Prey(R"({"noSuchMember":{"deep":[1,2]},"comboHp":2})");
    EXPECT_FALSE(unknown.id);
    EXPECT_EQ(unknown.comboHp, 2.0f);
    EXPECT_EQ(Model(R"({"settings":{"visibleLureLevels":3}})")->settings->preysMaxStars, 11);
}

TEST(ContentReadingRules, CollectionsWithCreationValuesAreAddedTo) {
    const auto trait = ContentTest::Read<Weapons::WeaponTraitContentModel>(
        R"({"tierOrder":["Gold"],"PerMilleTraits":["WEAPON_DAMAGE","SCORE_BONUS_PM"]})");
    // The record starts with Bronze, Silver and Gold, and the JSON entry is appended without a
    // check for repeats, hence Gold twice.
    EXPECT_EQ(trait.tierOrder,
              (std::vector{TierType::Bronze, TierType::Silver, TierType::Gold, TierType::Gold}));
    // STEALTH_SCORE_BONUS_PM is not in the JSON, so it can only come from the creation values.
    // This is a set, so a repeated entry would leave no trace.
    EXPECT_EQ(trait.PerMilleTraits, (std::set{Weapons::WeaponTraitType::WEAPON_DAMAGE,
                                              Weapons::WeaponTraitType::STEALTH_SCORE_BONUS_PM,
                                              Weapons::WeaponTraitType::SCORE_BONUS_PM}));
    // Lists without creation values are built from the JSON.
    EXPECT_EQ(ContentTest::Read<Weapons::WeaponContentModel>(R"({"traits":[{},{}]})").traits->size(), 2u);
}

TEST(ContentReadingRules, EnumerationsTakeNamesAnyCaseNumbersAndNumbersAsText) {
    for (const char* value : {R"("rare")", R"("RARE")", "1", R"("1")", R"(" Rare ")"}) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Prey(std::string(R"({"rarity":)") + value + "}").rarity, Animals::Rarity::RARE);
    }
    // A number is taken as it stands, bare or quoted.
    EXPECT_EQ(static_cast<int>(Prey(R"({"rarity":9})").rarity), 9);
    EXPECT_EQ(static_cast<int>(Prey(R"({"rarity":"9"})").rarity), 9);
    // Names separated by commas are combined as flags, and Ballistic with Impact gives 5.
    EXPECT_EQ(static_cast<int>(
                  ContentTest::Read<Weapons::WeaponContentModel>(R"({"type":"Ballistic, Impact"})").type),
              5);
    for (const char* value : {R"("bogus")", R"("")", R"("RARE,")", "1.5", "true", "null", "[]"}) {
        SCOPED_TRACE(value);
        EXPECT_THAT(FailureOf([&] { Prey(std::string(R"({"rarity":)") + value + "}"); }),
                    HasSubstr("prey.p1.rarity"));
    }
}

TEST(ContentReadingRules, WireCurrenciesGoByTheGameNames) {
    // Returns the currency by value, so the model may be released when the lambda ends.
    const auto currencyOf = [](const std::string& value) {
        const auto model = Model(R"({"boosters":{"b1":{"currencies":[{"currency":)" + value + "}]}}}");
        return model->boosters->at("b1").currencies->at(0).currency;
    };
    for (const char* value : {R"("Sc")", R"("SC")", R"("sc")", "0"})
        EXPECT_EQ(currencyOf(value), ::SC) << value;
    for (const char* value : {R"("PreyToken")", "2", R"("2")"})
        EXPECT_EQ(currencyOf(value), ::PREY_TOKEN) << value;
    // The generated constant's spelling is refused: ignoring case does not bridge the underscore
    // between PREY_TOKEN and PreyToken.
    EXPECT_THAT(FailureOf([&] { currencyOf(R"("PREY_TOKEN")"); }),
                HasSubstr("boosters.b1.currencies[0].currency"));
}

TEST(ContentReadingRules, NumbersReadExactlyAndIntegersOnlyWhole) {
    EXPECT_EQ(Model(R"({"clubBoosters":{"c":{"start":1700000000123}}})")->clubBoosters->at("c").start,
              1700000000123);
    // Copies the element out, because the record returned by Read is gone at the end of the
    // statement.
    const auto scenario =
        ContentTest::Read<Animals::LureScenarioContentModel>(R"({"preys":[{"spawnChance":0.1}]})")
            .preys->at(0);
    EXPECT_EQ(scenario.spawnChance, 0.1);
    // The member is a float, so the expected value is the float nearest to 0.1, whereas
    // spawnChance above keeps the double.
    EXPECT_EQ(Prey(R"({"comboHp":0.1})").comboHp, 0.1f);
    EXPECT_EQ(Prey(R"({"lureLevels":[{"nextLevel":3.0}]})").lureLevels.at(0).nextLevel, 3);
    EXPECT_EQ(Prey(R"({"lureLevels":[{"nextLevel":-2147483648}]})").lureLevels.at(0).nextLevel, -2147483648);
    // 3.0 is whole and passes, 3.5 is not. 2147483648 is one above the largest 32-bit integer, and
    // 1099511627776 is 2 to the 40th, which would become 0 if only its low 32 bits were kept.
    for (const char* value : {"3.5", "1099511627776", "2147483648", R"("5")", "null", "true"}) {
        SCOPED_TRACE(value);
        EXPECT_THAT(FailureOf([&] { Prey(std::string(R"({"lureLevels":[{"nextLevel":)") + value + "}]}"); }),
                    HasSubstr("prey.p1.lureLevels[0].nextLevel"));
    }
    EXPECT_THAT(FailureOf([&] { Prey(R"({"comboHp":null})"); }), HasSubstr("prey.p1.comboHp"));
    EXPECT_THAT(FailureOf([&] { Prey(R"({"titleId":5})"); }), HasSubstr("prey.p1.titleId"));
    EXPECT_THAT(FailureOf([&] { Prey(R"({"assetBundle":[]})"); }), HasSubstr("prey.p1.assetBundle"));
    // Null clears members that can be none, even after an earlier value in the same object, while
    // the numeric comboHp refuses it.
    const auto& nulls =
        Prey(R"({"titleId":"t","assetBundle":{"assetName":"a"},"titleId":null,"assetBundle":null})");
    EXPECT_FALSE(nulls.titleId);
    EXPECT_FALSE(nulls.assetBundle);
}

TEST(ContentReadingRules, DictionariesKeepDocumentOrderAndRepeatedKeysTakeTheLastValue) {
    const auto model = Model(R"({"storeProducts":{"b":{"id":"1"},"a":{},"b":{"id":"2"}},
                                 "buffs":{"Radar":{"id":"Radar"},"radar":{"id":"radar"},"0":{"id":0}}})");
    // The repeated "b" keeps its first position but takes the later value, so the order is b, a
    // and the id is "2".
    EXPECT_EQ(model->storeProducts->keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(model->storeProducts->at("b").id, "2");
    // "Radar", "radar" and "0" all resolve to the same enumeration key, which leaves one entry.
    EXPECT_EQ(model->buffs->size(), 1u);
    EXPECT_THAT(FailureOf([] { Model(R"({"buffs":{"Sonar":{}}})"); }), HasSubstr("buffs.Sonar"));
}

TEST(ContentReadingRules, TooDeepNestingAndTextThatIsNotJsonFail) {
    std::string deep;
    for (int i = 0; i < 300; ++i)
        deep += R"({"a":)";
    // The closing braces balance the 300 opened ones, so the text is well formed and depth is the
    // only reason to refuse it.
    deep += "1" + std::string(300, '}');
    EXPECT_THAT(FailureOf([&] { Model(R"({"prey":)" + deep + "}"); }), HasSubstr("nesting deeper than 256"));
    EXPECT_THAT(FailureOf([] { Model(R"({"prey":{)"); }), HasSubstr("not JSON"));
    EXPECT_THAT(FailureOf([] { Model("[]"); }), HasSubstr("expected an object"));
    // The JSON library's lexer stops at a NUL byte as if the text ended there.
    using namespace std::string_literals;
    // The s suffix keeps the bytes after the NUL. A plain literal converted to std::string would
    // be cut there and the check would see harmless text.
    for (const std::string& text : {"{\"k\":1}\0garbage]]]"s, "{}\0{\"prey\":["s, "\0"s}) {
        EXPECT_THAT(FailureOf([&] { Model(text); }), HasSubstr("not JSON: a NUL byte at offset"))
            << text.size();
        EXPECT_THROW(Tarsk::Utils::ContentJson::Parse(text), Engine::FormatException);
    }
}

TEST(ContentReadingRules, AbsentCollectionsAreNoneOrEmptyAsDeclared) {
    const auto bare = Model("{}");
    EXPECT_TRUE(bare->weapons.empty());
    EXPECT_TRUE(bare->prey.empty());
    EXPECT_FALSE(bare->boosters);
    const auto date = [](const std::string& json) {
        return ContentTest::Read<std::shared_ptr<const Events::EventConditionContentModel>>(json);
    };
    // The "type" member selects the derived record, so it is read through a pointer to the base
    // and cast back. A wrong choice gives null and stops at the assertion.
    const auto absent =
        std::dynamic_pointer_cast<const Events::DateEventConditionContentModel>(date(R"({"type":"DATE"})"));
    ASSERT_TRUE(absent);
    EXPECT_FALSE(absent->restrictedDates);
    const auto empty = std::dynamic_pointer_cast<const Events::DateEventConditionContentModel>(
        date(R"({"type":"DATE","restrictedDates":[]})"));
    // An empty list in the JSON must stay distinguishable from a list that was not given.
    ASSERT_TRUE(empty && empty->restrictedDates);
    EXPECT_TRUE(empty->restrictedDates->empty());
}

} // namespace
