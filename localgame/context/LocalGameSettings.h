#pragma once
// The local game's one settings asset: everything the backend would send in the online game (the
// content model text, prey, weapons and paths, the location, the prey waves, the player's lure, avatar
// and buffs, the star scoring and the reward of every hunt). Registered in the local context by type.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/base/SerializableDictionary.h"
#include "engine/scene/DataAsset.h"
#include "engine/scene/Fields.h"
#include "engine/scene/TextAsset.h"
#include "game/content/AssetBundleEntry.h"
#include "game/content/ContentFieldTraits.h"
#include "game/content/LocationContentModel.h"
#include "game/content/PathContentModelSO.h"
#include "game/content/PreyContentModelSO.h"
#include "game/content/ScoringSettingsSO.h"
#include "game/content/WeaponContentModelSO.h"
#include "game/context/ISystem.h"
#include "game/rewards/SerializableRewardModel.h"
#include "messages/messages.pb.h"

template <>
struct Engine::FieldTraits<Tarsk::Content::Model::Locations::LocationContentModel>
    : Tarsk::Utils::ContentRecordFieldTraits<Tarsk::Content::Model::Locations::LocationContentModel> {};
template <>
struct Engine::FieldTraits<Tarsk::Content::Model::AssetBundleEntry>
    : Tarsk::Utils::ContentRecordFieldTraits<Tarsk::Content::Model::AssetBundleEntry> {};

// The reward record is held by a shared pointer (reward models are not copyable): stored as the
// record itself; reading and copying make a fresh reward, none is written as null.
template <>
struct Engine::FieldTraits<std::shared_ptr<Tarsk::SerializableRewardModel>> {
    using Ptr = std::shared_ptr<Tarsk::SerializableRewardModel>;
    static constexpr FieldKind kind = FieldKind::Record;
    static void Copy(Ptr& dst, const Ptr& src, const CloneMap* map) {
        if (!src) {
            dst = nullptr;
            return;
        }
        auto fresh = std::make_shared<Tarsk::SerializableRewardModel>();
        FieldTraits<Tarsk::SerializableRewardModel>::Copy(*fresh, *src, map);
        dst = std::move(fresh);
    }
    static Json ToJson(const Ptr& v) { return v ? FieldTraits<Tarsk::SerializableRewardModel>::ToJson(*v) : Json(nullptr); }
    static void FromJson(Ptr& v, const Json& j, std::string_view path) {
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        auto fresh = std::make_shared<Tarsk::SerializableRewardModel>();
        FieldTraits<Tarsk::SerializableRewardModel>::FromJson(*fresh, j, path);
        fresh->OnAfterDeserialize();
        v = std::move(fresh);
    }
};

namespace Tarsk {

// One playable wave: prey ids in order; an id listed twice is two prey.
struct WaveSettings {
    std::vector<std::string> preys;
    ENGINE_DECLARE_FIELDS(WaveSettings)
};

// A prey's level record; the local mode reads preyId and maxLevel (a prey's most stars).
struct PreyLevelSettings {
    std::string preyId;
    std::int32_t currentLevel = 0;
    std::int32_t maxLevel = 0;
    ENGINE_DECLARE_FIELDS(PreyLevelSettings)
};

class LocalGameSettings : public Engine::DataAsset, public virtual Systems::ISystem {
public:
    // Not read by the local mode.
    std::string lightingPreset;
    // The content model text for the content system's local load (empty: the built-in model).
    Engine::Ref<Engine::TextAsset> model;
    std::vector<WaveSettings> waves;
    Engine::Ref<Content::Model::Animals::WeaponContentModelSO> weapons;
    Content::Model::Locations::LocationContentModel locationContent;
    Engine::Ref<::Assets::Tarsk::Content::Model::PathContentModelSO> paths;
    Engine::Ref<Content::Model::Animals::PreyContentModelSO> preys;
    PreyLevelSettings defaultPreyLevel;
    std::vector<PreyLevelSettings> preyLevels;
    // Not read by the local mode.
    Engine::Ref<Content::Model::Minigame::ScoringSettingsSO> scoringSettings;
    // The prey id of the player's one lure and the hunts' primary prey.
    std::string equippedLureId;
    Content::Model::AssetBundleEntry playerAvatar;
    std::int32_t baseStarScore = 50;
    std::int32_t minStars = 1;
    std::int32_t maxStars = 3;
    std::shared_ptr<SerializableRewardModel> minigameReward = std::make_shared<SerializableRewardModel>();
    // Starting amount of each buff (keys are the wire numbers of Buff).
    ZEV::Base::SerializableDictionary<::Buff, std::int32_t> buffs;

    // The first level record of the prey (ordinal comparison), else defaultPreyLevel.
    const PreyLevelSettings& GetPreyLevel(const std::string& preyId) const;

    ENGINE_DECLARE_FIELDS(LocalGameSettings)
};

} // namespace Tarsk
