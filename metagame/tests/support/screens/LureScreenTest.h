#pragma once
// The screen kit with what the lure, location, album and profile screens read: three locations of
// the content fixture (forest, swamp, city) with their prey, lure levels the tests can reason about,
// a location system whose lists, locks and equipped location the test sets (ScriptedLocations), a
// lure system that records equips and upgrades (and fails them on request) and a recording tooltip
// system.
//
// Lure levels of every prey here: level 1 needs 2 copies and costs 100 SC (affordable with the
// 1,000 SC the player gets), level 2 needs 3 and costs 1,000,000 SC (never affordable), level 3 is
// the last. Threat (points max) 1200 / 2400 / 3600, health max 50 / 60 / 70, spawn bonus 0.25 /
// 0.5 / 0.75, experience 7 / 8 / 9.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/base/Exceptions.h"
#include "game/player/LureModel.h"
#include "game/ui/ITooltipSystem.h"
#include "metagame/systems/ILureSystem.h"
#include "metagame/tests/support/screens/ScreenTest.h"
#include "metagame/tests/support/screens/ScriptedLocations.h"

namespace Tarsk::Testing {

class RecordingLureSystem : public Systems::System, public virtual Systems::ILureSystem {
public:
    std::vector<std::string> equipped;
    std::vector<std::string> upgraded;
    bool fail = false;

    void Load(std::shared_ptr<Model::IPlayerModel>) override;
    Engine::Task<> Equip(std::string preyId) override;
    Engine::Task<> Upgrade(std::string preyId) override;
    std::optional<std::string> EquippedLureId() const override;
    bool CanEquip(const std::string&) const override;
    PreyContent GetContentModel(const std::string& lureId) const override;
    PreyContent GetContentModel(const Systems::ILureModel& lure) const override;
    std::shared_ptr<Systems::ILureModel> GetLureByRarity(Content::Model::Events::Tasks::RarityCondition) const override;
    std::shared_ptr<Systems::ILureModel> GetLureByRarity(Content::Model::Animals::Rarity) const override;
};

class RecordingTooltips : public Systems::System, public virtual Systems::ITooltipSystem {
public:
    std::vector<std::string> shown;
    void ShowTooltip(const std::string& tooltipId) override;
    void HideTooltip() override;
    std::string GetTitle(const std::string&) const override;
    std::string GetDescription(const std::string&) const override;
    std::string GetIconId(const std::string&) const override;
};

class LureScreenTest : public ScreenTest {
protected:
    LureScreenTest();
    ~LureScreenTest() override;

    using Rarity = Content::Model::Animals::Rarity;
    using LurePtr = std::shared_ptr<Systems::ILureModel>;
    using LocationPtr = std::shared_ptr<Model::LocationModel>;

    void SetUp() override;

    // Starts the screens with the player's 1,000 SC on top of the sign-in's.
    void StartLureScreens();

    // Levels, texts and icons of every prey the fixture added; lure levels have no visible limit.
    static void EditContent(Content::Model::ContentModel& model);

    // The player's lure of the prey at that level and amount.
    LurePtr Lure(const std::string& preyId, int level, int amount);

    // Fires the command with the index and runs a frame; the command succeeds.
    void Fire(const std::shared_ptr<ZEV::Base::ICommand<>>& command, int index);

    static ::HuntedPreyScore Record(const std::string& preyId, int score, int stars);

    // A location model (counts as given) added to the location system's list.
    LocationPtr AddLocation(const std::string& id, int unlocked = 0, int total = 0, bool isLocked = false);

    std::shared_ptr<ScriptedLocations> albumLocations;
    std::shared_ptr<RecordingLureSystem> lureSystem;
    std::shared_ptr<RecordingTooltips> tooltips;
};

} // namespace Tarsk::Testing
