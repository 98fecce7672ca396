/*
 * Defines the records for event tasks, the enumerations their rules use, and the tables that
 * connect both to JSON. ContentKinds reads a task and returns it as a shared pointer to the const
 * base. The records form up to three levels: the common base, a middle record shared by round and
 * prey tasks, and the concrete kinds. Each field table first calls the table of its direct parent,
 * so the members gather from the base down. Enumeration values are repeated by hand in the name
 * tables and must be kept equal to them.
 */
#pragma once
// The tasks of an event tier; the member "type" chooses the kind. With the condition enumerations of
// task rules.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "game/content/AssetBundleEntry.h"
#include "game/content/ContentEnums.h"
#include "game/content/PreyTags.h"

namespace Tarsk::Content::Model::Events::Tasks {

// Each rarity is one above its Rarity value.
enum class RarityCondition { ANY, COMMON, RARE, EPIC, MYTHIC, LEGENDARY };
// ANY comes first, so a value-initialized condition is ANY.
enum class PreyStatusCondition { ANY, PRIMARY, SECONDARY };
enum class BuffTypeCondition { ANY, RADAR, PRECISION, THREAT, CLONE, LUCK, STEADY_HAND };
// Here zero is IN_DUEL and the neutral value comes last, so a value-initialized DuelCondition is
// not UNSPECIFIED; set it explicitly.
enum class DuelCondition { IN_DUEL, NOT_IN_DUEL, UNSPECIFIED };
// As with DuelCondition the neutral value is last: zero is WIN, and ANY is 2.
enum class DuelResultCondition { WIN, LOSE, ANY };

// The numbers are repeated in the name table below; add new kinds at the end to leave the existing
// ones unchanged.
enum class EventTaskType { RANDOM_TASK, ROUND_RESULT, PREY, CURRENCY_CHANGE, GET_LURE, UPGRADE_LURE };

struct EventTaskContentModel {
    std::optional<std::string> id;
    std::optional<std::string> nameId;
    std::optional<std::string> descriptionId;
    std::optional<AssetBundleEntry> icon;
    // Event points for completing it.
    float pointsReward = 0;
    // Zero is RANDOM_TASK, and the derived records do not override it. A PreyHuntTaskContentModel
    // built in code thus says RANDOM_TASK until type is set to PREY.
    EventTaskType type{};
    // Starts true, so a task is claimable unless something clears the flag.
    bool claimable = true;

    // Tasks are kept by base pointer; the virtual destructor makes them polymorphic, which a
    // dynamic cast to the concrete kind requires.
    virtual ~EventTaskContentModel() = default;
};

// The base of the two hunt-result tasks; never chosen directly.
struct HuntFinishedTaskContentModel : EventTaskContentModel {
    // Separate from locationId: nothing in the record stops both from being set.
    bool randomLocation = false;
    // Starts as ANY. Remember the shift by one when comparing with a Rarity: COMMON is 1 here and
    // so stands for the Rarity value 0.
    RarityCondition lureRarity{};
    std::optional<std::string> locationId;
    std::optional<std::string> weaponId;
    int weaponLevel = 0;
    std::optional<std::string> lureId;
    // Trait id to value.
    Engine::OrderedMap<std::string, double> weaponTraitValues;
};

struct RandomTaskContentModel : EventTaskContentModel {
    std::optional<std::string> packageId;
};

// Takes the location, weapon and lure members from its parent and adds the figures of a whole
// round. All of them start at zero or false.
struct RoundResultTaskContentModel : HuntFinishedTaskContentModel {
    bool win = false;
    int totalPoints = 0;
    int primaryPreysPoints = 0;
    int secondaryPreysPoints = 0;
    int totalWeakPointHits = 0;
    int maxComboLevel = 0;
    // Goes with the inherited lureId and lureRarity, which say which lure is meant.
    int lureLevel = 0;
    int minBarricadePercentage = 0;
};

// Shares the parent's location, weapon and lure members with the round task and adds those of a
// single prey. Unlike the round task, some of its defaults are not zero.
struct PreyHuntTaskContentModel : HuntFinishedTaskContentModel {
    // Starts true, unlike the other flags of this record.
    bool killed = true;
    std::optional<std::string> preyId;
    // The rarity of the prey; the inherited lureRarity is a separate condition and both can be set
    // at once.
    RarityCondition preyRarity{};
    int preyStars = 0;
    int preyScore = 0;
    bool weakPointKill = false;
    bool stealthKill = false;
    int comboLevel = 0;
    int weakPointHits = 0;
    // None means that no list was given, which is not the same state as a list with no tags.
    std::optional<std::vector<Animals::PreyTags>> preyTags;
    PreyStatusCondition preyStatus{};
    // Starts at 1, so a task that leaves the number alone asks for a single prey.
    int numberOfPreys = 1;
    bool stealthWeakPointHit = false;
    bool randomPrey = false;
};

struct CurrencyChangeTaskContentModel : EventTaskContentModel {
    Enums::Currency currency{};
    std::optional<std::string> externalId;
};

struct GetLureTaskContentModel : EventTaskContentModel {
    std::optional<std::string> lureId;
    RarityCondition lureRarity{};
};

// Has the same members as GetLureTaskContentModel but is a type of its own, so a dynamic cast
// tells the two apart.
struct UpgradeLureTaskContentModel : EventTaskContentModel {
    std::optional<std::string> lureId;
    RarityCondition lureRarity{};
};

} // namespace Tarsk::Content::Model::Events::Tasks

namespace Tarsk::Utils {
namespace ContentTasks = Content::Model::Events::Tasks;

// The specialization passes itself to NamedContentEnum as the template argument, which lets the
// base use name and names without virtual calls. The enumerations below follow the same pattern.
template <>
struct ContentEnum<ContentTasks::RarityCondition>
    : NamedContentEnum<ContentEnum<ContentTasks::RarityCondition>> {
    static constexpr std::string_view name = "RarityCondition";
    // Must match the enumeration number for number: MYTHIC is 4 and LEGENDARY 5 in both. Swapping
    // two entries' numbers would still compile and give the content another meaning.
    static constexpr EnumName names[] = {{"ANY", 0},  {"COMMON", 1}, {"RARE", 2},
                                         {"EPIC", 3}, {"MYTHIC", 4}, {"LEGENDARY", 5}};
};
template <>
struct ContentEnum<ContentTasks::PreyStatusCondition>
    : NamedContentEnum<ContentEnum<ContentTasks::PreyStatusCondition>> {
    static constexpr std::string_view name = "PreyStatusCondition";
    static constexpr EnumName names[] = {{"ANY", 0}, {"PRIMARY", 1}, {"SECONDARY", 2}};
};
template <>
struct ContentEnum<ContentTasks::BuffTypeCondition>
    : NamedContentEnum<ContentEnum<ContentTasks::BuffTypeCondition>> {
    static constexpr std::string_view name = "BuffTypeCondition";
    static constexpr EnumName names[] = {{"ANY", 0},   {"RADAR", 1}, {"PRECISION", 2},  {"THREAT", 3},
                                         {"CLONE", 4}, {"LUCK", 5},  {"STEADY_HAND", 6}};
};
template <>
struct ContentEnum<ContentTasks::DuelCondition> : NamedContentEnum<ContentEnum<ContentTasks::DuelCondition>> {
    static constexpr std::string_view name = "DuelCondition";
    // UNSPECIFIED is 2 here, in line with the enumeration, and not 0 like the ANY of the tables
    // above.
    static constexpr EnumName names[] = {{"IN_DUEL", 0}, {"NOT_IN_DUEL", 1}, {"UNSPECIFIED", 2}};
};
template <>
struct ContentEnum<ContentTasks::DuelResultCondition>
    : NamedContentEnum<ContentEnum<ContentTasks::DuelResultCondition>> {
    static constexpr std::string_view name = "DuelResultCondition";
    static constexpr EnumName names[] = {{"WIN", 0}, {"LOSE", 1}, {"ANY", 2}};
};
template <>
struct ContentEnum<ContentTasks::EventTaskType> : NamedContentEnum<ContentEnum<ContentTasks::EventTaskType>> {
    static constexpr std::string_view name = "EventTaskType";
    // These texts are what the content writes in "type", so they are part of its format.
    static constexpr EnumName names[] = {{"RANDOM_TASK", 0},     {"ROUND_RESULT", 1}, {"PREY", 2},
                                         {"CURRENCY_CHANGE", 3}, {"GET_LURE", 4},     {"UPGRADE_LURE", 5}};
};

template <> struct ContentKinds<ContentTasks::EventTaskContentModel> {
    // Gives the concrete task behind a base pointer. A new EventTaskType value needs handling here
    // as well as a record and a field table.
    static std::shared_ptr<const ContentTasks::EventTaskContentModel> Read(const ContentJson& json,
                                                                           const ReadPath& path);
};

template <> struct ContentFields<ContentTasks::EventTaskContentModel> {
    static constexpr std::string_view name = "EventTaskContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = ContentTasks::EventTaskContentModel;
        // These seven members are part of every task's table, since each derived Declare reaches
        // this one directly or through HuntFinishedTaskContentModel.
        Member<&T::id>(t, "id");
        Member<&T::nameId>(t, "nameId");
        Member<&T::descriptionId>(t, "descriptionId");
        Member<&T::icon>(t, "icon");
        Member<&T::pointsReward>(t, "pointsReward");
        Member<&T::type>(t, "type");
        Member<&T::claimable>(t, "claimable");
    }
};
template <> struct ContentFields<ContentTasks::HuntFinishedTaskContentModel> {
    static constexpr std::string_view name = "HuntFinishedTaskContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = ContentTasks::HuntFinishedTaskContentModel;
        // Adds the base's seven members ahead of the seven below, so both hunt tasks start out
        // with fourteen.
        ContentFields<ContentTasks::EventTaskContentModel>::Declare(t);
        Member<&T::randomLocation>(t, "randomLocation");
        Member<&T::lureRarity>(t, "lureRarity");
        Member<&T::locationId>(t, "locationId");
        Member<&T::weaponId>(t, "weaponId");
        Member<&T::weaponLevel>(t, "weaponLevel");
        Member<&T::lureId>(t, "lureId");
        Member<&T::weaponTraitValues>(t, "weaponTraitValues");
    }
};
template <> struct ContentFields<ContentTasks::RandomTaskContentModel> {
    static constexpr std::string_view name = "RandomTaskContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        ContentFields<ContentTasks::EventTaskContentModel>::Declare(t);
        Member<&ContentTasks::RandomTaskContentModel::packageId>(t, "packageId");
    }
};
template <> struct ContentFields<ContentTasks::RoundResultTaskContentModel> {
    static constexpr std::string_view name = "RoundResultTaskContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = ContentTasks::RoundResultTaskContentModel;
        // Calls the middle record, which in turn calls the base; calling the base as well would
        // declare its members twice. With the eight below the table has 7 + 7 + 8 = 22 members.
        ContentFields<ContentTasks::HuntFinishedTaskContentModel>::Declare(t);
        Member<&T::win>(t, "win");
        Member<&T::totalPoints>(t, "totalPoints");
        Member<&T::primaryPreysPoints>(t, "primaryPreysPoints");
        Member<&T::secondaryPreysPoints>(t, "secondaryPreysPoints");
        Member<&T::totalWeakPointHits>(t, "totalWeakPointHits");
        Member<&T::maxComboLevel>(t, "maxComboLevel");
        Member<&T::lureLevel>(t, "lureLevel");
        Member<&T::minBarricadePercentage>(t, "minBarricadePercentage");
    }
};
template <> struct ContentFields<ContentTasks::PreyHuntTaskContentModel> {
    static constexpr std::string_view name = "PreyHuntTaskContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = ContentTasks::PreyHuntTaskContentModel;
        // Same chain as the round task: 14 inherited members and 14 of its own make 28.
        ContentFields<ContentTasks::HuntFinishedTaskContentModel>::Declare(t);
        Member<&T::killed>(t, "killed");
        Member<&T::preyId>(t, "preyId");
        Member<&T::preyRarity>(t, "preyRarity");
        Member<&T::preyStars>(t, "preyStars");
        Member<&T::preyScore>(t, "preyScore");
        Member<&T::weakPointKill>(t, "weakPointKill");
        Member<&T::stealthKill>(t, "stealthKill");
        Member<&T::comboLevel>(t, "comboLevel");
        Member<&T::weakPointHits>(t, "weakPointHits");
        Member<&T::preyTags>(t, "preyTags");
        Member<&T::preyStatus>(t, "preyStatus");
        Member<&T::numberOfPreys>(t, "numberOfPreys");
        Member<&T::stealthWeakPointHit>(t, "stealthWeakPointHit");
        Member<&T::randomPrey>(t, "randomPrey");
    }
};
template <> struct ContentFields<ContentTasks::CurrencyChangeTaskContentModel> {
    static constexpr std::string_view name = "CurrencyChangeTaskContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        // Derives straight from the base, so the hunt members are not in this table.
        ContentFields<ContentTasks::EventTaskContentModel>::Declare(t);
        Member<&ContentTasks::CurrencyChangeTaskContentModel::currency>(t, "currency");
        Member<&ContentTasks::CurrencyChangeTaskContentModel::externalId>(t, "externalId");
    }
};
template <> struct ContentFields<ContentTasks::GetLureTaskContentModel> {
    static constexpr std::string_view name = "GetLureTaskContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        ContentFields<ContentTasks::EventTaskContentModel>::Declare(t);
        Member<&ContentTasks::GetLureTaskContentModel::lureId>(t, "lureId");
        Member<&ContentTasks::GetLureTaskContentModel::lureRarity>(t, "lureRarity");
    }
};
template <> struct ContentFields<ContentTasks::UpgradeLureTaskContentModel> {
    static constexpr std::string_view name = "UpgradeLureTaskContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        // Repeats the table of GetLureTaskContentModel; a member added to one lure task does not
        // appear in the other by itself.
        ContentFields<ContentTasks::EventTaskContentModel>::Declare(t);
        Member<&ContentTasks::UpgradeLureTaskContentModel::lureId>(t, "lureId");
        Member<&ContentTasks::UpgradeLureTaskContentModel::lureRarity>(t, "lureRarity");
    }
};
} // namespace Tarsk::Utils
