#pragma once
// The trait target window: one thumbnail for each prey whose tokens the trait's unlock (or reroll)
// price names, in the price's order, each with the full price for that prey. Picking a prey unlocks
// or rerolls the trait for it and moves on to the trait reroll window; a pick that fails (reroll not
// payable, unlock refused) leaves the window open with the prey picked.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/ICommand.h"
#include "engine/tasks/Task.h"
#include "game/ui/TarskViewModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk {
class ComplexPriceViewModel;
class IPriceSystem;
}
namespace Tarsk::Systems {
class IAudioFacade;
class IWeaponSystem;
}

namespace Tarsk::ViewModels {

class WeaponTraitSelectTargetIconViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    using Selection = std::shared_ptr<ZEV::MVVM::ModifiableValue<std::optional<std::string>>>;

    WeaponTraitSelectTargetIconViewModel(std::shared_ptr<IContext> context, const std::string& weaponId,
                                         const std::string& traitId, std::string preyId, const Selection& selectedPreyId,
                                         bool isUnlock, std::shared_ptr<ZEV::Base::ICommand<>> clickedCommand);

    const std::string& PreyId() const { return preyId; }
    const Observable<SpriteSource>& SmallIcon() const { return smallIcon; }
    const Observable<std::string>& RarityStateSwitch() const { return rarityStateSwitch; }
    const Observable<std::string>& SelectedStateSwitch() const { return selectedStateSwitch; }
    const Observable<std::shared_ptr<ComplexPriceViewModel>>& Price() const { return price; }
    // Fired with the prey id; the window's command.
    const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clicked; }

private:
    std::string preyId;
    Observable<SpriteSource> smallIcon;
    Observable<std::string> rarityStateSwitch;
    Observable<std::string> selectedStateSwitch;
    Observable<std::shared_ptr<ComplexPriceViewModel>> price;
    std::shared_ptr<ZEV::Base::ICommand<>> clicked;
};

class WeaponTraitSelectTargetViewModel : public TarskWindowViewModel<> {
public:
    using IconList = std::vector<std::shared_ptr<WeaponTraitSelectTargetIconViewModel>>;

    // KeyNotFoundException for a trait the content lacks; NullReferenceException without the price,
    // weapon or content system.
    WeaponTraitSelectTargetViewModel(std::shared_ptr<IContext> context, std::string weaponId, std::string traitId,
                                     bool isUnlock);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<IconList>>& Preys() const { return preys; }
    bool IsUnlock() const { return isUnlock; }
    void SetIsUnlock(bool value) { isUnlock = value; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clicked; }
    const WeaponTraitSelectTargetIconViewModel::Selection& SelectedPreyId() const { return selectedPreyId; }
    const std::string& WeaponId() const { return weaponId; }
    const std::string& TraitId() const { return traitId; }

    Engine::Task<> HandleSelection(std::string preyId);

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<IconList>> preys;
    bool isUnlock;
    std::shared_ptr<IPriceSystem> priceSystem;
    WeaponTraitSelectTargetIconViewModel::Selection selectedPreyId =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::optional<std::string>>>();
    std::string weaponId;
    std::string traitId;
    std::shared_ptr<Systems::IWeaponSystem> weaponSystem;
    std::shared_ptr<Systems::IAudioFacade> audioFacade;
    std::shared_ptr<ZEV::Base::ICommand<>> clicked;
};

} // namespace Tarsk::ViewModels
