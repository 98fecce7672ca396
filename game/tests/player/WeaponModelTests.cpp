/*
 * Checks how a WeaponModel turns a weapon's content record and its unlocked traits into combat
 * numbers, levels, ranges and update announcements. Records are built in memory with MakeTrait and
 * placed in a content model by InContent. A trait has to be in the record before the weapon is
 * constructed and can then be unlocked by id, so the tests fill the record, build the weapon,
 * unlock and measure. The arithmetic runs through one table of cases; lifetime, replacement,
 * ordering and null content have tests of their own.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Debug.h"
#include "game/content/ContentModel.h"
#include "game/player/WeaponModel.h"
#include "messages/messages.pb.h"

using namespace Tarsk::Content::Model;
using Animals::PreyTags;
using Tarsk::Model::WeaponModel;
using Tarsk::Model::WeaponTraitLevel;
using Tarsk::Systems::MinigamePhase;
using Weapons::WeaponTraitConditionsContentModel;
using Weapons::WeaponTraitConditionType;
using Weapons::WeaponTraitType;
using Trait = Weapons::WeaponTraitContentModel;

namespace {

// An empty list of conditions or maxima leaves the field unset instead of storing an empty list.
// Each maximum becomes one tier running from half of it up to it, so maxima {200, 400} give the
// ranges 100 to 200 and 200 to 400.
Trait MakeTrait(std::string id, WeaponTraitType type,
                std::vector<WeaponTraitConditionsContentModel> conditions = {},
                std::vector<double> tierMaxima = {}) {
    Trait trait;
    trait.id = std::move(id);
    trait.type = type;
    if (!conditions.empty()) trait.conditions = std::move(conditions);
    if (!tierMaxima.empty()) {
        trait.tiers.emplace();
        for (double max : tierMaxima)
            trait.tiers->push_back({Weapons::DoubleRangeContentModel{max * 0.5, max}, 1});
    }
    return trait;
}

// A weapon record inside a whole content model, handed out as the content system's look-ups do: the
// pointer shares the model's ownership.
std::shared_ptr<const Weapons::WeaponContentModel> InContent(Weapons::WeaponContentModel weapon) {
    auto content = std::make_shared<ContentModel>();
    weapon.id = "rifle";
    auto& stored = content->weapons["rifle"] = std::move(weapon);
    // The aliasing constructor: the control block is that of the content model, the address that
    // of the weapon inside the map, so one weapon pointer keeps the whole content alive.
    return std::shared_ptr<const Weapons::WeaponContentModel>(content, &stored);
}

// Counts the weapon's update announcements.
struct Updates {
    // The listener captures this object's address, so an Updates must not be copied or moved, and
    // the weapon must not announce anything after it is gone.
    explicit Updates(WeaponModel& weapon) {
        weapon.update.Add([this] { ++count; });
    }
    int count = 0;
};

const auto kTagsCondition = [](PreyTags tags) {
    return WeaponTraitConditionsContentModel{WeaponTraitConditionType::PREY_TAGS, tags};
};
// The tag set is empty because the prey id given at the unlock decides: unlocked for p1, the trait
// counts for p1 and not for p2, even when p2 comes with the BIG tag.
const WeaponTraitConditionsContentModel kPreySpecific{WeaponTraitConditionType::PREY_SPECIFIC, PreyTags{}};

struct Unlock {
    Trait trait;
    float value;
    std::string preyId;
};

// The functions run in the order of the fields: content fills the record, the unlocks add traits
// to it and open them, phase acts on the finished weapon, measure reads the number.
struct MathCase {
    const char* name;
    std::function<void(Weapons::WeaponContentModel&)> content;
    std::vector<Unlock> unlocks;
    std::function<void(WeaponModel&)> phase;
    std::function<float(const WeaponModel&)> measure;
    float expected;
};

void NoContent(Weapons::WeaponContentModel&) {}
void NoPhase(WeaponModel&) {}
void Base10(Weapons::WeaponContentModel& c) {
    c.baseDamage = 10;
}
void RateOfFire120(Weapons::WeaponContentModel& c) {
    c.rateOfFire = 120;
}

} // namespace

TEST(WeaponModel, CombatValuesFollowTheTraits) {
    // The value is a percentage. 120 rounds a minute are 2 a second; 25 percent more makes 2.5
    // rounds a second, or 1 / 2.5 = 0.4 seconds a round. Without a rate of fire both readings are
    // 0, not an infinite time per round.
    const Unlock rof25{MakeTrait("rof", WeaponTraitType::RATE_OF_FIRE), 25, ""};
    const Unlock damage10{MakeTrait("d10", WeaponTraitType::WEAPON_DAMAGE), 10, ""};
    // Matching damage traits are added, not multiplied: big prey gets 10 + 5 = 15 percent, a
    // multiplier of 0.15, while small prey gets the 0.10 of the unconditional trait. The prey may
    // have tags beyond the condition's, as ANIMAL in the big case.
    const Unlock damage5Big{MakeTrait("d5", WeaponTraitType::WEAPON_DAMAGE, {kTagsCondition(PreyTags::BIG)}),
                            5, ""};
    const Unlock forP1{MakeTrait("p", WeaponTraitType::WEAPON_DAMAGE, {kPreySpecific}), 20, "p1"};
    // Counts in the Stealth phase and not in Rush: a base damage of 10 becomes 10 x 1.5 = 15 in
    // the one and stays 10 in the other.
    const Unlock stealth50{MakeTrait("s", WeaponTraitType::STEALTH_DAMAGE), 50, ""};
    // The modifier read by itself is 2 + 0.1 = 2.1, whereas a hit with a prey modifier of 1.5
    // comes to 10 x 2 x 1.5 x 1.1 = 33. A miss stays at the base 10, without boost or prey
    // modifier.
    const Unlock boost10{MakeTrait("wp", WeaponTraitType::WEAK_POINT_DAMAGE_BOOST), 10, ""};
    // The bonus shortens the combo window: 20 gives a factor of 1 - 0.2 = 0.8. A value of 150
    // would give -0.5, and the expected 0 pins the lower bound.
    const auto window = [](float v) {
        return Unlock{MakeTrait("cw", WeaponTraitType::COMBO_WINDOW_BONUS), v, ""};
    };
    // The halves tell rounding modes apart: 12.5 becomes 12 and 13.5 becomes 14, which is rounding
    // half to even. Rounding halves up would give 13 for the first, truncating 13 for the second.
    const auto score = [](float v) {
        return Unlock{MakeTrait("sc", WeaponTraitType::SCORE_BONUS_PM), v, ""};
    };
    const auto stealthScore = [](float v) {
        return Unlock{MakeTrait("ss", WeaponTraitType::STEALTH_SCORE_BONUS_PM), v, ""};
    };
    const auto weakPoint2 = [](Weapons::WeaponContentModel& c) {
        c.baseDamage = 10;
        c.weakpointDamageModifier = 2;
    };
    // The flat bonus joins the base damage before the trait percentage applies: (10 + 5) x 1.1 =
    // 16.5. Sharing one tag is enough, since BIG prey gets it without being RANGED; SMALL prey
    // shares none and gets 10 x 1.1 = 11.
    const auto bonusBig5 = [](Weapons::WeaponContentModel& c) {
        c.baseDamage = 10;
        c.bonus = Weapons::WeaponBonus{PreyTags::BIG | PreyTags::RANGED, 5};
    };
    const auto rps = [](const WeaponModel& w) { return w.RoundsPerSecond(); };
    const auto spr = [](const WeaponModel& w) { return w.SecondsPerRound(); };
    const auto damageMultiplier = [](std::string prey, PreyTags tags) {
        return [=](const WeaponModel& w) { return w.GetWeaponTraitDamageMultiplier(prey, tags); };
    };
    const auto damage = [](PreyTags tags, bool weakPoint = false, float preyModifier = 1) {
        return [=](const WeaponModel& w) { return w.GetDamage("prey", tags, weakPoint, preyModifier); };
    };
    // Damage needs a phase: the case that sets none reads 0 despite a base damage of 10.
    const auto phase = [](float base, MinigamePhase p) {
        return [=](WeaponModel& w) { w.SetCurrentPhase(base, p); };
    };

    const auto comboWindow = [](const WeaponModel& w) { return w.GetComboWindowDurationTraitMultiplier(); };
    const auto comboCharge = [](const WeaponModel& w) { return w.GetComboChargeTraitMultiplier("prey", {}); };
    const auto weakModifier = [](const WeaponModel& w) { return w.GetWeakpointDamageModifier("prey", {}); };
    const auto scorePm = [](const WeaponModel& w) {
        return float(w.GetScorePerMilleTraitModifier("prey", {}));
    };
    const auto stealthPm = [](const WeaponModel& w) {
        return float(w.GetStealthKillScorePerMilleTraitModifier("prey", {}));
    };
    const Unlock comboCharge50{MakeTrait("cc", WeaponTraitType::COMBO_CHARGE_BONUS), 50, ""};
    const auto stealth = phase(1, MinigamePhase::Stealth);
    const auto rush = phase(1, MinigamePhase::Rush);

    // clang-format off
    const std::vector<MathCase> cases = {
        {"rate of fire 25 at 120 a minute", RateOfFire120, {rof25},       NoPhase, rps,          2.5f},
        {"seconds per round",               RateOfFire120, {rof25},       NoPhase, spr,          0.4f},
        {"no rate of fire, rounds",         NoContent,     {rof25},       NoPhase, rps,          0},
        {"no rate of fire, seconds",        NoContent,     {rof25},       NoPhase, spr,          0},
        {"rate of fire without trait",      RateOfFire120, {},            NoPhase, rps,          2},
        {"combo window 20",                 NoContent,     {window(20)},  NoPhase, comboWindow,  0.8f},
        {"combo window 150 closes",         NoContent,     {window(150)}, NoPhase, comboWindow,  0},
        {"combo window without trait",      NoContent,     {},            NoPhase, comboWindow,  1},
        {"combo charge 50",                 NoContent,     {comboCharge50}, NoPhase, comboCharge, 1.5f},
        {"damage traits, big prey",   NoContent, {damage10, damage5Big}, NoPhase,
         damageMultiplier("prey", PreyTags::BIG | PreyTags::ANIMAL), 0.15f},
        {"damage traits, small prey", NoContent, {damage10, damage5Big}, NoPhase,
         damageMultiplier("prey", PreyTags::SMALL), 0.10f},
        {"prey-specific, its prey",   NoContent, {forP1}, NoPhase, damageMultiplier("p1", PreyTags{}), 0.2f},
        {"prey-specific, other prey", NoContent, {forP1}, NoPhase, damageMultiplier("p2", PreyTags::BIG), 0},
        {"stealth damage in stealth", Base10,     {stealth50}, stealth,       damage(PreyTags{}), 15},
        {"stealth damage in rush",    Base10,     {stealth50}, rush,    damage(PreyTags{}), 10},
        {"weak-point hit",            weakPoint2, {boost10},   rush, damage(PreyTags{}, true, 1.5f), 33},
        {"weak-point miss",           weakPoint2, {boost10},   rush, damage(PreyTags{}, false, 1.5f), 10},
        {"weak-point modifier",       weakPoint2, {boost10},   NoPhase,       weakModifier, 2.1f},
        {"no phase yet",              Base10,     {damage10},  NoPhase,       damage(PreyTags{}), 0},
        {"bonus shares a tag",        bonusBig5,  {damage10},  rush, damage(PreyTags::BIG), 16.5f},
        {"bonus shares no tag",       bonusBig5,  {damage10},  rush, damage(PreyTags::SMALL), 11},
        {"score per mille 12.5",         NoContent, {score(12.5f)},        NoPhase, scorePm,   12},
        {"score per mille 13.5",         NoContent, {score(13.5f)},        NoPhase, scorePm,   14},
        {"stealth score per mille 12.5", NoContent, {stealthScore(12.5f)}, NoPhase, stealthPm, 12},
        {"stealth score per mille 13.5", NoContent, {stealthScore(13.5f)}, NoPhase, stealthPm, 14},
    };
    // clang-format on
    for (const auto& c : cases) {
        Weapons::WeaponContentModel record;
        c.content(record);
        record.traits.emplace();
        for (const auto& unlock : c.unlocks)
            record.traits->push_back(unlock.trait);
        WeaponModel weapon(InContent(record));
        for (const auto& unlock : c.unlocks)
            weapon.UnlockTrait(*unlock.trait.id, unlock.preyId, unlock.value);
        c.phase(weapon);
        EXPECT_FLOAT_EQ(c.measure(weapon), c.expected) << c.name;
    }
}

TEST(WeaponModel, AConditionOfAnUnknownTypeMatchesNothingAndIsReported) {
    const auto unknown =
        WeaponTraitConditionsContentModel{static_cast<WeaponTraitConditionType>(7), PreyTags::BIG};
    Weapons::WeaponContentModel record;
    // The conditions of a trait are alternatives. The second trait has a matching one before the
    // unknown one and counts with its 5; the first has nothing but the unknown one, so its 10 is
    // left out.
    record.traits = {
        MakeTrait("only-unknown", WeaponTraitType::WEAPON_DAMAGE, {unknown}),
        MakeTrait("then-match", WeaponTraitType::WEAPON_DAMAGE, {kTagsCondition(PreyTags::BIG), unknown})};
    WeaponModel weapon(InContent(record));
    weapon.UnlockTrait("only-unknown", std::nullopt, 10);
    weapon.UnlockTrait("then-match", std::nullopt, 5);

    Engine::ScopedLogCapture log;
    EXPECT_FLOAT_EQ(weapon.GetTraitValue(WeaponTraitType::WEAPON_DAMAGE, "prey", PreyTags::BIG), 5);
    // Both traits' unknown conditions are looked at, also the one after a match.
    EXPECT_THAT(log.Messages(Engine::LogType::Error),
                testing::ElementsAre("Unexpected WeaponTraitConditionType 7",
                                     "Unexpected WeaponTraitConditionType 7"));
}

// The level is the number of maxima the value has reached, capped at the trait's last tier. With
// {10, 20, 30}, 9.9 has reached none and is Bronze, exactly 10 has reached one and is Silver, and
// 45 stays at Gold. With {10, 20}, 25 stops at Silver. No tiers at all give Bronze.
TEST(WeaponModel, TraitLevelsFollowTheTierMaxima) {
    struct LevelCase {
        std::vector<double> maxima;
        float value;
        WeaponTraitLevel expected;
    };
    const std::vector<LevelCase> cases = {
        {{10, 20, 30}, 9.9f, WeaponTraitLevel::Bronze},
        {{10, 20, 30}, 10, WeaponTraitLevel::Silver},
        {{10, 20, 30}, 20, WeaponTraitLevel::Gold},
        {{10, 20, 30}, 45, WeaponTraitLevel::Gold},
        {{10, 20}, 25, WeaponTraitLevel::Silver},
        {{10}, 15, WeaponTraitLevel::Bronze},
        {{}, 1000, WeaponTraitLevel::Bronze},
        // The maximum is narrowed to float first: 0.7f is below 0.7 as a double, not as a float.
        {{0.7, 2}, 0.7f, WeaponTraitLevel::Silver},
    };
    for (const auto& c : cases) {
        Weapons::WeaponContentModel record;
        record.traits = {MakeTrait("t", WeaponTraitType::WEAPON_DAMAGE, {}, c.maxima)};
        WeaponModel weapon(InContent(record));
        EXPECT_EQ(weapon.GetTraitLevel("t"), WeaponTraitLevel::Locked);
        weapon.UnlockTrait("t", std::nullopt, c.value);
        EXPECT_EQ(weapon.GetTraitLevel("t"), c.expected) << c.maxima.size() << " tiers, value " << c.value;
    }
}

TEST(WeaponModel, TraitRangeIsTheTierOfTheLevel) {
    Weapons::WeaponContentModel record;
    record.traits = {MakeTrait("pm", WeaponTraitType::SCORE_BONUS_PM, {}, {200, 400, 600})};
    WeaponModel weapon(InContent(record));
    EXPECT_FALSE(weapon.GetTraitRange("pm"));

    // 150 is below the first maximum of 200, so the range is the first tier's. MakeTrait gives
    // that tier 100 to 200 per mille, and the getter returns both ends scaled by
    // PermilleToPercent.
    weapon.UnlockTrait("pm", std::nullopt, 150);
    ASSERT_EQ(weapon.GetTraitLevel("pm"), WeaponTraitLevel::Bronze);
    auto range = weapon.GetTraitRange("pm");
    ASSERT_TRUE(range);
    EXPECT_DOUBLE_EQ(range->min, 100 * double(Trait::PermilleToPercent));
    EXPECT_DOUBLE_EQ(range->max, 200 * double(Trait::PermilleToPercent));

    weapon.UnlockTrait("pm", std::nullopt, 450);
    range = weapon.GetTraitRange("pm");
    ASSERT_TRUE(range);
    EXPECT_DOUBLE_EQ(range->max, 600 * double(Trait::PermilleToPercent));
}

TEST(WeaponModel, FirstLockedTraitFollowsTheContentOrder) {
    Weapons::WeaponContentModel record;
    record.traits = {MakeTrait("a", WeaponTraitType::WEAPON_DAMAGE),
                     MakeTrait("b", WeaponTraitType::RATE_OF_FIRE),
                     MakeTrait("c", WeaponTraitType::STEALTH_DAMAGE)};
    const auto content = InContent(record);
    WeaponModel weapon(content);
    // With b open and a still locked, the answer is a, the first in the content; opening a then
    // skips past b to c.
    weapon.UnlockTrait("b", std::nullopt, 1);
    EXPECT_EQ(weapon.GetFirstLockedTrait().get(), &(*content->traits)[0]);
    weapon.UnlockTrait("a", std::nullopt, 1);
    EXPECT_EQ(weapon.GetFirstLockedTrait().get(), &(*content->traits)[2]);
    weapon.UnlockTrait("c", std::nullopt, 1);
    EXPECT_EQ(weapon.GetFirstLockedTrait(), nullptr);

    EXPECT_EQ(WeaponModel(InContent({})).GetFirstLockedTrait(), nullptr);
    EXPECT_EQ(WeaponModel(nullptr).GetFirstLockedTrait(), nullptr);
}

TEST(WeaponModel, UnlockTraitReplacesInPlaceAndIgnoresUnknownIds) {
    Weapons::WeaponContentModel record;
    record.traits = {MakeTrait("a", WeaponTraitType::WEAPON_DAMAGE),
                     MakeTrait("b", WeaponTraitType::WEAPON_DAMAGE)};
    WeaponModel weapon(InContent(record));
    Updates updates(weapon);

    weapon.UnlockTrait("a", std::nullopt, 10);
    weapon.UnlockTrait("b", "p1", 5);
    // Held until the comparison below, so the old model's address cannot be reused for the new
    // one.
    const auto first = weapon.GetTraitModel("a");
    weapon.UnlockTrait("a", "p2", 20);
    EXPECT_EQ(updates.count, 3);
    EXPECT_THAT(weapon.GetUnlockedTraits(), testing::ElementsAre("a", "b"));
    EXPECT_NE(weapon.GetTraitModel("a"), first);
    EXPECT_EQ(weapon.GetTraitModel("a")->PreyId(), "p2");
    EXPECT_EQ(weapon.GetTraitModel("b")->PreyId(), "p1");
    EXPECT_FLOAT_EQ(weapon.GetTraitValue("a"), 20);
    // The replaced value no longer counts: 20 + 5, not 10 + 20 + 5.
    EXPECT_FLOAT_EQ(weapon.GetTraitValue(WeaponTraitType::WEAPON_DAMAGE, "", PreyTags{}), 25);

    // Without a trait of this id in the content the call does nothing: no announcement, no entry,
    // and look-ups answer with 0 or null.
    weapon.UnlockTrait("missing", std::nullopt, 99);
    EXPECT_EQ(updates.count, 3);
    EXPECT_FALSE(weapon.IsTraitUnlocked("missing"));
    EXPECT_FLOAT_EQ(weapon.GetTraitValue("missing"), 0);
    EXPECT_EQ(weapon.GetTraitModel("missing"), nullptr);
    EXPECT_THAT(weapon.GetUnlockedTraits(), testing::ElementsAre("a", "b"));
}

TEST(WeaponModel, UpdateReplacesAllTraitsAndSignalsOnce) {
    Weapons::WeaponContentModel record;
    record.traits = {MakeTrait("a", WeaponTraitType::WEAPON_DAMAGE),
                     MakeTrait("b", WeaponTraitType::WEAPON_DAMAGE),
                     MakeTrait("c", WeaponTraitType::RATE_OF_FIRE)};
    WeaponModel weapon(InContent(record));
    weapon.UnlockTrait("c", std::nullopt, 50);
    Updates updates(weapon);

    WeaponInfo info;
    const auto add = [&](std::string id, double value, std::string prey) {
        auto* upgrade = info.add_upgrades();
        upgrade->set_id(id);
        upgrade->set_value(value);
        upgrade->set_prey_id(prey);
    };
    // b comes twice, around an id the content does not know. The list keeps the place of its first
    // appearance, giving b, a, while value and prey id come from the last one.
    add("b", 5, "");
    add("unknown", 100, "");
    add("a", 10, "p1");
    add("b", 0.7, "p2");
    weapon.Update(info);
    EXPECT_EQ(updates.count, 1);
    EXPECT_THAT(weapon.GetUnlockedTraits(), testing::ElementsAre("b", "a"));
    EXPECT_FALSE(weapon.IsTraitUnlocked(WeaponTraitType::RATE_OF_FIRE));
    // The repeated id counts once, with the later value narrowed to float.
    EXPECT_EQ(weapon.GetTraitValue("b"), 0.7f);
    EXPECT_EQ(weapon.GetTraitModel("b")->PreyId(), "p2");
    // The prey ids p1 and p2 do not restrict these traits, as neither has a PREY_SPECIFIC
    // condition: asked with neither of those ids, the sum is still 10 + 0.7.
    EXPECT_FLOAT_EQ(weapon.GetTraitValue(WeaponTraitType::WEAPON_DAMAGE, "", PreyTags{}), 10.7f);

    weapon.Update(WeaponInfo());
    EXPECT_EQ(updates.count, 2);
    EXPECT_TRUE(weapon.GetUnlockedTraits().empty());
    EXPECT_FALSE(weapon.IsTraitUnlocked(WeaponTraitType::WEAPON_DAMAGE));
    EXPECT_FLOAT_EQ(weapon.GetWeaponTraitDamageMultiplier("", PreyTags{}), 0);
}

TEST(WeaponModel, ModelsKeepTheContentAliveAcrossAReload) {
    Weapons::WeaponContentModel record;
    record.nameId = "rifle_name";
    record.traits = {MakeTrait("a", WeaponTraitType::WEAPON_DAMAGE)};
    auto content = InContent(record);
    // Shares the control block of the whole content model, so it expires when the last pointer
    // into that content goes, whichever record that pointer names.
    const std::weak_ptr<const Weapons::WeaponContentModel> root = content;
    auto weapon = std::make_shared<WeaponModel>(std::move(content));
    weapon->UnlockTrait("a", std::nullopt, 3);
    const auto trait = weapon->GetTraitModel("a");

    // The content system dropping its model frees nothing the weapon reads.
    EXPECT_FALSE(root.expired());
    EXPECT_EQ(weapon->NameId(), "rifle_name");
    // With the weapon gone, the trait model alone has to hold the content that its id and type are
    // read from.
    weapon.reset();
    EXPECT_FALSE(root.expired());
    EXPECT_EQ(trait->Id(), "a");
    EXPECT_EQ(trait->Type(), WeaponTraitType::WEAPON_DAMAGE);
}

TEST(WeaponModel, WithoutContentOnlyTheRecordsValuesAreMissing) {
    WeaponModel weapon(nullptr);
    // Reading a value of the record throws, while the trait calls below treat null content like
    // content without that trait.
    EXPECT_THROW(weapon.BaseDamage(), Engine::NullReferenceException);
    weapon.UnlockTrait("a", std::nullopt, 1);
    EXPECT_TRUE(weapon.GetUnlockedTraits().empty());
    EXPECT_EQ(weapon.GetTraitLevel("a"), WeaponTraitLevel::Locked);
}
