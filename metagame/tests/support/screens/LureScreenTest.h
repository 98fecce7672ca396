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

    void Load(std::shared_ptr<Model::IPlayerModel>) override {}
    Engine::Task<> Equip(std::string preyId) override {
        equipped.push_back(preyId);
        if (fail) throw Engine::InvalidOperationException("equip refused");
        co_return;
    }
    Engine::Task<> Upgrade(std::string preyId) override {
        upgraded.push_back(preyId);
        if (fail) throw Engine::InvalidOperationException("upgrade refused");
        co_return;
    }
    std::optional<std::string> EquippedLureId() const override { return std::nullopt; }
    bool CanEquip(const std::string&) const override { return true; }
    PreyContent GetContentModel(const std::string& lureId) const override {
        auto content = Context()->Get<Systems::IContentSystem>();
        auto prey = content->GetPreyContentModel(lureId);
        if (!prey) throw Engine::KeyNotFoundException(lureId);
        return prey;
    }
    PreyContent GetContentModel(const Systems::ILureModel& lure) const override {
        return GetContentModel(lure.Id()->Value().value_or(std::string()));
    }
    std::shared_ptr<Systems::ILureModel> GetLureByRarity(Content::Model::Events::Tasks::RarityCondition) const override {
        return nullptr;
    }
    std::shared_ptr<Systems::ILureModel> GetLureByRarity(Content::Model::Animals::Rarity) const override { return nullptr; }
};

class RecordingTooltips : public Systems::System, public virtual Systems::ITooltipSystem {
public:
    std::vector<std::string> shown;
    void ShowTooltip(const std::string& tooltipId) override { shown.push_back(tooltipId); }
    void HideTooltip() override {}
    std::string GetTitle(const std::string&) const override { return {}; }
    std::string GetDescription(const std::string&) const override { return {}; }
    std::string GetIconId(const std::string&) const override { return {}; }
};

class LureScreenTest : public ScreenTest {
protected:
    using Rarity = Content::Model::Animals::Rarity;
    using LurePtr = std::shared_ptr<Systems::ILureModel>;
    using LocationPtr = std::shared_ptr<Model::LocationModel>;

    void SetUp() override {
        ScreenTest::SetUp();
        ContentFixture fixture;
        fixture.locations = {{"forest", "forest_title", 0}, {"swamp", "swamp_title", 3}, {"city", "city_title", 9}};
        for (auto [id, location, rarity] : {std::tuple{"f_epic", "forest", Rarity::EPIC},
                                            std::tuple{"f_common", "forest", Rarity::COMMON},
                                            std::tuple{"f_common2", "forest", Rarity::COMMON},
                                            std::tuple{"s_rare", "swamp", Rarity::RARE},
                                            std::tuple{"c_mythic", "city", Rarity::MYTHIC},
                                            std::tuple{"c_common", "city", Rarity::COMMON}})
            fixture.preys.push_back({id, location, rarity, std::nullopt});
        fixture.preysMaxStars = 3;
        fixture.AddTo(*content);
        content->AddContentModifier(Systems::IContentSystem::ContentModifier(&LureScreenTest::EditContent));
        locations = albumLocations;
        moreSystems = [this](TestContext& c) {
            c.Add<Systems::ILureSystem>(lureSystem);
            c.Add<Systems::ITooltipSystem>(tooltips);
        };
    }

    // Starts the screens with the player's 1,000 SC on top of the sign-in's.
    void StartLureScreens() {
        StartScreens();
        player->AddSoftCurrency(1000);
    }

    // Levels, texts and icons of every prey the fixture added; lure levels have no visible limit.
    static void EditContent(Content::Model::ContentModel& model) {
        namespace C = Content::Model;
        for (auto& [id, prey] : model.prey) {
            if (prey.locationId != "forest" && prey.locationId != "swamp" && prey.locationId != "city") continue;
            prey.titleId = id + "_title";
            prey.descriptionId = id + "_desc";
            prey.iconPrey = C::AssetBundleEntry("prey", id + "_prey");
            prey.iconCard = C::AssetBundleEntry("prey", id + "_card");
            prey.iconTypeBig = C::AssetBundleEntry("prey", id + "_type_big");
            prey.iconTypeSmall = C::AssetBundleEntry("prey", id + "_type_small");
            prey.lureLevels.clear();
            const int costs[] = {100, 1000000, 5};
            for (int i = 0; i < 3; ++i) {
                C::LureLevelContentModel level;
                level.nextLevel = i < 2 ? i + 2 : 0;
                ::Assets::Tarsk::Content::Model::PriceContentModel price;
                ::Assets::Tarsk::Content::Model::SinglePriceContentModel item;
                item.currency = ::Assets::Tarsk::Content::Model::PriceCurrency::SC;
                item.amount = costs[i];
                price.priceItems = std::vector<::Assets::Tarsk::Content::Model::SinglePriceContentModel>{item};
                level.cost = price;
                level.reward = C::LureLevelRewardContentModel{7 + i};
                level.pointsRange = C::Range{1200 * (i + 1), 0};
                level.healthRange = C::FloatRange{50.0f + 10.0f * static_cast<float>(i), 0};
                level.spawnBonus = 0.25f * static_cast<float>(i + 1);
                prey.lureLevels.push_back(level);
            }
        }
        if (model.settings) model.settings->visibleLureLevels = 0;
        RegisterIconSprites(model);
    }

    // The player's lure of the prey at that level and amount.
    LurePtr Lure(const std::string& preyId, int level, int amount) {
        player->AddLure(preyId, 0);
        auto lure = player->GetLureModel(preyId);
        lure->ChangeLevel(level);
        lure->ChangeAmount(amount);
        return lure;
    }

    // Fires the command with the index and runs a frame; the command succeeds.
    void Fire(const std::shared_ptr<ZEV::Base::ICommand<>>& command, int index) {
        Engine::Task<> firing = command->Fire(ZEV::Base::Boxed(index));
        Frame();
        EXPECT_TRUE(firing.IsCompletedSuccessfully());
    }

    static ::HuntedPreyScore Record(const std::string& preyId, int score, int stars) {
        ::HuntedPreyScore record;
        record.set_prey_id(preyId);
        record.set_score(score);
        record.set_stars(stars);
        return record;
    }

    // A location model (counts as given) added to the location system's list.
    LocationPtr AddLocation(const std::string& id, int unlocked = 0, int total = 0, bool isLocked = false) {
        auto model = std::make_shared<Model::LocationModel>(id, unlocked, total, 0, 0, 0, isLocked);
        albumLocations->list.push_back(model);
        if (isLocked) albumLocations->locked.insert(id);
        return model;
    }

    std::shared_ptr<ScriptedLocations> albumLocations = std::make_shared<ScriptedLocations>();
    std::shared_ptr<RecordingLureSystem> lureSystem = std::make_shared<RecordingLureSystem>();
    std::shared_ptr<RecordingTooltips> tooltips = std::make_shared<RecordingTooltips>();
};

} // namespace Tarsk::Testing
