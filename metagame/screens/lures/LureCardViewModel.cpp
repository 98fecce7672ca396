/*
 * Derives a lure card's display values from the lure, the player and the prey content, and runs
 * the upgrade. The constructor resolves the systems, fixes what comes from content alone (name,
 * rarity, colour) and sets up watchers for the rest, with one availability watcher feeding both
 * the upgrade state and the "new" mark. The upgrade command leads to Upgrade, which calls the lure
 * system, waits and raises OnCardUpgrade for the view; the displayed numbers are refreshed by the
 * watchers, not by Upgrade.
 */
#include "metagame/screens/lures/LureCardViewModel.h"

#include <utility>

#include "core/base/AsyncDelegateCommand.h"
#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/content/ContentRecordFields.h"
#include "game/context/ILockitSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/LureModelExtensions.h"
#include "game/player/SinglePriceModel.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/systems/ILureSystem.h"
#include "mvvm/mvvm/MultiWatcher.h"

namespace Tarsk::ViewModels {

namespace {

using Systems::LureUpgradeAvailability;
using Extensions = Systems::LureModelExtensions;

using Parts::Fixed;

template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* name) {
    return Parts::Require<T>(context, "LureCardViewModel", name);
}

std::string OnOff(bool on) { return on ? "on" : "off"; }

} // namespace

// The audio facade is fetched without Require, so a card can be built without one; Upgrade is what
// throws in that case.
LureCardViewModel::LureCardViewModel(std::shared_ptr<IContext> context, LurePtr pointedItem, Selection selected)
    : TarskViewModel(context), item(std::move(pointedItem)),
      contentSystem(Require<Systems::IContentSystem>(context, "IContentSystem")),
      selectedLure(selected ? std::move(selected) : std::make_shared<ZEV::MVVM::ModifiableValue<LurePtr>>()),
      audioFacade(context ? context->Get<Systems::IAudioFacade>() : nullptr) {
    if (!item) throw Engine::NullReferenceException("LureCardViewModel: no lure");
    auto lureSystem = Require<Systems::ILureSystem>(context, "ILureSystem");
    auto lockit = Require<Systems::ILockitSystem>(context, "ILockitSystem");
    auto player = Require<Systems::IPlayerSystem>(context, "IPlayerSystem")->Player();
    if (!player) throw Engine::NullReferenceException("LureCardViewModel: there is no player");

    const PreyContent prey = lureSystem->GetContentModel(*item);
    name = Fixed(lockit->GetLockit(prey->titleId));
    rarity = Fixed(lockit->GetLockit(GetRarityKey(prey->rarity)));
    // Throws for a rarity outside the known range, so such a lure gets no card at all.
    colorStateSwitch = Fixed(GetColorState(*prey));

    // Looked up once and captured by value: the word "Level" and the value 3 give "Level 3".
    const std::string levelWord = lockit->GetLockit(std::string("level"));
    level = Watch([levelWord](const int& value) { return Engine::Format("{0} {1}", levelWord, value); }, item->Level());

    // Copies for the lambdas below, which then hold these objects themselves and need no access to
    // the card.
    auto content = contentSystem;
    auto lure = item;
    // Follows the level as well as the copies, since a new level also moves the target. Owning 7
    // copies at a level whose nextLevel is 10 gives a progress of 7 towards 10.
    auto fill = std::make_shared<ZEV::MVVM::MultiWatcher<std::shared_ptr<ZEV::MVVM::ProgressViewModel>>>(
        [context, content, prey, lure](const ZEV::MVVM::IMultiWatcherState&) {
            const int amount = lure->Amount()->Value();
            const int next = NextLevelAmount(*content, prey, lure->Level()->Value());
            return std::make_shared<ZEV::MVVM::ProgressViewModel>(context, static_cast<float>(amount),
                                                                  static_cast<float>(next));
        },
        false);
    fill->Add(item->Amount()).Add(item->Level()).Close();
    amountFill = Register(fill);

    icon = Watch([](const Extensions::SpriteSource& source) -> SpriteSource { return source; },
                 Register(Extensions::IconCardWatcher(item, context)));
    typeIcon = Watch([](const Extensions::SpriteSource& source) -> SpriteSource { return source; },
                     Register(Extensions::TypeIconSmallWatcher(item, context)));
    // Compares the objects, not their ids: the equipped lure must be this very instance to give
    // "on".
    equippedStateSwitch =
        Watch([lure](const LurePtr& equipped) { return OnOff(equipped && equipped.get() == lure.get()); },
              player->EquippedLure());

    // Must be set before the two watchers below: both take it as a source, and GetState reads it.
    upgrade = Register(Extensions::UpgradeWatcher(item, context));
    auto state = std::make_shared<ZEV::MVVM::MultiWatcher<std::string>>(
        [this](const ZEV::MVVM::IMultiWatcherState&) { return GetState(); }, false);
    // The selection is a source too, because GetState names two availabilities differently on the
    // selected card.
    state->Add(upgrade).Add(selectedLure).Close();
    upgradeStateSwitch = Register(state);
    auto upgradeValue = upgrade;
    auto isNew = std::make_shared<ZEV::MVVM::MultiWatcher<std::string>>(
        [upgradeValue, lure](const ZEV::MVVM::IMultiWatcherState&) {
            // A lure marked new still shows "off" while its availability is None.
            return OnOff(lure->IsNew()->Value() && upgradeValue->Value() != LureUpgradeAvailability::None);
        },
        false);
    isNew->Add(upgrade).Add(item->IsNew()).Close();
    newStateSwitch = Register(isNew);
    canUpgrade = Register(Extensions::CanUpgradeWatcher(item, context));

    upgradeCost = Watch(
        [context, content, prey](const int& value) -> std::shared_ptr<SinglePriceViewModel> {
            // Levels count from 1: with 10 entries in lureLevels, 1 to 10 are looked up, while 0
            // and 11 are not. Testing for 1 first keeps a negative level from reaching the
            // unsigned cast.
            const bool known = value >= 1 && static_cast<std::size_t>(value) <= prey->lureLevels.size();
            auto levelContent = known ? content->GetLureLevelContentModel(prey, value) : nullptr;
            // A level without a price (never owned, past the content) shows none.
            if (!levelContent || !levelContent->cost || !levelContent->cost->priceItems ||
                levelContent->cost->priceItems->empty())
                return nullptr;
            // The card has room for one price, the first item; further ones are not shown.
            return std::make_shared<SinglePriceViewModel>(context,
                                                          SinglePriceModel(levelContent->cost->priceItems->front()));
        },
        item->Level());
    upgradeXpReward = Watch(
        [content, prey](const int& value) {
            const bool known = value >= 1 && static_cast<std::size_t>(value) <= prey->lureLevels.size();
            // A reward of 25 reads "+ 25 XP"; a level outside the content reads "+ 0 XP" and is
            // not hidden.
            return Engine::Format("+ {0} XP", known ? content->GetLureUpgradeXpReward(prey, value) : 0);
        },
        item->Level());

    auto gate = Parts::Gate(Context());
    // The argument is dropped because the card knows its own lure. OnClicked is virtual, so a
    // derived card's override is what runs.
    clicked = std::make_shared<ZEV::Base::DelegateCommand<LurePtr>>(gate, [this](LurePtr) { OnClicked(); });
    upgradeCommand = commands.Make<LurePtr>(gate, this, &LureCardViewModel::Upgrade, false);
    showTooltipCommand = Parts::TooltipCommand(Context(), "LureCardViewModel", [lure] {
        // The id is read when the key is asked for: "fox" gives "fox_tooltip", an unset id just
        // "_tooltip".
        return lure->Id()->Value().value_or(std::string()) + "_tooltip";
    });
}

std::string LureCardViewModel::GetState() const {
    // An empty selection never matches, as the constructor refuses a null item.
    const bool isSelected = selectedLure->Value().get() == item.get();
    switch (upgrade->Value()) {
    case LureUpgradeAvailability::None: return "Blocked";
    case LureUpgradeAvailability::NotEnoughAmount: return "Normal";
    case LureUpgradeAvailability::NoMoney: return isSelected ? "NoMoney" : "ReadyToUpgrade";
    case LureUpgradeAvailability::MaxLevel: return "MaxLevel";
    case LureUpgradeAvailability::Available: return isSelected ? "Upgrade" : "ReadyToUpgrade";
    }
    // Reached by a value outside the listed ones, since each case returns. Without a default
    // label, compilers can warn when an enumerator is added.
    throw Engine::ArgumentOutOfRangeException("upgrade");
}

std::string LureCardViewModel::GetColorState(const Content::Model::Animals::PreyContentModel& prey) {
    // The rarity's number is the index, so the order must follow the enum: 0 gives "common", 4
    // gives "legendary". The limit in the check below goes with these five names.
    static constexpr const char* states[] = {"common", "rare", "epic", "mythical", "legendary"};
    const int value = static_cast<int>(prey.rarity);
    if (value < 0 || value > 4) throw Engine::ArgumentOutOfRangeException(Engine::Format("Wrong rarity: {0}", value));
    return states[value];
}

std::string LureCardViewModel::GetRarityKey(Content::Model::Animals::Rarity value) {
    // A value missing from the name table falls through to its number as text, so an unlisted 7
    // gives "7".
    for (const auto& entry : Utils::ContentEnum<Content::Model::Animals::Rarity>::names)
        if (entry.value == static_cast<std::int64_t>(value)) return std::string(entry.name);
    return Engine::ToString(static_cast<int>(value));
}

int LureCardViewModel::NextLevelAmount(const Systems::IContentSystem& content, const PreyContent& prey, int value) {
    // The null test must come first, as lureLevels is read through prey. With 10 levels, 0 and 11
    // return 0 here, while 10 is still looked up and yields what its record holds.
    if (!prey || value < 1 || static_cast<std::size_t>(value) > prey->lureLevels.size()) return 0;
    auto levelContent = content.GetLureLevelContentModel(prey, value);
    return levelContent ? levelContent->nextLevel : 0;
}

Engine::Task<> LureCardViewModel::Upgrade() {
    // Both systems are checked before the sound, so a missing one fails silently to the ear and
    // starts no upgrade.
    if (!audioFacade) throw Engine::NullReferenceException("LureCardViewModel: there is no IAudioFacade");
    auto lureSystem = Require<Systems::ILureSystem>(Context(), "ILureSystem");
    audioFacade->UiElementUpgraded();
    // Taken before the wait, during which the card may be destroyed. The card holds the strong
    // reference, so the weak one expires with it and keeps the code after the wait from touching
    // members that are gone.
    std::weak_ptr<int> alive = life;
    Engine::Task<> upgrading = lureSystem->Upgrade(item->Id()->Value().value_or(std::string()));
    co_await upgrading;
    // A failed upgrade throws out of the co_await above and so skips this line.
    if (alive.lock()) OnCardUpgrade.Invoke();
}

} // namespace Tarsk::ViewModels
