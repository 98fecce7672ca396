#include "game/player/LureModelExtensions.h"

#include <cmath>

#include "game/content/IContentSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModelExtensions.h"
#include "game/player/PriceExtension.h"
#include "game/player/PriceTokenWatcher.h"

namespace Tarsk::Systems {

namespace {

using PreyContent = ::Tarsk::Content::Model::Animals::PreyContentModel;
using Availability = LureUpgradeAvailability;

std::shared_ptr<IContentSystem> ContentOf(const std::weak_ptr<IContext>& context) {
    const auto found = context.lock();
    return found ? found->Get<IContentSystem>() : nullptr;
}

std::shared_ptr<Model::IPlayerModel> PlayerOf(const std::weak_ptr<IContext>& context) {
    const auto found = context.lock();
    const auto system = found ? found->Get<IPlayerSystem>() : nullptr;
    return system ? system->Player() : nullptr;
}

// The content's level record for the lure's level; none when the prey left the content or the level
// lies past its list (the content system would throw there).
std::shared_ptr<const ::Tarsk::Content::Model::LureLevelContentModel>
LevelOf(const IContentSystem& content, const std::shared_ptr<const PreyContent>& prey, int level) {
    if (!prey || level > static_cast<int>(prey->lureLevels.size())) return nullptr;
    return content.GetLureLevelContentModel(prey, level);
}

Availability Evaluate(const std::optional<std::string>& id, int level, int amount,
                      const std::weak_ptr<IContext>& context) {
    const auto content = ContentOf(context);
    if (!content || !id) return Availability::None;
    const auto prey = content->GetPreyContentModel(*id);
    if (!prey) return Availability::None;
    if (level == 0 && amount == 0) return Availability::None;
    const auto levelContent = LevelOf(*content, prey, level);
    if (!levelContent) return Availability::MaxLevel;
    const int visible = content->GetVisibleLureLevels();
    if (levelContent->nextLevel == 0 || (visible > 0 && level >= visible)) return Availability::MaxLevel;
    if (amount < levelContent->nextLevel) return Availability::NotEnoughAmount;
    const PriceModel price = levelContent->cost ? PriceModel(*levelContent->cost) : PriceModel();
    return PriceExtension::IsPriceAffordable(price, PlayerOf(context).get()) ? Availability::Available
                                                                             : Availability::NoMoney;
}

// Every token any level of the lure's prey costs, so the watcher hears the one its level needs.
PriceModel AllLevelCosts(const std::optional<std::string>& id, const std::weak_ptr<IContext>& context) {
    const auto content = ContentOf(context);
    const auto prey = content && id ? content->GetPreyContentModel(*id) : nullptr;
    std::vector<SinglePriceModel> items;
    if (prey)
        for (const auto& level : prey->lureLevels)
            if (level.cost && level.cost->priceItems)
                for (const auto& item : *level.cost->priceItems)
                    items.emplace_back(item);
    return PriceModel(std::move(items));
}

} // namespace

LureUpgradeAvailability LureModelExtensions::GetUpgradeAvailability(const ILureModel& lure,
                                                                    const Context& context) {
    return Evaluate(lure.Id()->Value(), lure.Level()->Value(), lure.Amount()->Value(), context);
}

std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::LureIconWatcher(const PreyId& source, const Context& context, IconSelector selector) {
    std::weak_ptr<IContext> weak = context;
    return std::make_shared<IconWatcher>(
        [weak, selector](const std::optional<std::string>& preyId) {
            std::string name;
            const auto content = ContentOf(weak);
            const auto model = content ? content->Content() : nullptr;
            if (model && preyId) {
                const auto found = model->prey.find(*preyId);
                if (found != model->prey.end() && (found->second.*selector))
                    name = (found->second.*selector)->assetName;
            }
            return std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(name);
        },
        source, true);
}

std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::LureIconSmallWatcher(const PreyId& source, const Context& context) {
    return LureIconWatcher(source, context, &PreyContent::iconSmall);
}
std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::LureIconBigWatcher(const PreyId& source, const Context& context) {
    return LureIconWatcher(source, context, &PreyContent::iconPrey);
}
std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::LureIconCardWatcher(const PreyId& source, const Context& context) {
    return LureIconWatcher(source, context, &PreyContent::iconCard);
}
std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::LureTypeIconBigWatcher(const PreyId& source, const Context& context) {
    return LureIconWatcher(source, context, &PreyContent::iconTypeBig);
}
std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::LureTypeIconSmallWatcher(const PreyId& source, const Context& context) {
    return LureIconWatcher(source, context, &PreyContent::iconTypeSmall);
}

std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::IconSmallWatcher(const LurePtr& source, const Context& context) {
    return LureIconSmallWatcher(source->Id(), context);
}
std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::IconBigWatcher(const LurePtr& source, const Context& context) {
    return LureIconBigWatcher(source->Id(), context);
}
std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::IconCardWatcher(const LurePtr& source, const Context& context) {
    return LureIconCardWatcher(source->Id(), context);
}
std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::TypeIconBigWatcher(const LurePtr& source, const Context& context) {
    return LureTypeIconBigWatcher(source->Id(), context);
}
std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::TypeIconSmallWatcher(const LurePtr& source, const Context& context) {
    return LureTypeIconSmallWatcher(source->Id(), context);
}

std::shared_ptr<ZEV::MVVM::FieldWatcher<LureModelExtensions::SpriteSource>>
LureModelExtensions::HeldIconWatcher(const HeldLure& source, const Context& context, IconSelector selector) {
    return ZEV::MVVM::FieldWatcher<>::From(source)
        ->WithField([context, selector](const LurePtr& lure) {
            auto inner = LureIconWatcher(lure->Id(), context, selector);
            inner->On();
            return std::shared_ptr<ZEV::MVVM::IObservableValue<SpriteSource>>(inner);
        })
        ->Build();
}

std::shared_ptr<ZEV::MVVM::FieldWatcher<LureModelExtensions::SpriteSource>>
LureModelExtensions::IconSmallWatcher(const HeldLure& source, const Context& context) {
    return HeldIconWatcher(source, context, &PreyContent::iconSmall);
}
std::shared_ptr<ZEV::MVVM::FieldWatcher<LureModelExtensions::SpriteSource>>
LureModelExtensions::IconBigWatcher(const HeldLure& source, const Context& context) {
    return HeldIconWatcher(source, context, &PreyContent::iconPrey);
}
std::shared_ptr<ZEV::MVVM::FieldWatcher<LureModelExtensions::SpriteSource>>
LureModelExtensions::IconCardWatcher(const HeldLure& source, const Context& context) {
    return HeldIconWatcher(source, context, &PreyContent::iconCard);
}
std::shared_ptr<ZEV::MVVM::FieldWatcher<LureModelExtensions::SpriteSource>>
LureModelExtensions::TypeIconBigWatcher(const HeldLure& source, const Context& context) {
    return HeldIconWatcher(source, context, &PreyContent::iconTypeBig);
}
std::shared_ptr<ZEV::MVVM::FieldWatcher<LureModelExtensions::SpriteSource>>
LureModelExtensions::TypeIconSmallWatcher(const HeldLure& source, const Context& context) {
    return HeldIconWatcher(source, context, &PreyContent::iconTypeSmall);
}

std::shared_ptr<ZEV::MVVM::MultiWatcher<float>> LureModelExtensions::ProgressWatcher(const LurePtr& source,
                                                                                     const Context& context) {
    std::weak_ptr<IContext> weak = context;
    std::weak_ptr<ILureModel> lure = source;
    auto watcher = std::make_shared<ZEV::MVVM::MultiWatcher<float>>(
        [weak, lure](const ZEV::MVVM::IMultiWatcherState&) {
            const auto held = lure.lock();
            const auto content = ContentOf(weak);
            if (!held || !content || !held->Id()->Value()) return 0.0f;
            const auto level =
                LevelOf(*content, content->GetPreyContentModel(*held->Id()->Value()), held->Level()->Value());
            if (!level) return 0.0f;
            const float next = static_cast<float>(level->nextLevel);
            if (std::abs(next) <= 0.001f) return 0.0f;
            return static_cast<float>(held->Amount()->Value()) / next;
        },
        false);
    watcher->Add(source->Amount(), "amount").Add(source->Level(), "level").Close();
    return watcher;
}

std::shared_ptr<ZEV::MVVM::MultiWatcher<LureUpgradeAvailability>>
LureModelExtensions::UpgradeWatcher(const LurePtr& source, const Context& context) {
    std::weak_ptr<IContext> weak = context;
    std::weak_ptr<ILureModel> lure = source;
    auto watcher = std::make_shared<ZEV::MVVM::MultiWatcher<LureUpgradeAvailability>>(
        [weak, lure](const ZEV::MVVM::IMultiWatcherState&) {
            const auto held = lure.lock();
            return held ? GetUpgradeAvailability(*held, weak.lock()) : Availability::None;
        },
        true);
    watcher->Add(source->Amount()).Add(source->Level());
    if (const auto player = PlayerOf(context)) {
        watcher->Add(Model::PlayerModelExtensions::WalletWatcher(player, context));
        auto tokens =
            std::make_shared<PriceTokenWatcher>(player, AllLevelCosts(source->Id()->Value(), context));
        if (tokens->HasTokens()) watcher->Add(tokens);
    }
    watcher->Close();
    return watcher;
}

std::shared_ptr<ZEV::MVVM::FieldWatcher<LureUpgradeAvailability>>
LureModelExtensions::UpgradeWatcher(const HeldLure& source, const Context& context) {
    return ZEV::MVVM::FieldWatcher<>::From(source)
        ->WithField([context](const LurePtr& lure) {
            auto inner = UpgradeWatcher(lure, context);
            inner->On();
            return std::shared_ptr<ZEV::MVVM::IObservableValue<LureUpgradeAvailability>>(inner);
        })
        ->Build();
}

std::shared_ptr<ZEV::MVVM::FieldWatcher<bool>>
LureModelExtensions::CanUpgradeWatcher(const LurePtr& source, const Context& context) {
    return ZEV::MVVM::FieldWatcher<>::From(UpgradeWatcher(source, context))
        ->Convert([](const LureUpgradeAvailability& value) { return value == Availability::Available; })
        ->Build();
}

std::shared_ptr<ZEV::MVVM::FieldWatcher<bool>>
LureModelExtensions::CanUpgradeWatcher(const HeldLure& source, const Context& context) {
    return ZEV::MVVM::FieldWatcher<>::From(source)
        ->WithField([context](const LurePtr& lure) {
            auto inner = UpgradeWatcher(lure, context);
            inner->On();
            return std::shared_ptr<ZEV::MVVM::IObservableValue<LureUpgradeAvailability>>(inner);
        })
        ->Convert([](const LureUpgradeAvailability& value) { return value == Availability::Available; })
        ->Build();
}

} // namespace Tarsk::Systems
