/*
 * Defines the event record as a tree: an event holds its tiers, and each tier holds its reward,
 * conditions and tasks. Tiers are stored by value, while conditions and tasks are shared pointers
 * to const base records, since their concrete kinds differ from element to element. The
 * ContentFields specializations at the end list the JSON name of each member, so a member added to
 * a struct must be added there too.
 */
#pragma once
// A timed event: its tiers with rewards and tasks, its conditions and its ranking rules.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/content/EventConditionContentModel.h"
#include "game/content/RankingRewardItem.h"

namespace Tarsk::Content::Model::Events {

// The numbers start at 0 and the reward list at none, so a default record describes no rewards at
// all.
struct EventRankingSettingsContentModel {
    std::optional<std::vector<RankingRewardItem>> rankingRewards;
    int rankingTopSize = 0;
    int rankingNeighboursOffset = 0;
};

struct EventTierRewardContentModel {
    std::optional<AssetBundleEntry> iconClosed;
    std::optional<AssetBundleEntry> iconOpened;
    // The pack itself is optional, so a tier reward can exist with icons and a score but without a
    // pack; check it before use.
    std::optional<Items::ItemPackContentModel> reward;
    std::optional<std::string> id;
    std::optional<std::string> nameId;
    // Where the reward stands on the tier's display.
    float position = 0;
    // Event points of the reward.
    int score = 0;
};

struct EventTierContentModel {
    std::optional<std::string> id;
    std::optional<std::string> nameId;
    std::optional<EventTierRewardContentModel> tierReward;
    // Pointers rather than values, because storing derived conditions in a vector of the base
    // would cut off their own members. Copying a tier copies the pointers, and both copies then
    // share the same read-only conditions.
    std::optional<std::vector<std::shared_ptr<const EventConditionContentModel>>> tierConditions;
    // Held like tierConditions and for the same reason; a dynamic cast gets from the base to the
    // members of one kind.
    std::optional<std::vector<std::shared_ptr<const Tasks::EventTaskContentModel>>> tasks;
};

struct EventContentModel {
    std::optional<std::string> id;
    std::optional<std::string> nameId;
    std::optional<std::string> descriptionId;
    std::optional<AssetBundleEntry> icon;
    std::optional<AssetBundleEntry> backgroundImage;
    // Conditions of the event as a whole, separate from the tierConditions each tier carries. None
    // and an empty list are different states, so test the optional before looping.
    std::optional<std::vector<std::shared_ptr<const EventConditionContentModel>>> conditions;
    // The vector's order is the only order the tiers have here, as a tier holds no number of its
    // own.
    std::optional<std::vector<EventTierContentModel>> tiers;
    // None when the event has no ranking.
    std::optional<EventRankingSettingsContentModel> rankingSettings;
};

} // namespace Tarsk::Content::Model::Events

namespace Tarsk::Utils {
template <> struct ContentFields<Content::Model::Events::EventRankingSettingsContentModel> {
    static constexpr std::string_view name = "EventRankingSettingsContentModel";
    // R is left open so that one list of members serves each kind of record table it is
    // instantiated with.
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Events::EventRankingSettingsContentModel;
        Member<&T::rankingRewards>(t, "rankingRewards");
        Member<&T::rankingTopSize>(t, "rankingTopSize");
        Member<&T::rankingNeighboursOffset>(t, "rankingNeighboursOffset");
    }
};
template <> struct ContentFields<Content::Model::Events::EventTierRewardContentModel> {
    static constexpr std::string_view name = "EventTierRewardContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Events::EventTierRewardContentModel;
        Member<&T::iconClosed>(t, "iconClosed");
        Member<&T::iconOpened>(t, "iconOpened");
        Member<&T::reward>(t, "reward");
        Member<&T::id>(t, "id");
        Member<&T::nameId>(t, "nameId");
        Member<&T::position>(t, "position");
        Member<&T::score>(t, "score");
    }
};
template <> struct ContentFields<Content::Model::Events::EventTierContentModel> {
    static constexpr std::string_view name = "EventTierContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Events::EventTierContentModel;
        // The texts are the JSON keys and are independent of the C++ names: renaming a member
        // leaves the content format alone, while changing a text changes it.
        Member<&T::id>(t, "id");
        Member<&T::nameId>(t, "nameId");
        Member<&T::tierReward>(t, "tierReward");
        Member<&T::tierConditions>(t, "tierConditions");
        Member<&T::tasks>(t, "tasks");
    }
};
template <> struct ContentFields<Content::Model::Events::EventContentModel> {
    static constexpr std::string_view name = "EventContentModel";
    template <class R> static void Declare(RecordTable<R>& t) {
        using T = Content::Model::Events::EventContentModel;
        Member<&T::id>(t, "id");
        Member<&T::nameId>(t, "nameId");
        Member<&T::descriptionId>(t, "descriptionId");
        Member<&T::icon>(t, "icon");
        Member<&T::backgroundImage>(t, "backgroundImage");
        Member<&T::conditions>(t, "conditions");
        Member<&T::tiers>(t, "tiers");
        Member<&T::rankingSettings>(t, "rankingSettings");
    }
};
} // namespace Tarsk::Utils
