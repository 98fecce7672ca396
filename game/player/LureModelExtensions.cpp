/*
 * Decides whether a lure can be upgraded and builds the observable icon, progress and upgrade
 * values that follow it. The rules stand twice: the free Evaluate answers once from plain values,
 * and CachedRules serves watchers that re-evaluate often, so a rule changed in one must change in
 * the other or a direct query and a watcher will disagree. UpgradeWatcher joins the lure's amount
 * and level with the player's wallets and tokens, and the bool watchers convert its result.
 * SharedUpgradeWatchers lets several callers reuse one such watcher.
 */
#include "game/player/LureModelExtensions.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

#include "game/content/IContentSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/PlayerModelExtensions.h"
#include "game/player/PriceExtension.h"
#include "game/player/PriceTokenWatcher.h"

namespace Tarsk::Systems {

namespace {

using PreyContent = ::Tarsk::Content::Model::Animals::PreyContentModel;
using Availability = LureUpgradeAvailability;

// Null covers both a context that is gone and a lookup that finds nothing, so callers need a
// single check.
std::shared_ptr<IContentSystem> ContentOf(const std::weak_ptr<IContext>& context) {
    const auto found = context.lock();
    return found ? found->Get<IContentSystem>() : nullptr;
}

// Null when the context, the player system or the player itself is missing.
std::shared_ptr<Model::IPlayerModel> PlayerOf(const std::weak_ptr<IContext>& context) {
    const auto found = context.lock();
    const auto system = found ? found->Get<IPlayerSystem>() : nullptr;
    return system ? system->Player() : nullptr;
}

// The content's level record for the lure's level; none when the prey left the content or the level
// lies past its list (the content system would throw there).
std::shared_ptr<const ::Tarsk::Content::Model::LureLevelContentModel>
LevelOf(const IContentSystem& content, const std::shared_ptr<const PreyContent>& prey, int level) {
    // With 5 records, level 5 passes and level 6 gives null; level 0 passes too. The size is cast
    // to int to keep the comparison signed.
    if (!prey || level > static_cast<int>(prey->lureLevels.size())) return nullptr;
    return content.GetLureLevelContentModel(prey, level);
}

// Takes plain values and looks everything up afresh on each call. The order of the checks decides
// which answer wins when several apply: a lure at its last level reads MaxLevel even if the amount
// is also too small.
Availability Evaluate(const std::optional<std::string>& id, int level, int amount,
                      const std::weak_ptr<IContext>& context) {
    const auto content = ContentOf(context);
    if (!content || !id) return Availability::None;
    const auto prey = content->GetPreyContentModel(*id);
    if (!prey) return Availability::None;
    // Both must be 0: a lure at level 0 with some amount goes on to the level checks.
    if (level == 0 && amount == 0) return Availability::None;
    const auto levelContent = LevelOf(*content, prey, level);
    // The prey is known to exist by now, so no record is taken to mean that the level lies past
    // the end of the list.
    if (!levelContent) return Availability::MaxLevel;
    const int visible = content->GetVisibleLureLevels();
    // A visible limit of 0 or less means no limit. With a limit of 10, level 9 goes on and level
    // 10 is MaxLevel, even if the content has further records.
    if (levelContent->nextLevel == 0 || (visible > 0 && level >= visible)) return Availability::MaxLevel;
    // Reaching the requirement is enough: with nextLevel 20, an amount of 19 stops here and 20
    // goes on to the price.
    if (amount < levelContent->nextLevel) return Availability::NotEnoughAmount;
    // A level without a cost still goes through the affordability check, with an empty price. The
    // pointer from PlayerOf lives until the end of the return expression, so the raw pointer
    // passed on stays valid during the check.
    const PriceModel price = levelContent->cost ? PriceModel(*levelContent->cost) : PriceModel();
    return PriceExtension::IsPriceAffordable(price, PlayerOf(context).get()) ? Availability::Available
                                                                             : Availability::NoMoney;
}

// The rules of Evaluate for one watcher, which re-evaluates on every balance change of the player:
// what its lure's level reads from the content (the prey, the level record, its price) is looked up
// once per content model, lure and level, not on each of those changes, and the systems are looked up
// without sharing their ownership (nothing here changes the context).
class CachedRules {
public:
    // Takes the lure's observables and not the lure, so the rules do not keep the lure alive. In
    // the initializer list context names the shared pointer parameter, which is where found gets
    // its raw pointer; the member of the same name is weak.
    CachedRules(const ILureModel& lure, const std::shared_ptr<IContext>& context)
        : id(lure.Id()), level(lure.Level()), amount(lure.Amount()), context(context), found(context.get()) {}

    Availability Evaluate() {
        // Must come before any use of found, a raw pointer that dangles once the context is
        // destroyed.
        if (context.expired()) return Availability::None;
        auto* const content = found->Peek<IContentSystem>();
        const auto& preyId = id->Value();
        if (!content || !preyId) return Availability::None;
        const int currentLevel = level->Value();
        const int currentAmount = amount->Value();
        // Must run before prey, levelContent and price are read, as they may still belong to an
        // earlier level or prey. The amount is not passed because no content lookup depends on it.
        Refresh(*content, *preyId, currentLevel);
        if (!prey) return Availability::None;
        if (currentLevel == 0 && currentAmount == 0) return Availability::None;
        if (!levelContent) return Availability::MaxLevel;
        // Read on each evaluation and not cached, so a changed limit counts from the next one.
        const int visible = content->GetVisibleLureLevels();
        if (levelContent->nextLevel == 0 || (visible > 0 && currentLevel >= visible)) return Availability::MaxLevel;
        if (currentAmount < levelContent->nextLevel) return Availability::NotEnoughAmount;
        auto* const players = found->Peek<IPlayerSystem>();
        // Kept in a local so that the player stays alive while the affordability check uses its
        // raw pointer.
        const auto player = players ? players->Player() : nullptr;
        return PriceExtension::IsPriceAffordable(price, player.get()) ? Availability::Available
                                                                      : Availability::NoMoney;
    }

private:
    // Reloads the cached records only if the content system, its content model, the level or the
    // prey id differs from the last load. A balance change alters none of these, so it costs four
    // comparisons and no lookups.
    void Refresh(const IContentSystem& content, const std::string& preyId, int currentLevel) {
        const auto model = content.Content();
        // The weak reference keeps the model's ownership apart from any later model's; a system at an
        // earlier one's address answers from its own model, which that check covers.
        const bool sameModel = !model.owner_before(modelRead) && !modelRead.owner_before(model);
        if (&content == system && sameModel && currentLevel == levelRead && preyId == idRead) return;
        system = &content;
        modelRead = model;
        idRead = preyId;
        levelRead = currentLevel;
        prey = content.GetPreyContentModel(preyId);
        // Each step depends on the one before: no prey leaves no level record, and no record
        // leaves an empty price, so nothing of the previous lure level survives a reload.
        levelContent = prey ? LevelOf(content, prey, currentLevel) : nullptr;
        price = levelContent && levelContent->cost ? PriceModel(*levelContent->cost) : PriceModel();
    }

    // The lure's observables, as its watcher's sources are.
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::optional<std::string>>> id;
    const std::shared_ptr<ZEV::MVVM::IObservableValue<int>> level;
    const std::shared_ptr<ZEV::MVVM::IObservableValue<int>> amount;
    // Weak, so a watcher that outlives its screen does not keep the whole context alive.
    const std::weak_ptr<IContext> context;
    // Read only while the weak reference says the context lives.
    const IContext* const found;

    // Null until the first Refresh, so that call can never match and always loads.
    const IContentSystem* system = nullptr;
    std::weak_ptr<const ::Tarsk::Content::Model::ContentModel> modelRead;
    std::string idRead;
    int levelRead = 0;
    std::shared_ptr<const PreyContent> prey;
    std::shared_ptr<const ::Tarsk::Content::Model::LureLevelContentModel> levelContent;
    PriceModel price;
};

// Every token any level of the lure's prey costs, so the watcher hears the one its level needs.
PriceModel AllLevelCosts(const std::optional<std::string>& id, const std::weak_ptr<IContext>& context) {
    const auto content = ContentOf(context);
    const auto prey = content && id ? content->GetPreyContentModel(*id) : nullptr;
    // Levels are gathered together because UpgradeWatcher adds its sources once, while the lure's
    // level may still rise. Items are not merged: three levels with two items each give six
    // entries, even if they name the same token.
    std::vector<SinglePriceModel> items;
    if (prey)
        for (const auto& level : prey->lureLevels)
            if (level.cost && level.cost->priceItems)
                for (const auto& item : *level.cost->priceItems)
                    items.emplace_back(item);
    return PriceModel(std::move(items));
}

// The availability watchers SharedCanUpgradeWatcher hands out, by what their making read. Main thread
// only, as all watchers are.
class SharedUpgradeWatchers {
public:
    using Watcher = ZEV::MVVM::MultiWatcher<LureUpgradeAvailability>;

    static std::shared_ptr<Watcher> For(const std::shared_ptr<ILureModel>& lure, const std::shared_ptr<IContext>& context,
                                        const std::function<std::shared_ptr<Watcher>()>& make) {
        // One registry serves the whole process, created on the first call.
        static SharedUpgradeWatchers shared;
        return shared.Find(lure, context, make);
    }

private:
    // Weak throughout: an entry neither keeps its watcher nor what it was made for, and ownership
    // tells a living object from a later one at the same address.
    struct Entry {
        std::weak_ptr<Watcher> watcher;
        std::weak_ptr<ILureModel> lure;
        std::weak_ptr<IContext> context;
        std::weak_ptr<Model::IPlayerModel> player;
        std::weak_ptr<const ::Tarsk::Content::Model::ContentModel> model;
        // The prey at the time of making, since the token costs were gathered for it; a lure
        // updated to another prey gets a new watcher.
        std::optional<std::string> id;
    };

    // Compares control blocks, not addresses, and works across weak and shared pointers, even
    // expired ones. Two empty pointers count as the same owner, so an entry made without a player
    // matches a later call that also has none.
    template <class A, class B> static bool SameOwner(const A& a, const B& b) {
        return !a.owner_before(b) && !b.owner_before(a);
    }

    // Returns a living watcher whose entry matches in full, or makes and records a new one.
    std::shared_ptr<Watcher> Find(const std::shared_ptr<ILureModel>& lure, const std::shared_ptr<IContext>& context,
                                  const std::function<std::shared_ptr<Watcher>()>& make) {
        // The watcher's sources and token costs come from the player and content of its making.
        const auto player = PlayerOf(context);
        const auto content = ContentOf(context);
        const auto model = content ? content->Content() : nullptr;
        const auto id = lure->Id()->Value();
        // The address only narrows the search. One lure may have several entries, for example for
        // two contexts, and a matching entry whose watcher is gone is passed over, so a new
        // watcher gets made below.
        if (const auto found = entries.find(lure.get()); found != entries.end())
            for (const Entry& entry : found->second)
                if (SameOwner(entry.lure, lure) && SameOwner(entry.context, context) &&
                    SameOwner(entry.player, player) && SameOwner(entry.model, model) && entry.id == id)
                    if (auto watcher = entry.watcher.lock()) return watcher;
        // Now and then the entries of watchers gone go, and lures left with none.
        if (++made % 256 == 0)
            for (auto it = entries.begin(); it != entries.end();) {
                std::erase_if(it->second, [](const Entry& entry) { return entry.watcher.expired(); });
                // Erasing invalidates the iterator, so the loop takes the next one from erase and
                // has no increment in its header.
                it = it->second.empty() ? entries.erase(it) : std::next(it);
            }
        // Made before the entry goes in: making watchers calls no code that comes back here.
        auto watcher = make();
        auto& forLure = entries[lure.get()];
        // Clears this lure's own expired entries on each miss, so its list does not grow while
        // waiting for the full sweep.
        std::erase_if(forLure, [](const Entry& entry) { return entry.watcher.expired(); });
        // The entry holds the watcher weakly, so the returned pointer is what keeps it alive: a
        // caller that drops it lets the next call make another.
        forLure.push_back(Entry{watcher, lure, context, player, model, id});
        return watcher;
    }

    // By the lure's address; a lure at an earlier one's address finds only expired entries there.
    std::unordered_map<const ILureModel*, std::vector<Entry>> entries;
    // Counts misses, not calls: the full sweep runs on the 256th, the 512th and so on, which
    // spreads its cost.
    std::size_t made = 0;
};

} // namespace

// A single answer from the lure's current values, with nothing cached or watched.
LureUpgradeAvailability LureModelExtensions::GetUpgradeAvailability(const ILureModel& lure,
                                                                    const Context& context) {
    return Evaluate(lure.Id()->Value(), lure.Level()->Value(), lure.Amount()->Value(), context);
}

std::shared_ptr<LureModelExtensions::IconWatcher>
LureModelExtensions::LureIconWatcher(const PreyId& source, const Context& context, IconSelector selector) {
    // The function below holds the context weakly; once the context is gone, the name stays empty.
    std::weak_ptr<IContext> weak = context;
    return std::make_shared<IconWatcher>(
        [weak, selector](const std::optional<std::string>& preyId) {
            std::string name;
            const auto content = ContentOf(weak);
            const auto model = content ? content->Content() : nullptr;
            if (model && preyId) {
                // Searches the map directly, so an unknown prey simply leaves the name empty. The
                // selector is a pointer to member, which lets one function serve each kind of
                // icon; the optional it picks is tested before it is read.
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
    // The big icon is read from iconPrey, a field whose name does not follow the pattern of the
    // others.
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
    // Watches the lure's id observable, so the icon follows when LureModel::Update sets another
    // prey. The source is dereferenced at once and must not be null.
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
    // Builds an icon watcher for each lure that comes to be held. The function captures the shared
    // context, so the chain keeps the context alive, unlike the watcher it creates inside.
    return ZEV::MVVM::FieldWatcher<>::From(source)
        ->WithField([context, selector](const LurePtr& lure) {
            auto inner = LureIconWatcher(lure->Id(), context, selector);
            // Watchers are made switched off, and the caller never sees this inner one, so it has
            // to be switched on here.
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
    // Held weakly, so a progress bar does not keep its lure alive; the progress reads 0 once the
    // lure is gone.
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
            // Guards the division below. As nextLevel is a whole number, the tolerance catches
            // just 0.
            if (std::abs(next) <= 0.001f) return 0.0f;
            // An amount of 5 with nextLevel 20 gives 0.25, and 30 gives 1.5, so a bar that must
            // stop at full has to clamp it.
            return static_cast<float>(held->Amount()->Value()) / next;
        },
        false);
    watcher->Add(source->Amount(), "amount").Add(source->Level(), "level").Close();
    return watcher;
}

std::shared_ptr<ZEV::MVVM::MultiWatcher<LureUpgradeAvailability>>
LureModelExtensions::UpgradeWatcher(const LurePtr& source, const Context& context) {
    std::weak_ptr<ILureModel> lure = source;
    // The rules sit behind a shared pointer so that copies of the function use one cache, and so
    // that the function, itself const when called, can still update it.
    auto watcher = std::make_shared<ZEV::MVVM::MultiWatcher<LureUpgradeAvailability>>(
        [lure, rules = std::make_shared<CachedRules>(*source, context)](const ZEV::MVVM::IMultiWatcherState&) {
            // The rules own the lure's observables, which may outlive the lure, so its end has to
            // be checked separately.
            return lure.expired() ? Availability::None : rules->Evaluate();
        },
        true);
    watcher->Add(source->Amount()).Add(source->Level());
    // Without a player at the time of making, the watcher follows only the amount and level; one
    // that appears later adds no wallet or token source.
    if (const auto player = PlayerOf(context)) {
        watcher->Add(Model::PlayerModelExtensions::WalletWatcher(player, context));
        // Covers the costs of all the prey's levels, so a level gained later needs no new source.
        auto tokens =
            std::make_shared<PriceTokenWatcher>(player, AllLevelCosts(source->Id()->Value(), context));
        if (tokens->HasTokens()) watcher->Add(tokens);
    }
    // Closed last, once the wallet and token sources are in.
    watcher->Close();
    return watcher;
}

std::shared_ptr<ZEV::MVVM::FieldWatcher<LureUpgradeAvailability>>
LureModelExtensions::UpgradeWatcher(const HeldLure& source, const Context& context) {
    return ZEV::MVVM::FieldWatcher<>::From(source)
        ->WithField([context](const LurePtr& lure) {
            // Each lure that comes to be held gets an upgrade watcher of its own, switched on here
            // because only the chain can reach it.
            auto inner = UpgradeWatcher(lure, context);
            inner->On();
            return std::shared_ptr<ZEV::MVVM::IObservableValue<LureUpgradeAvailability>>(inner);
        })
        ->Build();
}

std::shared_ptr<ZEV::MVVM::FieldWatcher<bool>>
LureModelExtensions::CanUpgradeWatcher(const LurePtr& source, const Context& context) {
    // The upgrade watcher is the root of the chain. None, MaxLevel, NotEnoughAmount and NoMoney
    // alike become false.
    return ZEV::MVVM::FieldWatcher<>::From(UpgradeWatcher(source, context))
        ->Convert([](const LureUpgradeAvailability& value) { return value == Availability::Available; })
        ->Build();
}

std::shared_ptr<ZEV::MVVM::FieldWatcher<bool>>
LureModelExtensions::SharedCanUpgradeWatcher(const LurePtr& source, const Context& context) {
    // Capturing by reference is fine because the function is called, if at all, before For returns
    // and is not stored.
    const auto shared = SharedUpgradeWatchers::For(source, context, [&] { return UpgradeWatcher(source, context); });
    // The chain holds the shared watcher; switching it on switches the shared one on, and it stays on
    // as CanUpgradeWatcher's own would, the chain never switching its root off.
    return ZEV::MVVM::FieldWatcher<>::From(shared)
        ->Convert([](const LureUpgradeAvailability& value) { return value == Availability::Available; })
        ->Build();
}

std::shared_ptr<ZEV::MVVM::FieldWatcher<bool>>
LureModelExtensions::CanUpgradeWatcher(const HeldLure& source, const Context& context) {
    return ZEV::MVVM::FieldWatcher<>::From(source)
        ->WithField([context](const LurePtr& lure) {
            // Makes its own watcher and not a shared one, so two callers holding the same lure
            // evaluate it separately.
            auto inner = UpgradeWatcher(lure, context);
            inner->On();
            return std::shared_ptr<ZEV::MVVM::IObservableValue<LureUpgradeAvailability>>(inner);
        })
        ->Convert([](const LureUpgradeAvailability& value) { return value == Availability::Available; })
        ->Build();
}

} // namespace Tarsk::Systems
