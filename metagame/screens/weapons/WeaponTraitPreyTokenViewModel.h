#pragma once
// The prey-token panel of an expanded trait row: for each prey whose tokens the trait's next step
// (unlock, or reroll once unlocked) takes, the token's icon, how many the player holds out of how
// many are needed, and whether that part is affordable; empty for a trait not taken for a prey. The
// icons follow the player's currencies while the panel is on.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/base/ICommand.h"
#include "game/player/IPlayerModel.h"
#include "game/player/SinglePriceModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class WeaponTraitPreyTokenIconViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;

    // NullReferenceException without the content or player system.
    WeaponTraitPreyTokenIconViewModel(std::shared_ptr<IContext> context, SinglePriceModel price);

    const Observable<SpriteSource>& Icon() const { return icon; }
    Observable<std::string> Value() const { return value; }
    Observable<std::string> AvailableStateSwitch() const { return availableStateSwitch; }

    // "{held}/{needed}"; "on" when the player can pay the item, else "off".
    static std::string GetValue(const Model::IPlayerModel* player, const SinglePriceModel& price);
    static std::string GetAvailableState(const Model::IPlayerModel* player, const SinglePriceModel& price);

private:
    void Refresh();

    Observable<SpriteSource> icon;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> value;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> availableStateSwitch;
    SinglePriceModel price;
};

class WeaponTraitPreyTokenViewModel : public TarskViewModel {
public:
    using IconList = std::vector<std::shared_ptr<WeaponTraitPreyTokenIconViewModel>>;

    // NullReferenceException without the weapon system.
    WeaponTraitPreyTokenViewModel(std::shared_ptr<IContext> context, std::string weaponId, std::string traitId);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<IconList>>& Preys() const { return preys; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& Clicked() const { return clicked; }
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<std::optional<std::string>>>& SelectedPreyId() const {
        return selectedPreyId;
    }

    void HandleSelection(const std::string& preyId);

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<IconList>> preys;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::optional<std::string>>> selectedPreyId =
        std::make_shared<ZEV::MVVM::ModifiableValue<std::optional<std::string>>>();
    std::string weaponId;
    std::string traitId;
    std::shared_ptr<ZEV::Base::ICommand<>> clicked;
};

} // namespace Tarsk::ViewModels
