/*
 * Builds the content, systems and player data that the lure screens are tested on. SetUp only
 * prepares: it adds the content modifiers and sets the hook for the lure and tooltip systems,
 * which leaves a derived fixture room to add its own before StartLureScreens starts the screens.
 * The recording systems note their calls in vectors that a test reads afterwards. Lure changes the
 * player's data, so it belongs after the start.
 */
#include "metagame/tests/support/screens/LureScreenTest.h"

namespace Tarsk::Testing {

LureScreenTest::LureScreenTest()
    : albumLocations(std::make_shared<ScriptedLocations>()),
      lureSystem(std::make_shared<RecordingLureSystem>()), tooltips(std::make_shared<RecordingTooltips>()) {}

LureScreenTest::~LureScreenTest() = default;

void RecordingLureSystem::Load(std::shared_ptr<Model::IPlayerModel>) {}

// The id is noted before the refusal, so a failed equip is in the list too. As the co_return makes
// this a coroutine, the exception goes to the task's promise and not straight to the caller.
Engine::Task<> RecordingLureSystem::Equip(std::string preyId) {
    equipped.push_back(preyId);
    if (fail) throw Engine::InvalidOperationException("equip refused");
    co_return;
}

// Only the call is noted: neither the lure's level nor the player's currency changes, so a test
// that needs the result of an upgrade sets it itself.
Engine::Task<> RecordingLureSystem::Upgrade(std::string preyId) {
    upgraded.push_back(preyId);
    if (fail) throw Engine::InvalidOperationException("upgrade refused");
    co_return;
}

// Stays empty even after an Equip that succeeded; what was equipped is read from the vector.
std::optional<std::string> RecordingLureSystem::EquippedLureId() const {
    return std::nullopt;
}

bool RecordingLureSystem::CanEquip(const std::string&) const {
    return true;
}

// Reads the content system of the context, so the lookup sees the fixture's prey. An unknown id
// throws instead of giving the caller a null.
RecordingLureSystem::PreyContent RecordingLureSystem::GetContentModel(const std::string& lureId) const {
    auto content = Context()->Get<Systems::IContentSystem>();
    auto prey = content->GetPreyContentModel(lureId);
    if (!prey) throw Engine::KeyNotFoundException(lureId);
    return prey;
}

RecordingLureSystem::PreyContent RecordingLureSystem::GetContentModel(const Systems::ILureModel& lure) const {
    return GetContentModel(lure.Id()->Value().value_or(std::string()));
}

std::shared_ptr<Systems::ILureModel>
RecordingLureSystem::GetLureByRarity(Content::Model::Events::Tasks::RarityCondition) const {
    return nullptr;
}

std::shared_ptr<Systems::ILureModel>
RecordingLureSystem::GetLureByRarity(Content::Model::Animals::Rarity) const {
    return nullptr;
}

// A history and not the current state: hiding a tooltip takes nothing out of the list.
void RecordingTooltips::ShowTooltip(const std::string& tooltipId) {
    shown.push_back(tooltipId);
}

void RecordingTooltips::HideTooltip() {}

std::string RecordingTooltips::GetTitle(const std::string&) const {
    return {};
}

std::string RecordingTooltips::GetDescription(const std::string&) const {
    return {};
}

std::string RecordingTooltips::GetIconId(const std::string&) const {
    return {};
}

void LureScreenTest::SetUp() {
    ScreenTest::SetUp();
    ContentFixture fixture;
    fixture.locations = {
        {"forest", "forest_title", 0}, {"swamp", "swamp_title", 3}, {"city", "city_title", 9}};
    // Two forest prey share a rarity, so rarity alone can't put them in order.
    for (auto [id, location, rarity] :
         {std::tuple{"f_epic", "forest", Rarity::EPIC}, std::tuple{"f_common", "forest", Rarity::COMMON},
          std::tuple{"f_common2", "forest", Rarity::COMMON}, std::tuple{"s_rare", "swamp", Rarity::RARE},
          std::tuple{"c_mythic", "city", Rarity::MYTHIC}, std::tuple{"c_common", "city", Rarity::COMMON}})
        fixture.preys.push_back({id, location, rarity, std::nullopt});
    fixture.preysMaxStars = 3;
    fixture.AddTo(*content);
    // EditContent changes the prey it finds in the model, so it is added after the fixture that
    // brings them.
    content->AddContentModifier(Systems::IContentSystem::ContentModifier(&LureScreenTest::EditContent));
    locations = albumLocations;
    // This assignment replaces any hook set before. A derived fixture that needs more systems
    // keeps a copy of this one and calls it from its own, as RankingTest does.
    moreSystems = [this](TestContext& c) {
        c.Add<Systems::ILureSystem>(lureSystem);
        c.Add<Systems::ITooltipSystem>(tooltips);
    };
}

void LureScreenTest::StartLureScreens() {
    StartScreens();
    player->AddSoftCurrency(1000);
}

void LureScreenTest::EditContent(Content::Model::ContentModel& model) {
    namespace C = Content::Model;
    for (auto& [id, prey] : model.prey) {
        // Prey are picked by location and not by the fixture's ids, so other prey of the content
        // in these three places get the same levels.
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
            // The copies needed to move up: i = 0 gives 2, i = 1 gives 3, and the last level gets
            // 0.
            level.nextLevel = i < 2 ? i + 2 : 0;
            ::Assets::Tarsk::Content::Model::PriceContentModel price;
            ::Assets::Tarsk::Content::Model::SinglePriceContentModel item;
            item.currency = ::Assets::Tarsk::Content::Model::PriceCurrency::SC;
            item.amount = costs[i];
            price.priceItems = std::vector<::Assets::Tarsk::Content::Model::SinglePriceContentModel>{item};
            level.cost = price;
            level.reward = C::LureLevelRewardContentModel{7 + i};
            // The maximum comes first in both ranges: at i = 1 they start with 2400 and 60.
            level.pointsRange = C::Range{1200 * (i + 1), 0};
            level.healthRange = C::FloatRange{50.0f + 10.0f * static_cast<float>(i), 0};
            level.spawnBonus = 0.25f * static_cast<float>(i + 1);
            prey.lureLevels.push_back(level);
        }
    }
    if (model.settings) model.settings->visibleLureLevels = 0;
    // The fixture registered its sprites before these icon names were written, so a second pass is
    // needed; names already registered are skipped.
    RegisterIconSprites(model);
}

LureScreenTest::LurePtr LureScreenTest::Lure(const std::string& preyId, int level, int amount) {
    // The lure is added first so that there is one to fetch; the fetched model is used without a
    // null check.
    player->AddLure(preyId, 0);
    auto lure = player->GetLureModel(preyId);
    lure->ChangeLevel(level);
    lure->ChangeAmount(amount);
    return lure;
}

// The command gets a single frame. One that is still pending or has failed by then fails the test,
// though the test runs on, so commands expected to be refused are fired directly.
void LureScreenTest::Fire(const std::shared_ptr<ZEV::Base::ICommand<>>& command, int index) {
    Engine::Task<> firing = command->Fire(ZEV::Base::Boxed(index));
    Frame();
    EXPECT_TRUE(firing.IsCompletedSuccessfully());
}

::HuntedPreyScore LureScreenTest::Record(const std::string& preyId, int score, int stars) {
    ::HuntedPreyScore record;
    record.set_prey_id(preyId);
    record.set_score(score);
    record.set_stars(stars);
    return record;
}

// The lock is kept in two places, the model's flag and the location system's set, and both must
// agree.
LureScreenTest::LocationPtr LureScreenTest::AddLocation(const std::string& id, int unlocked, int total,
                                                        bool isLocked) {
    auto model = std::make_shared<Model::LocationModel>(id, unlocked, total, 0, 0, 0, isLocked);
    albumLocations->list.push_back(model);
    if (isLocked) albumLocations->locked.insert(id);
    return model;
}

} // namespace Tarsk::Testing
