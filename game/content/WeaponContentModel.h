/*
 * Describes weapons as plain data: WeaponContentModel joins identity, assets, shot behaviour and
 * damage numbers with nested records for bonus, input, traits and scoring. Some enums choose one
 * kind of projectile, impact or after-impact behaviour, while WeaponType and PreyTags are bit sets
 * tested with HasFlagFast. A weapon names its token by id, and the token is a separate record. The
 * second half binds enum names and member keys to the content form, so a change to a struct or
 * enum usually has a counterpart there.
 */
#pragma once
// A weapon: assets, damage and projectile behaviour, aiming input, scoring rules and traits; and the
// weapon tokens that upgrade weapons.
#include <optional>
#include <string>
#include <vector>

#include "game/content/MinigamePhase.h"
#include "game/content/ScoringSettings.h"
#include "game/content/WeaponTraitContentModel.h"

namespace Tarsk::Content::Model::Weapons {

enum class ProjectileType { Raycast, Ballistic, Rocket };
enum class ImpactType { Solid, Explosion };
enum class PostImpactBehaviourType { Destroy, Stick };
// Powers of two, so that values can be combined. Ballistic also exists in ProjectileType, likewise
// as 1; both enums are scoped, so the compiler keeps the two apart.
enum class WeaponType { Ballistic = 1, Combustion = 2, Impact = 4 };

// Ballistic | Impact gives 1 | 4 = 5, a valid WeaponType without an enumerator, so a switch over
// the three names would miss it.
constexpr WeaponType operator|(WeaponType a, WeaponType b) {
    return static_cast<WeaponType>(static_cast<int>(a) | static_cast<int>(b));
}

struct WeaponTypeExtensions {
    // At least one bit in common.
    static bool HasFlagFast(WeaponType value, WeaponType flag) {
        // With value 5, Combustion gives 5 & 2 = 0 and false, Impact gives 5 & 4 = 4 and true. A
        // combined flag passes on one shared bit, and a flag of 0 never passes.
        return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
    }
};

// Bonus damage against prey with the bonus's tags.
struct WeaponBonus {
    // Empty by default. PreyTagsExtensions treats empty flags in opposite ways: HasFlagFast is
    // false for any value, HasExactFlagsFast is true for any value.
    Animals::PreyTags tags{};
    float damage = 0;
};

struct CameraPhaseContentModel {
    ::Tarsk::Systems::MinigamePhase phase{};
    // The camera's field of view in that phase.
    float fov = 0;
};

struct Input {
    float sensitivity = 0;
    float inertia = 0;
    // Starts at 0.5 while the numbers above start at 0, so an Input built in code has a multiplier
    // in effect unless it is set.
    float aimAssistMultiplier = 0.5f;
    std::optional<std::vector<CameraPhaseContentModel>> cameraPhaseContentModels;
};

struct WeaponContentModel {
    std::optional<std::string> id;
    std::optional<std::string> nameId;
    std::optional<std::string> descriptionId;
    // Refers to a token by id rather than holding it, so a lookup must allow for no id and for no
    // token with that id.
    std::optional<std::string> weaponTokenId;
    std::optional<AssetBundleEntry> crosshairIcon;
    // Also the weapon's small icon.
    std::optional<AssetBundleEntry> fullIcon;
    std::optional<AssetBundleEntry> bundle;
    float baseDamage = 0;
    // projectileType, impactType and postImpactBehaviour start at their value 0: Raycast, Solid
    // and Destroy.
    ProjectileType projectileType{};
    float rateOfFire = 0;
    float travelSpeed = 0;
    float inaccuracy = 0;
    ImpactType impactType{};
    PostImpactBehaviourType postImpactBehaviour{};
    // In display order.
    std::optional<std::vector<WeaponTraitContentModel>> traits;
    float weakpointDamageModifier = 0;
    float damageRadius = 0;
    float recoil = 0;
    int burstCount = 0;
    // An empty optional means no bonus, whereas a default WeaponBonus is one with no tags and 0
    // damage.
    std::optional<WeaponBonus> bonus;
    float staggerForce = 0;
    std::optional<Input> input;
    // Starts as 0, which is no enumerator, so a weapon with its type unset matches no flag in
    // HasFlagFast.
    WeaponType type{};
    std::optional<Minigame::ScoringSettings> scoringSettings;
    Animals::PreyTags preyTag{};
};

// A token has a smallIcon of its own, unlike a weapon, whose fullIcon doubles as the small one.
struct WeaponTokenContentModel {
    std::optional<std::string> id;
    std::optional<std::string> nameId;
    std::optional<AssetBundleEntry> smallIcon;
};

} // namespace Tarsk::Content::Model::Weapons

namespace Tarsk::Utils {
template <>
struct ContentEnum<ContentWeapons::ProjectileType>
    : NamedContentEnum<ContentEnum<ContentWeapons::ProjectileType>> {
    static constexpr std::string_view name = "ProjectileType";
    static constexpr EnumName names[] = {{"Raycast", 0}, {"Ballistic", 1}, {"Rocket", 2}};
};
template <>
struct ContentEnum<ContentWeapons::ImpactType> : NamedContentEnum<ContentEnum<ContentWeapons::ImpactType>> {
    static constexpr std::string_view name = "ImpactType";
    static constexpr EnumName names[] = {{"Solid", 0}, {"Explosion", 1}};
};
template <>
struct ContentEnum<ContentWeapons::PostImpactBehaviourType>
    : NamedContentEnum<ContentEnum<ContentWeapons::PostImpactBehaviourType>> {
    static constexpr std::string_view name = "PostImpactBehaviourType";
    static constexpr EnumName names[] = {{"Destroy", 0}, {"Stick", 1}};
};
// Only the three single bits have names; a combination such as 5 has no entry of its own in the
// table.
template <>
struct ContentEnum<ContentWeapons::WeaponType> : NamedContentEnum<ContentEnum<ContentWeapons::WeaponType>> {
    static constexpr std::string_view name = "WeaponType";
    static constexpr EnumName names[] = {{"Ballistic", 1}, {"Combustion", 2}, {"Impact", 4}};
};

template <> struct ContentFields<ContentWeapons::WeaponBonus> {
    static constexpr std::string_view name = "WeaponBonus";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentWeapons::WeaponBonus::tags>(t, "tags");
        Member<&ContentWeapons::WeaponBonus::damage>(t, "damage");
    }
};
template <> struct ContentFields<ContentWeapons::CameraPhaseContentModel> {
    static constexpr std::string_view name = "CameraPhaseContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentWeapons::CameraPhaseContentModel::phase>(t, "phase");
        Member<&ContentWeapons::CameraPhaseContentModel::fov>(t, "fov");
    }
};
template <> struct ContentFields<ContentWeapons::Input> {
    static constexpr std::string_view name = "Input";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentWeapons::Input::sensitivity>(t, "sensitivity");
        Member<&ContentWeapons::Input::inertia>(t, "inertia");
        Member<&ContentWeapons::Input::aimAssistMultiplier>(t, "aimAssistMultiplier");
        Member<&ContentWeapons::Input::cameraPhaseContentModels>(t, "cameraPhaseContentModels");
    }
};
template <> struct ContentFields<ContentWeapons::WeaponContentModel> {
    static constexpr std::string_view name = "WeaponContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = ContentWeapons::WeaponContentModel;
        Member<&T::id>(t, "id");
        Member<&T::nameId>(t, "nameId");
        Member<&T::descriptionId>(t, "descriptionId");
        Member<&T::weaponTokenId>(t, "weaponTokenId");
        Member<&T::crosshairIcon>(t, "crosshairIcon");
        Member<&T::fullIcon>(t, "fullIcon");
        Member<&T::bundle>(t, "bundle");
        Member<&T::baseDamage>(t, "baseDamage");
        Member<&T::projectileType>(t, "projectileType");
        Member<&T::rateOfFire>(t, "rateOfFire");
        Member<&T::travelSpeed>(t, "travelSpeed");
        Member<&T::inaccuracy>(t, "inaccuracy");
        Member<&T::impactType>(t, "impactType");
        Member<&T::postImpactBehaviour>(t, "postImpactBehaviour");
        Member<&T::traits>(t, "traits");
        Member<&T::weakpointDamageModifier>(t, "weakpointDamageModifier");
        Member<&T::damageRadius>(t, "damageRadius");
        Member<&T::recoil>(t, "recoil");
        Member<&T::burstCount>(t, "burstCount");
        Member<&T::bonus>(t, "bonus");
        Member<&T::staggerForce>(t, "staggerForce");
        Member<&T::input>(t, "input");
        Member<&T::type>(t, "type");
        Member<&T::scoringSettings>(t, "scoringSettings");
        // preyTag and WeaponBonus::tags are PreyTags values, which PreyTagsConverter reads: the
        // array ["BIG", "RANGED"] gives 2 | 64 = 66, the same as the number 66.
        Member<&T::preyTag>(t, "preyTag");
    }
};
template <> struct ContentFields<ContentWeapons::WeaponTokenContentModel> {
    static constexpr std::string_view name = "WeaponTokenContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentWeapons::WeaponTokenContentModel::id>(t, "id");
        Member<&ContentWeapons::WeaponTokenContentModel::nameId>(t, "nameId");
        Member<&ContentWeapons::WeaponTokenContentModel::smallIcon>(t, "smallIcon");
    }
};
} // namespace Tarsk::Utils
