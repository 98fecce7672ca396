/*
 * Describes a path as an optional list of anchors, each pairing an optional position with a bit
 * set of movement states. Positions are held in a plain three-float record that the field tables
 * can list, and Extensions converts it to and from the engine's vector. The specializations at the
 * end give the enums their names and the records their fields.
 */
#pragma once
// Movement paths of the hunt: anchor points with the movement states allowed at each.
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "game/content/PreyTags.h"
#include "game/content/WeaponContentModel.h"

namespace Assets::Tarsk::Content::Model {

// How the Bezier control points beside an anchor follow it.
enum class PathControlMode { Aligned, Mirrored, Free, Automatic };

// Each state is a separate bit, so several can share one value. The lowest bit (1) belongs to no
// state, and 0 means no state at all, not Idle.
enum class PossibleStateMask { Idle = 2, Walk = 4, Trot = 8, Run = 16 };

// A scoped enum has no built-in |, hence the casts. Walk | Run is 4 | 16 = 20, a valid value
// although no enumerator has it.
constexpr PossibleStateMask operator|(PossibleStateMask a, PossibleStateMask b) {
    return static_cast<PossibleStateMask>(static_cast<int>(a) | static_cast<int>(b));
}

struct PossibleStateMaskExtensions {
    // At least one bit in common.
    static bool HasFlagFast(PossibleStateMask value, PossibleStateMask flag) {
        // With a combined flag one shared bit is enough: Walk (4) against Walk | Trot (12) gives
        // 4, so true. A flag of 0 gives false for every value.
        return (static_cast<int>(value) & static_cast<int>(flag)) != 0;
    }
};

struct Vector3ContentModel {
    float x = 0;
    float y = 0;
    float z = 0;
};

// Both conversions copy the components in x, y, z order without scaling or changing axes, so a
// round trip returns the same numbers.
struct Extensions {
    static Vector3ContentModel ToContentModel(const Engine::Vector3& vector) {
        return {vector.x, vector.y, vector.z};
    }
    static Engine::Vector3 ToVector3(const Vector3ContentModel& model) { return {model.x, model.y, model.z}; }
};

struct AnchorPointContentModel {
    // Starts at 0, which allows none of the states until data sets it.
    PossibleStateMask stateMask{};
    std::optional<Vector3ContentModel> position;
};

// The leading :: on the tags and weaponType types is required: inside Assets::Tarsk, a plain Tarsk
// would resolve to Assets::Tarsk.
struct PathContentModel {
    std::optional<std::string> id;
    // The only flag here that starts true, so a path whose data says nothing about it counts as
    // active.
    bool active = true;
    std::optional<std::string> locationId;
    ::Tarsk::Content::Model::Animals::PreyTags tags{};
    // The path is a loop.
    bool isClosed = false;
    float globalNormalsAngle = 0;
    // Value-initialized to 0, which is Aligned.
    PathControlMode controlMode{};
    std::optional<Vector3ContentModel> rootPosition;
    // An absent list and an empty one are different states; check the optional before iterating.
    std::optional<std::vector<AnchorPointContentModel>> points;
    ::Tarsk::Content::Model::Weapons::WeaponType weaponType{};
};

} // namespace Assets::Tarsk::Content::Model

namespace Tarsk::Utils {
namespace ContentPaths = Assets::Tarsk::Content::Model;

template <>
struct ContentEnum<ContentPaths::PathControlMode>
    : NamedContentEnum<ContentEnum<ContentPaths::PathControlMode>> {
    static constexpr std::string_view name = "PathControlMode";
    static constexpr EnumName names[] = {{"Aligned", 0}, {"Mirrored", 1}, {"Free", 2}, {"Automatic", 3}};
};
template <>
struct ContentEnum<ContentPaths::PossibleStateMask>
    : NamedContentEnum<ContentEnum<ContentPaths::PossibleStateMask>> {
    static constexpr std::string_view name = "PossibleStateMask";
    // Values are bits, not positions, and must match the enumerators. Only single states are
    // named; a mix such as 20 has no entry of its own.
    static constexpr EnumName names[] = {{"Idle", 2}, {"Walk", 4}, {"Trot", 8}, {"Run", 16}};
};
template <> struct ContentFields<ContentPaths::Vector3ContentModel> {
    static constexpr std::string_view name = "Vector3ContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentPaths::Vector3ContentModel::x>(t, "x");
        Member<&ContentPaths::Vector3ContentModel::y>(t, "y");
        Member<&ContentPaths::Vector3ContentModel::z>(t, "z");
    }
};
template <> struct ContentFields<ContentPaths::AnchorPointContentModel> {
    static constexpr std::string_view name = "AnchorPointContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&ContentPaths::AnchorPointContentModel::stateMask>(t, "stateMask");
        Member<&ContentPaths::AnchorPointContentModel::position>(t, "position");
    }
};
template <> struct ContentFields<ContentPaths::PathContentModel> {
    static constexpr std::string_view name = "PathContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = ContentPaths::PathContentModel;
        Member<&T::id>(t, "id");
        Member<&T::active>(t, "active");
        Member<&T::locationId>(t, "locationId");
        Member<&T::tags>(t, "tags");
        Member<&T::isClosed>(t, "isClosed");
        Member<&T::globalNormalsAngle>(t, "globalNormalsAngle");
        Member<&T::controlMode>(t, "controlMode");
        Member<&T::rootPosition>(t, "rootPosition");
        Member<&T::points>(t, "points");
        Member<&T::weaponType>(t, "weaponType");
    }
};
} // namespace Tarsk::Utils
