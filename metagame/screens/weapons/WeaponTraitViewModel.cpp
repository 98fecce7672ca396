/*
 * Keeps one trait row in step with the weapon model, the shared selection and the player's level,
 * and starts its unlock and reroll flows. Watchers on the model set two flags, own trait unlocked
 * and parent unlocked, and those flags trigger the derived texts, the icon and the prey panel. The
 * texts themselves are worked out by asking the weapon system again, so the flags say when to
 * look, not what to show. Clicking the row writes the selection shared with the other rows, while
 * the two flow commands open the target or reroll window.
 */
#include "metagame/screens/weapons/WeaponTraitViewModel.h"

#include <utility>

#include "core/base/AsyncDelegateCommand.h"
#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "game/context/ILockitSystem.h"
#include "metagame/screens/lures/ViewModelParts.h"
#include "metagame/screens/weapons/WeaponTraitPreyTokenViewModel.h"
#include "metagame/screens/weapons/WeaponTraitRerollView.h"
#include "metagame/screens/weapons/WeaponTraitSelectTargetView.h"
#include "metagame/screens/weapons/WeaponTraitTexts.h"
#include "mvvm/mvvm/MultiWatcher.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

constexpr const char* owner = "WeaponTraitViewModel";

using WeaponPtr = std::shared_ptr<Model::IWeaponModel>;

// Every level other than Locked counts as unlocked, the lowest one included.
bool Unlocked(const Model::IWeaponModel& weapon, const std::string& traitId) {
    return weapon.GetTraitLevel(traitId) != Model::WeaponTraitLevel::Locked;
}

// Makes a text that is worked out anew when one of the given sources changes. The rule ignores the
// watcher's own state and reads what it needs itself, so anything new a rule depends on must also
// be added as a source, or its text goes stale.
std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>
Rule(std::function<std::string()> rule, std::initializer_list<std::shared_ptr<ZEV::MVVM::IObservableValue<bool>>> flags,
     const std::shared_ptr<ZEV::MVVM::ModifiableValue<std::optional<std::string>>>& selectedTrait,
     const std::shared_ptr<ZEV::MVVM::IObservableValue<int>>& playerLevel) {
    auto watcher = std::make_shared<ZEV::MVVM::MultiWatcher<std::string>>(
        [rule = std::move(rule)](const ZEV::MVVM::IMultiWatcherState&) { return rule(); }, false);
    for (const auto& flag : flags)
        watcher->Add(flag);
    // A null selection or player level means that the rule does not depend on it.
    if (selectedTrait) watcher->Add(selectedTrait);
    if (playerLevel) watcher->Add(playerLevel);
    watcher->Close();
    return watcher;
}

} // namespace

// The systems are fetched in the initialiser list, so a missing system is reported before a
// missing weapon or selection. The body checks the rest before building anything that uses it.
WeaponTraitViewModel::WeaponTraitViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::IWeaponModel> weaponModel,
                                           std::string trait_id, SelectedTrait selection)
    : TarskViewModel(context), selectedTrait(std::move(selection)), weapon(std::move(weaponModel)),
      traitId(std::move(trait_id)),
      weaponSystem(Parts::Require<Systems::IWeaponSystem>(context, owner, "IWeaponSystem")),
      playerSystem(Parts::Require<Systems::IPlayerSystem>(context, owner, "IPlayerSystem")),
      contentSystem(Parts::Require<Systems::IContentSystem>(context, owner, "IContentSystem")),
      audioFacade(Parts::Require<Systems::IAudioFacade>(context, owner, "IAudioFacade")) {
    if (!weapon) throw Engine::NullReferenceException("WeaponTraitViewModel: no weapon");
    if (!selectedTrait) throw Engine::NullReferenceException("WeaponTraitViewModel: no selection");
    auto player = playerSystem->Player();
    if (!player) throw Engine::NullReferenceException("WeaponTraitViewModel: there is no player");
    // A weapon without an id is looked up under an empty one.
    weaponId = weapon->Id().value_or(std::string());
    // Must come before the texts and watchers below, which dereference `trait` unchecked.
    trait = WeaponTraitTexts::RequiredTrait(*contentSystem, weaponId, traitId, owner);
    auto lockit = Parts::Require<Systems::ILockitSystem>(context, owner, "ILockitSystem");
    name = Parts::Fixed(lockit->GetLockit(trait->nameId));
    description = Parts::Fixed(lockit->GetLockit(trait->description));
    unlockPrice = Parts::Fixed(std::make_shared<ComplexPriceViewModel>(
        context, weaponSystem->GetTraitUnlockPriceWithoutPreyTokens(weaponId, traitId)));

    // The flags follow the weapon model; their own watchers hear of real changes only.
    WatchModel(
        [this](const WeaponPtr& model) {
            const bool unlocked = Unlocked(*model, traitId);
            isUnlocked->Setup(unlocked);
            return unlocked;
        },
        weapon);
    // A trait without a parent gets no watcher, and its flag keeps the initial true.
    if (trait->unlockedBy) {
        WatchModel(
            [this, parent = *trait->unlockedBy](const WeaponPtr& model) {
                const bool unlocked = Unlocked(*model, parent);
                isParentUnlocked->Setup(unlocked);
                return unlocked;
            },
            weapon);
    }
    // The level decides whether a locked trait can be unlocked, as the weapon system rules.
    const auto playerLevel = player->PlayerLevel();
    // The state depends on all four sources: reaching a new player level can change it although
    // neither flag moved.
    state = Register(Rule([this] { return GetState(); }, {isUnlocked, isParentUnlocked}, selectedTrait, playerLevel));
    // The player's level plays no part in the lock state, so it is not a source here.
    lockState = Register(Rule([this] { return GetLockState(); }, {isUnlocked, isParentUnlocked}, selectedTrait, nullptr));
    // Expanding a row does not change whether it can be unlocked, hence no selection here.
    canUnlock = Register(Rule([this] { return std::string(CanBeUnlocked() ? "on" : "off"); },
                              {isUnlocked, isParentUnlocked}, nullptr, playerLevel));
    canReroll = Watch([](const bool& unlocked) { return std::string(unlocked ? "on" : "off"); }, isUnlocked);
    // The selection is shared, so expanding another row turns this one "off". An empty selection
    // matches no row.
    selected = Watch(
        [this](const std::optional<std::string>& expanded) { return std::string(expanded == traitId ? "on" : "off"); },
        selectedTrait);
    value = WatchModel(
        [this](const WeaponPtr& model) {
            // A locked trait has no value to show, so the text is empty.
            if (!Unlocked(*model, traitId)) return std::string();
            return WeaponTraitTexts::Value(*trait, model->GetTraitValue(traitId));
        },
        weapon);
    level = WatchModel([this](const WeaponPtr&) { return GetLevel(); }, weapon);
    icon = Watch(
        [this](const bool& unlocked) -> SpriteSource {
            std::optional<std::string> preyId;
            // The prey comes from the player's own trait record, so it is looked up just for an
            // unlocked trait. Without a record the trait's own icon is used.
            if (unlocked && IsPreySpecific())
                if (auto model = weapon->GetTraitModel(traitId)) preyId = model->PreyId();
            return std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(
                WeaponTraitTexts::IconName(*trait, *contentSystem, preyId));
        },
        isUnlocked);
    // One panel for each value of the flag: its prices change with it.
    weaponTraitPreyViewModel = Watch(
        [this, made = WeaponTraitTexts::LastMade<bool, std::shared_ptr<WeaponTraitPreyTokenViewModel>>()](
            const bool& unlocked) mutable {
            // The cache lives inside the mutable lambda. Flags arriving as false, false, true make
            // two panels: the second false gets the first panel back. Going back to false later
            // makes a new one, as just the last panel is kept.
            return made.Get(unlocked, [this](bool) {
                return std::make_shared<WeaponTraitPreyTokenViewModel>(Context(), weaponId, traitId);
            });
        },
        isUnlocked);

    auto gate = Parts::Gate(context);
    clicked = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, [this](std::shared_ptr<const void>) { OnClicked(); });
    unlock = commands.Make<std::shared_ptr<const void>>(gate, this, &WeaponTraitViewModel::UnlockTrait, true);
    reroll = commands.Make<std::shared_ptr<const void>>(gate, this, &WeaponTraitViewModel::RerollTrait, true);
    // This id is built from the weapon and trait when asked for; the unlock tooltip below uses one
    // id for all rows.
    tooltipCommand = Parts::TooltipCommand(context, owner, [this] { return GetTooltipId(); });
    unlockTooltipCommand = Parts::TooltipCommand(context, owner, [] { return std::string(TRAIT_UNLOCK_TOOLTIP); });
}

bool WeaponTraitViewModel::IsUnlocked() const { return weaponSystem->IsTraitUnlocked(weaponId, traitId); }

bool WeaponTraitViewModel::IsPreySpecific() const { return weaponSystem->IsTraitPreySpecific(weaponId, traitId); }

// Narrower than "not unlocked": a trait still to be unlocked whose parent is unlocked does not
// count as locked, so its row can be expanded.
bool WeaponTraitViewModel::IsLocked() const {
    return !IsUnlocked() && !weaponSystem->IsParentTraitUnlocked(weaponId, traitId);
}

bool WeaponTraitViewModel::CanBeUnlocked() const { return weaponSystem->CanBeUnlocked(weaponId, traitId); }

bool WeaponTraitViewModel::IsUnlockedAndPreySpecific() const { return IsUnlocked() && IsPreySpecific(); }

// Gives "lock" exactly when IsLocked is true.
std::string WeaponTraitViewModel::GetLockState() const {
    return IsUnlocked() || weaponSystem->IsParentTraitUnlocked(weaponId, traitId) ? "unlock" : "lock";
}

// The order of the tests matters. A row that is not expanded is collapsed whatever its trait
// allows; then an unlocked trait taken for a prey asks for tokens; then one that can be unlocked
// shows its requirements, with or without the prey part. An expanded row that fits none of these
// still reads "collapsed".
std::string WeaponTraitViewModel::GetState() const {
    if (selectedTrait->Value() != traitId) return "collapsed";
    if (IsUnlockedAndPreySpecific()) return "onlyTokens";
    if (CanBeUnlocked()) return IsPreySpecific() ? "bothRequirements" : "onlyRequirements";
    return "collapsed";
}

std::string WeaponTraitViewModel::GetLevel() const { return WeaponTraitTexts::LevelName(weapon->GetTraitLevel(traitId)); }

// Weapon "bow" and trait "crit" give "bow_crit_tooltip".
std::string WeaponTraitViewModel::GetTooltipId() const {
    std::string id = weaponId;
    id += "_";
    id += traitId;
    id += TOOLTIP;
    return id;
}

void WeaponTraitViewModel::OnClicked() {
    // A locked row ignores the click without a sound and leaves the current selection alone.
    if (IsLocked()) return;
    audioFacade->UiElementSelected();
    // A click on the expanded row collapses it. A click on another row replaces the selection, so
    // at most one row is expanded.
    if (selectedTrait->Value() == traitId)
        selectedTrait->Setup(std::nullopt);
    else
        selectedTrait->Setup(traitId);
}

Engine::Task<> WeaponTraitViewModel::UnlockTrait() {
    // Holds the row alive until the flow ends, even if the list drops it while a window is open.
    auto self = shared_from_this();
    // For a trait taken for a prey this method unlocks nothing itself: the target window does the
    // unlock, plays the sound and claims the rewards once a prey is picked.
    if (IsPreySpecific()) {
        auto target = std::make_shared<WeaponTraitSelectTargetViewModel>(Context(), weaponId, traitId, true);
        auto opening = OverlayWindow<Views::WeaponTraitSelectTargetView>(std::move(target));
        co_await opening;
        co_return;
    }
    audioFacade->UiElementUpgraded();
    // No prey is passed, as this trait is not tied to one.
    auto unlocking = weaponSystem->UnlockTrait(weaponId, traitId, std::nullopt);
    const bool unlocked = co_await unlocking;
    // The reroll window opens just for a successful unlock.
    if (unlocked) {
        auto window = std::make_shared<WeaponTraitRerollViewModel>(Context(), weapon, traitId, std::nullopt, true);
        auto opening = OverlayWindow<Views::WeaponTraitRerollView>(std::move(window));
        co_await opening;
    }
    weaponSystem->ClaimUnlockingRewards();
}

// Opens a window and changes nothing on the weapon itself. The target window is told false, so it
// lists reroll prices and takes the reroll path on a pick.
Engine::Task<> WeaponTraitViewModel::RerollTrait() {
    auto self = shared_from_this();
    if (IsPreySpecific()) {
        auto target = std::make_shared<WeaponTraitSelectTargetViewModel>(Context(), weaponId, traitId, false);
        auto opening = OverlayWindow<Views::WeaponTraitSelectTargetView>(std::move(target));
        co_await opening;
        co_return;
    }
    // Without a prey to choose, the reroll window opens directly, and no price is checked here
    // beforehand.
    auto window = std::make_shared<WeaponTraitRerollViewModel>(Context(), weapon, traitId, std::nullopt, false);
    auto opening = OverlayWindow<Views::WeaponTraitRerollView>(std::move(window));
    co_await opening;
}

} // namespace Tarsk::ViewModels
