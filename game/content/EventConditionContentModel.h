/*
 * Defines the records for event conditions and tells the content reader how to fill them.
 * ContentKinds reads a condition from JSON and hands it back as a shared pointer to the const
 * base, behind which the derived record keeps its own members. Each derived record's field table
 * begins with the base's table and then adds its own members. A new kind therefore touches several
 * places that must agree: the enumeration, its name table, the record and its ContentFields.
 */
#pragma once
// The conditions under which an event or a tier is offered; the member "type" chooses the kind.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/EventTaskContentModel.h"
#include "game/content/Range.h"

namespace Tarsk::Content::Model::Events {

// The numbers follow from the order here and are written out again in the name table below, so a
// value inserted in the middle shifts the later ones and the table must change with it.
enum class EventConditionType { PLAYER_LEVEL, LURE_LEVEL, WEAPON_LEVEL, CLAN_MEMBER, DATE };

struct EventConditionContentModel {
    // Zero is PLAYER_LEVEL, so a record built by hand, whatever its struct, says PLAYER_LEVEL
    // until type is set.
    EventConditionType type{};

    // Makes the records polymorphic: a holder of a base pointer can find the kind by a dynamic
    // cast, and deletion through the base is well defined.
    virtual ~EventConditionContentModel() = default;
};

struct PlayerLevelEventConditionContentModel : EventConditionContentModel {
    // Player levels, both ends included.
    std::optional<Range> levels;
};

struct LureLevelEventConditionContentModel : EventConditionContentModel {
    std::optional<std::string> preyId;
    int minLevel = 0;
    // Starts as ANY, the zero value of RarityCondition.
    Tasks::RarityCondition rarity{};
};

struct WeaponLevelEventConditionContentModel : EventConditionContentModel {
    std::optional<std::string> weaponId;
    int minLevel = 0;
};

// Adds no data; the type alone carries the condition.
struct ClanMemberEventConditionContentModel : EventConditionContentModel {};

struct DateEventConditionContentModel : EventConditionContentModel {
    std::optional<DateRange> datesRange;
    // Optional apart from datesRange, so either can be present without the other; none is also
    // distinct from an empty list.
    std::optional<std::vector<DateRange>> restrictedDates;
};

} // namespace Tarsk::Content::Model::Events

namespace Tarsk::Utils {
template <>
struct ContentEnum<Content::Model::Events::EventConditionType>
    : NamedContentEnum<ContentEnum<Content::Model::Events::EventConditionType>> {
    static constexpr std::string_view name = "EventConditionType";
    // Pairs each text with its number by hand; the compiler does not compare them with the
    // enumeration.
    static constexpr EnumName names[] = {
        {"PLAYER_LEVEL", 0}, {"LURE_LEVEL", 1}, {"WEAPON_LEVEL", 2}, {"CLAN_MEMBER", 3}, {"DATE", 4}};
};
template <> struct ContentKinds<Content::Model::Events::EventConditionContentModel> {
    // Returns the base type because the kind is known only once the JSON has been looked at.
    static std::shared_ptr<const Content::Model::Events::EventConditionContentModel>
    Read(const ContentJson& json, const ReadPath& path);
};
template <> struct ContentFields<Content::Model::Events::EventConditionContentModel> {
    static constexpr std::string_view name = "EventConditionContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        Member<&Content::Model::Events::EventConditionContentModel::type>(t, "type");
    }
};
template <> struct ContentFields<Content::Model::Events::PlayerLevelEventConditionContentModel> {
    static constexpr std::string_view name = "PlayerLevelEventConditionContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        // The base table has to be called explicitly; without this line "type" would be absent
        // from the table of this record.
        ContentFields<Content::Model::Events::EventConditionContentModel>::Declare(t);
        Member<&Content::Model::Events::PlayerLevelEventConditionContentModel::levels>(t, "levels");
    }
};
template <> struct ContentFields<Content::Model::Events::LureLevelEventConditionContentModel> {
    static constexpr std::string_view name = "LureLevelEventConditionContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Events::LureLevelEventConditionContentModel;
        ContentFields<Content::Model::Events::EventConditionContentModel>::Declare(t);
        Member<&T::preyId>(t, "preyId");
        Member<&T::minLevel>(t, "minLevel");
        Member<&T::rarity>(t, "rarity");
    }
};
template <> struct ContentFields<Content::Model::Events::WeaponLevelEventConditionContentModel> {
    static constexpr std::string_view name = "WeaponLevelEventConditionContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Events::WeaponLevelEventConditionContentModel;
        ContentFields<Content::Model::Events::EventConditionContentModel>::Declare(t);
        Member<&T::weaponId>(t, "weaponId");
        Member<&T::minLevel>(t, "minLevel");
    }
};
template <> struct ContentFields<Content::Model::Events::ClanMemberEventConditionContentModel> {
    static constexpr std::string_view name = "ClanMemberEventConditionContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        // With no members of its own, the table is just the base's "type".
        ContentFields<Content::Model::Events::EventConditionContentModel>::Declare(t);
    }
};
template <> struct ContentFields<Content::Model::Events::DateEventConditionContentModel> {
    static constexpr std::string_view name = "DateEventConditionContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Events::DateEventConditionContentModel;
        ContentFields<Content::Model::Events::EventConditionContentModel>::Declare(t);
        Member<&T::datesRange>(t, "datesRange");
        Member<&T::restrictedDates>(t, "restrictedDates");
    }
};
} // namespace Tarsk::Utils
