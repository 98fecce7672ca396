/*
 * Holds a weapon trait's data and answers two questions per tier: how likely the tier is drawn and
 * which value range it gives. Both take a tier type, find its position in tierOrder and use that
 * as an index into tiers, so the two lists have to agree in order. The second part, in
 * Tarsk::Utils, pairs enumeration values and record members with their content names. A new value
 * or member has to be entered there too, or the tables will not know it.
 */
#pragma once
// One trait of a weapon: its value tiers with drawing weights, conditions and prices.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/content/AssetBundleEntry.h"
#include "game/content/EventTaskContentModel.h"
#include "game/content/PriceContentModel.h"
#include "game/content/WireEnums.h"

namespace Tarsk::Content::Model::Weapons {

// The names table for this type repeats these positions as 0 and 1, so a new value belongs at the
// end of both.
enum class WeaponTraitConditionType { PREY_TAGS, PREY_SPECIFIC };

// The numbers come from the order here and are written out again in ContentEnum<WeaponTraitType>.
// A value inserted in the middle shifts the ones after it, and the table would then map their
// names to the wrong traits.
enum class WeaponTraitType {
    WEAPON_DAMAGE,
    RATE_OF_FIRE,
    COMBO_CHARGE_BONUS,
    WEAK_POINT_DAMAGE_BOOST,
    STEALTH_SCORE_BONUS_PM,
    COMBO_WINDOW_BONUS,
    SCORE_BONUS_PM,
    BUFF_BONUS,
    STEALTH_DAMAGE,
};

// The default, 0 to 0, doubles as the answer for a tier that has no range.
struct DoubleRangeContentModel {
    double min = 0;
    double max = 0;
};

struct WeaponTraitTierContentModel {
    // None reads as 0 to 0 in GetTierValue; the tier still takes its share of the drawing weights.
    std::optional<DoubleRangeContentModel> value;
    // Relative chance of drawing this tier.
    int drawingWeight = 0;
};

struct WeaponTraitConditionsContentModel {
    WeaponTraitConditionType type{};
    Animals::PreyTags tags{};
};

struct WeaponTraitUnlockPriceContentModel {
    std::optional<Engine::OrderedMap<::Currency, int>> currencyPrices;
    int preyTokensPrice = 0;
    int weaponTokensPrice = 0;
};

struct WeaponTraitValueContentModel {
    float maxValue = 0;
};

// Nothing computed is kept: each call reads tiers, tierOrder and type afresh, so a changed field
// shows in the next answer.
class WeaponTraitContentModel {
public:
    // None is not in the default tierOrder, so with that order its chance is 0 and its value is
    // none.
    enum class WeaponTraitTierType { None, Bronze, Silver, Gold };

    // As a float widened to double in the product it is not exactly a tenth: 25 per mille gives
    // about 2.50000004, so converted values should not be compared for equality.
    static constexpr float PermilleToPercent = 0.1f;

    std::optional<AssetBundleEntry> icon;
    std::optional<AssetBundleEntry> iconLocked;
    std::optional<std::string> id;
    std::optional<std::string> description;
    std::optional<std::string> nameId;
    double value = 0;
    bool canBeRerolled = false;
    std::optional<::Assets::Tarsk::Content::Model::PriceContentModel> rerollBulkPrice;
    std::optional<::Assets::Tarsk::Content::Model::PriceContentModel> rerollPrice;
    double rerollMaxValue = 0;
    double rerollMinValue = 0;
    // Decides, through PerMilleTraits, whether the tier ranges are scaled.
    WeaponTraitType type{};
    int minUnlockLevel = 0;
    std::optional<std::string> unlockedBy;
    std::optional<std::string> preyId;
    Events::Tasks::RarityCondition rarity{};
    ::Buff buffType{};
    std::optional<std::vector<WeaponTraitConditionsContentModel>> conditions;
    std::optional<::Assets::Tarsk::Content::Model::PriceContentModel> unlockPrice;
    // In the order of tierOrder.
    std::optional<std::vector<WeaponTraitTierContentModel>> tiers;
    // A tier's index here is its index in tiers: by default Silver is 1 and reads the second
    // entry. If a tier is listed twice, its first position counts.
    std::vector<WeaponTraitTierType> tierOrder{WeaponTraitTierType::Bronze, WeaponTraitTierType::Silver,
                                               WeaponTraitTierType::Gold};
    // Trait types whose tier ranges are stored in per mille. GetTierValue scales only those
    // ranges; value, rerollMinValue and rerollMaxValue are left as stored.
    std::set<WeaponTraitType> PerMilleTraits{WeaponTraitType::SCORE_BONUS_PM,
                                             WeaponTraitType::STEALTH_SCORE_BONUS_PM};

    // The tier's drawing weight over the total; 0 for a tier not in tierOrder and when the total is 0.
    float GetChance(WeaponTraitTierType tierType) const;
    // With weights 70, 25 and 5 the total is 100 and Bronze, at position 0, gets 70 / 100 = 0.7.
    // The result is a fraction of 1, not a percentage.
    float GetBronzeChance() const { return GetChance(WeaponTraitTierType::Bronze); }
    float GetSilverChance() const { return GetChance(WeaponTraitTierType::Silver); }
    float GetGoldChance() const { return GetChance(WeaponTraitTierType::Gold); }

    // None for a tier not in tierOrder.
    std::optional<DoubleRangeContentModel> GetValue(WeaponTraitTierType tierType) const;
    // None means that tierOrder lacks the tier. A tier that is in the order but has no entry in
    // tiers gives 0 to 0 instead.
    std::optional<DoubleRangeContentModel> GetBronzeValue() const {
        return GetValue(WeaponTraitTierType::Bronze);
    }
    std::optional<DoubleRangeContentModel> GetSilverValue() const {
        return GetValue(WeaponTraitTierType::Silver);
    }
    // Gold is position 2 by default, so with only two entries in tiers this returns 0 to 0, not
    // none.
    std::optional<DoubleRangeContentModel> GetGoldValue() const {
        return GetValue(WeaponTraitTierType::Gold);
    }

    // The range of tier index, per mille values in percent; 0 to 0 for an index without a tier.
    DoubleRangeContentModel GetTierValue(int index) const;
    // For SCORE_BONUS_PM a range of 50 to 120 becomes about 5 to 12; a type outside PerMilleTraits
    // gets its range back unchanged. Pass stored values only, since a converted range passed in
    // again would be scaled twice.
    DoubleRangeContentModel GetTierValue(const DoubleRangeContentModel& value) const;
    // 0 for an index outside tiers or when there are no tiers, so GetChance needs no bounds check
    // of its own.
    float GetDrawingWeight(int index) const;
    // Sums all of tiers, including entries past the end of tierOrder; the weights of such entries
    // lower the chances of the named tiers.
    float GetDrawingWeightTotal() const;

private:
    // Returns -1 for a tier not in the order. Another result is an index into tierOrder only:
    // tiers may be shorter, which is why the getters by index check the range again.
    int PositionOf(WeaponTraitTierType tierType) const;
};

} // namespace Tarsk::Content::Model::Weapons

namespace Tarsk::Utils {
namespace ContentWeapons = Content::Model::Weapons;

template <>
struct ContentEnum<ContentWeapons::WeaponTraitConditionType>
    : NamedContentEnum<ContentEnum<ContentWeapons::WeaponTraitConditionType>> {
    static constexpr std::string_view name = "WeaponTraitConditionType";
    // Each number has to equal the enumerator's own value, as nothing here ties the two together.
    static constexpr EnumName names[] = {{"PREY_TAGS", 0}, {"PREY_SPECIFIC", 1}};
};
template <>
struct ContentEnum<ContentWeapons::WeaponTraitType>
    : NamedContentEnum<ContentEnum<ContentWeapons::WeaponTraitType>> {
    static constexpr std::string_view name = "WeaponTraitType";
    static constexpr EnumName names[] = {{"WEAPON_DAMAGE", 0},          {"RATE_OF_FIRE", 1},
                                         {"COMBO_CHARGE_BONUS", 2},     {"WEAK_POINT_DAMAGE_BOOST", 3},
                                         {"STEALTH_SCORE_BONUS_PM", 4}, {"COMBO_WINDOW_BONUS", 5},
                                         {"SCORE_BONUS_PM", 6},         {"BUFF_BONUS", 7},
                                         {"STEALTH_DAMAGE", 8}};
};
template <>
struct ContentEnum<ContentWeapons::WeaponTraitContentModel::WeaponTraitTierType>
    : NamedContentEnum<ContentEnum<ContentWeapons::WeaponTraitContentModel::WeaponTraitTierType>> {
    static constexpr std::string_view name = "WeaponTraitTierType";
    static constexpr EnumName names[] = {{"None", 0}, {"Bronze", 1}, {"Silver", 2}, {"Gold", 3}};
};

// The text is the content's name for the member and is independent of the C++ name: renaming the
// member leaves the text, and so the content, as it is.
template <> struct ContentFields<ContentWeapons::DoubleRangeContentModel> {
    static constexpr std::string_view name = "DoubleRangeContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentWeapons::DoubleRangeContentModel::min>(t, "min");
        Member<&ContentWeapons::DoubleRangeContentModel::max>(t, "max");
    }
};
template <> struct ContentFields<ContentWeapons::WeaponTraitTierContentModel> {
    static constexpr std::string_view name = "WeaponTraitTierContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentWeapons::WeaponTraitTierContentModel::value>(t, "value");
        Member<&ContentWeapons::WeaponTraitTierContentModel::drawingWeight>(t, "drawingWeight");
    }
};
template <> struct ContentFields<ContentWeapons::WeaponTraitConditionsContentModel> {
    static constexpr std::string_view name = "WeaponTraitConditionsContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentWeapons::WeaponTraitConditionsContentModel::type>(t, "type");
        Member<&ContentWeapons::WeaponTraitConditionsContentModel::tags>(t, "tags");
    }
};
template <> struct ContentFields<ContentWeapons::WeaponTraitUnlockPriceContentModel> {
    static constexpr std::string_view name = "WeaponTraitUnlockPriceContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentWeapons::WeaponTraitUnlockPriceContentModel::currencyPrices>(t, "currencyPrices");
        Member<&ContentWeapons::WeaponTraitUnlockPriceContentModel::preyTokensPrice>(t, "preyTokensPrice");
        Member<&ContentWeapons::WeaponTraitUnlockPriceContentModel::weaponTokensPrice>(t,
                                                                                       "weaponTokensPrice");
    }
};
template <> struct ContentFields<ContentWeapons::WeaponTraitValueContentModel> {
    static constexpr std::string_view name = "WeaponTraitValueContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentWeapons::WeaponTraitValueContentModel::maxValue>(t, "maxValue");
    }
};
// A member of the class without a line here is not part of the record's table.
template <> struct ContentFields<ContentWeapons::WeaponTraitContentModel> {
    static constexpr std::string_view name = "WeaponTraitContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = ContentWeapons::WeaponTraitContentModel;
        Member<&T::icon>(t, "icon");
        Member<&T::iconLocked>(t, "iconLocked");
        Member<&T::id>(t, "id");
        Member<&T::description>(t, "description");
        Member<&T::nameId>(t, "nameId");
        Member<&T::value>(t, "value");
        Member<&T::canBeRerolled>(t, "canBeRerolled");
        Member<&T::rerollBulkPrice>(t, "rerollBulkPrice");
        Member<&T::rerollPrice>(t, "rerollPrice");
        Member<&T::rerollMaxValue>(t, "rerollMaxValue");
        Member<&T::rerollMinValue>(t, "rerollMinValue");
        Member<&T::type>(t, "type");
        Member<&T::minUnlockLevel>(t, "minUnlockLevel");
        Member<&T::unlockedBy>(t, "unlockedBy");
        Member<&T::preyId>(t, "preyId");
        Member<&T::rarity>(t, "rarity");
        Member<&T::buffType>(t, "buffType");
        Member<&T::conditions>(t, "conditions");
        Member<&T::unlockPrice>(t, "unlockPrice");
        Member<&T::tiers>(t, "tiers");
        // The order and the per mille set are record members too, so their initializers in the
        // class act as defaults that content can replace.
        Member<&T::tierOrder>(t, "tierOrder");
        Member<&T::PerMilleTraits>(t, "PerMilleTraits");
    }
};
} // namespace Tarsk::Utils
