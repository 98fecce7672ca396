#include "localgame/screens/LocalLoadingViewModel.h"

#include "engine/base/Exceptions.h"
#include "game/content/ContentModel.h"
#include "game/content/IContentSystem.h"
#include "game/input/InputSwitchView.h"
#include "game/input/InputSwitchViewModel.h"
#include "game/player/IBuffSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModel.h"
#include "game/ui/IWindowSystem.h"
#include "localgame/screens/LocalMainscreenView.h"
#include "localgame/screens/LocalMainscreenViewModel.h"
#include "minigame/flow/IMinigame.h"
#include "minigame/location/LocationSystem.h"
#include "minigame/shooting/IShootingSystem.h"

namespace Tarsk::ViewModels {

namespace {

namespace PriceRecords = ::Assets::Tarsk::Content::Model;

std::string IdOf(const std::optional<std::string>& id) { return id ? *id : std::string(); }

// The list as a map by id, in list order; a second record of one id is ArgumentException.
template <class Map, class Record> Map ById(const std::vector<Record>& records) {
    Map map;
    for (const Record& record : records) {
        std::string id = IdOf(record.id);
        if (map.find(id) != map.end()) {
            std::string message = "An item with the same key has already been added. Key: ";
            message += id;
            throw Engine::ArgumentException(message);
        }
        map[id] = record;
    }
    return map;
}

} // namespace

LocalLoadingViewModel::LocalLoadingViewModel(std::shared_ptr<IContext> context, Engine::Ref<LocalGameSettings> settings)
    : TarskWindowViewModel<>(context), gameContext(context), settings(std::move(settings)) {}

PriceRecords::PriceContentModel LocalLoadingViewModel::CreateSimplePrice(PriceRecords::PriceCurrency currency, int amount,
                                                                       std::optional<std::string> id) {
    PriceRecords::SinglePriceContentModel single;
    single.externalId = std::move(id);
    single.currency = currency;
    single.amount = amount;
    PriceRecords::PriceContentModel price;
    price.priceItems = std::vector<PriceRecords::SinglePriceContentModel>{single};
    return price;
}

void LocalLoadingViewModel::Patch(Content::Model::ContentModel& content) const {
    // 2. The settings' lists replace the content's.
    content.paths = ById<Content::Model::Catalogue<PriceRecords::PathContentModel>>(
        settings->paths ? settings->paths->content : std::vector<PriceRecords::PathContentModel>{});
    content.prey = ById<Content::Model::Catalogue<Content::Model::Animals::PreyContentModel>>(
        settings->preys ? settings->preys->content : std::vector<Content::Model::Animals::PreyContentModel>{});
    content.weapons = ById<Content::Model::Catalogue<Content::Model::Weapons::WeaponContentModel>>(
        settings->weapons ? settings->weapons->content : std::vector<Content::Model::Weapons::WeaponContentModel>{});
    // 3. Two more levels for the equipped lure, after its own.
    auto& lure = content.prey.at(settings->equippedLureId);
    Content::Model::LureLevelContentModel second;
    second.nextLevel = 2;
    second.cost = CreateSimplePrice(PriceRecords::PriceCurrency::SC, 22, std::nullopt);
    Content::Model::LureLevelContentModel third;
    third.nextLevel = 3;
    third.cost = CreateSimplePrice(PriceRecords::PriceCurrency::SC, 33, std::nullopt);
    lure.lureLevels.push_back(std::move(second));
    lure.lureLevels.push_back(std::move(third));
    // 4. No player levels.
    content.progress = Content::Model::Player::ProgressContentModel{};
    content.progress->levels.emplace();
}

Engine::Task<> LocalLoadingViewModel::Flow() { return Run(shared_from_this()); }

Engine::Task<> LocalLoadingViewModel::Run(std::shared_ptr<TarskWindowViewModel<>> self) {
    auto context = gameContext.lock();
    if (!context) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: the game context is gone");
    if (!settings) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there are no local game settings");
    auto contentSystem = context->Get<Systems::IContentSystem>();
    if (!contentSystem) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there is no content system");

    // 1 to 4. The content model, patched as it is read (before anyone is told it loaded).
    {
        Systems::IContentSystem::ContentModifier patch([this](Content::Model::ContentModel& content) { Patch(content); });
        contentSystem->AddContentModifier(patch);
        std::exception_ptr failure;
        try {
            std::optional<std::string> text;
            if (settings->model) text = settings->model->text();
            Engine::Task<> loading = contentSystem->LoadLocal(std::move(text));
            co_await loading;
        } catch (...) {
            failure = std::current_exception();
        }
        contentSystem->RemoveContentModifier(patch);
        if (failure) std::rethrow_exception(failure);
    }
    auto content = contentSystem->Content();

    // 5. The player.
    auto player = std::make_shared<Model::PlayerModel>();
    player->ChangeName("Local Game Player");
    player->SetContent(content);
    ::PlayerLevelInfo level;
    level.set_level(1);
    level.set_current_level_xp(0);
    level.set_next_level_xp(5);
    player->Update(level);

    // 6. Buff amounts are set, not added.
    for (const auto& entry : settings->buffs) {
        const auto& buffs = player->Buffs()->Value();
        auto found = buffs.find(entry.key);
        if (found == buffs.end() || !found->second) {
            std::string message = "The given key '";
            message += ::Buff_Name(entry.key);
            message += "' was not present in the dictionary.";
            throw Engine::KeyNotFoundException(message);
        }
        ::BuffInfo info;
        info.set_type(entry.key);
        info.set_amount(entry.value);
        found->second->Update(info);
    }

    // 7. The location.
    auto minigame = context->Get<Systems::IMinigame>();
    if (!minigame) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there is no minigame context");
    auto location = minigame->Get<Systems::LocationSystem>();
    if (!location) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there is no location system");
    {
        Engine::Task<> loading = location->LoadLocation(settings->locationContent);
        co_await loading;
    }

    // 8. The first weapon.
    if (content->weapons.empty()) throw Engine::InvalidOperationException("Sequence contains no elements");
    player->ChangeWeapon(content->weapons.begin()->second);
    auto shooting = minigame->Get<Systems::IShootingSystem>();
    if (!shooting) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there is no shooting system");
    {
        Engine::Task<> changing = shooting->Change(player->EquippedWeapon()->Value());
        co_await changing;
    }

    // 9. Avatar and the one lure.
    player->ChangeAvatar(settings->playerAvatar.assetName);
    player->AddLure(settings->equippedLureId, 1);
    player->ChangeLure(settings->equippedLureId);

    // 10. The player goes to the buff system, then to the player system.
    if (auto buffs = context->Get<Systems::IBuffSystem>()) buffs->Load(player);
    if (auto players = context->Get<Systems::IPlayerSystem>()) players->Load(player);

    // 11 and 12. The on-screen controls with the main screen over them.
    auto windows = context->Get<Systems::IWindowSystem>();
    if (!windows) throw Engine::NullReferenceException("LocalLoadingViewModel.Flow: there is no window system");
    {
        auto inputSwitch = std::make_shared<InputSwitchViewModel>(context);
        Engine::Task<Engine::Ref<Views::InputSwitchView>> change =
            windows->ChangeWindow<Views::InputSwitchView>(std::move(inputSwitch));
        co_await change;
    }
    {
        auto mainscreen = std::make_shared<LocalMainscreenViewModel>(context);
        Engine::Task<Engine::Ref<Views::LocalMainscreenView>> overlay =
            windows->OverlayWindow<Views::LocalMainscreenView>(std::move(mainscreen));
        co_await overlay;
    }
    (void)self;
}

} // namespace Tarsk::ViewModels
