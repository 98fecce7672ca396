#pragma once
// One row of the weapon window's trait list: the trait's icon, name, value and level, whether it is
// locked, whether it can be unlocked (locked, parent unlocked, player level reached) or rerolled,
// and, when it is the expanded row, what its next step needs. Its commands start the unlock and
// reroll flows, through the trait target window first for a trait taken for a prey.
#include <memory>
#include <optional>
#include <string>

#include "core/base/CommandLife.h"
#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/audio/IAudioFacade.h"
#include "game/content/IContentSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/IWeaponModel.h"
#include "game/rewards/PriceViews.h"
#include "game/ui/TarskViewModel.h"
#include "metagame/systems/IWeaponSystem.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class WeaponTraitPreyTokenViewModel;

class WeaponTraitViewModel : public TarskViewModel, public std::enable_shared_from_this<WeaponTraitViewModel> {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using SelectedTrait = std::shared_ptr<ZEV::MVVM::ModifiableValue<std::optional<std::string>>>;
    using TraitContent = Content::Model::Weapons::WeaponTraitContentModel;
    using Command = std::shared_ptr<ZEV::Base::ICommand<>>;

    static constexpr const char* TOOLTIP = "_tooltip";
    static constexpr const char* TRAIT_UNLOCK_TOOLTIP = "weapon_trait_unlock_tooltip";

    // KeyNotFoundException for a trait the weapon's content lacks; NullReferenceException without a
    // weapon, a selection, the player or one of the systems the row reads.
    WeaponTraitViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Model::IWeaponModel> weapon,
                         std::string traitId, SelectedTrait selectedTrait);

    const Observable<std::string>& Name() const { return name; }
    const Observable<std::shared_ptr<ComplexPriceViewModel>>& UnlockPrice() const { return unlockPrice; }
    const Observable<std::shared_ptr<WeaponTraitPreyTokenViewModel>>& WeaponTraitPreyViewModel() const {
        return weaponTraitPreyViewModel;
    }
    const Observable<std::string>& State() const { return state; }
    const Observable<std::string>& LockState() const { return lockState; }
    const Observable<std::string>& CanReroll() const { return canReroll; }
    const Observable<std::string>& CanUnlock() const { return canUnlock; }
    const Observable<std::string>& Description() const { return description; }
    const Observable<std::string>& Value() const { return value; }
    const Observable<std::string>& Selected() const { return selected; }
    const Observable<std::string>& Level() const { return level; }
    const Observable<SpriteSource>& Icon() const { return icon; }
    const Command& Clicked() const { return clicked; }
    const Command& Unlock() const { return unlock; }
    const Command& Reroll() const { return reroll; }
    const Command& TooltipCommand() const { return tooltipCommand; }
    const Command& UnlockTooltipCommand() const { return unlockTooltipCommand; }

    const std::string& WeaponId() const { return weaponId; }
    const std::string& TraitId() const { return traitId; }

    bool IsLocked() const;
    bool CanBeUnlocked() const;
    bool IsUnlockedAndPreySpecific() const;
    std::string GetLockState() const;
    std::string GetState() const;
    std::string GetLevel() const;
    std::string GetTooltipId() const;

    Engine::Task<> UnlockTrait();
    Engine::Task<> RerollTrait();

private:
    bool IsUnlocked() const;
    bool IsPreySpecific() const;
    void OnClicked();

    Observable<std::string> name;
    Observable<std::shared_ptr<ComplexPriceViewModel>> unlockPrice;
    Observable<std::shared_ptr<WeaponTraitPreyTokenViewModel>> weaponTraitPreyViewModel;
    Observable<std::string> state;
    Observable<std::string> lockState;
    Observable<std::string> canReroll;
    Observable<std::string> canUnlock;
    Observable<std::string> description;
    Observable<std::string> value;
    Observable<std::string> selected;
    Observable<std::string> level;
    Observable<SpriteSource> icon;
    Command clicked;
    Command unlock;
    Command reroll;
    Command tooltipCommand;
    Command unlockTooltipCommand;
    SelectedTrait selectedTrait;
    // Tell their watchers only of real changes.
    std::shared_ptr<ZEV::MVVM::ModifiableValue<bool>> isUnlocked = std::make_shared<ZEV::MVVM::ModifiableValue<bool>>();
    std::shared_ptr<ZEV::MVVM::ModifiableValue<bool>> isParentUnlocked =
        std::make_shared<ZEV::MVVM::ModifiableValue<bool>>(true);
    std::shared_ptr<Model::IWeaponModel> weapon;
    std::shared_ptr<const TraitContent> trait;
    std::string weaponId;
    std::string traitId;
    std::shared_ptr<Systems::IWeaponSystem> weaponSystem;
    std::shared_ptr<Systems::IPlayerSystem> playerSystem;
    std::shared_ptr<Systems::IContentSystem> contentSystem;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    ZEV::Base::CommandLife commands;
};

} // namespace Tarsk::ViewModels
