#pragma once
// One row of the weapon picker: a weapon of the content by its id, "on" while it is the player's
// equipped weapon. A tap equips it and loads it into the shooting system.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/content/WeaponContentModel.h"
#include "game/player/IPlayerModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace Tarsk::ViewModels {

class DebugWeaponElementViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;

    // NullReferenceException when the context has no player.
    DebugWeaponElementViewModel(std::shared_ptr<IContext> context,
                                const Content::Model::Weapons::WeaponContentModel& weapon);

    const Observable<std::string>& IdText() const { return idText; }
    // "on" while the equipped weapon has this row's id (exact text equality), "off" otherwise.
    const Observable<std::string>& IsChosenStateSwitch() const { return isChosenStateSwitch; }
    // Whatever its argument: equips the content's weapon of IdText on the player, then starts the
    // shooting system's Change with it without waiting. Its task fails, with nothing changed, when the
    // content has no such weapon (KeyNotFoundException) or there is no content or shooting system
    // (NullReferenceException).
    const std::shared_ptr<ZEV::Base::ICommand<>>& SetClicked() const { return setClicked; }

private:
    void OnClicked(std::string);

    std::shared_ptr<Model::IPlayerModel> player;
    Observable<std::string> idText;
    Observable<std::string> isChosenStateSwitch;
    std::shared_ptr<ZEV::Base::ICommand<>> setClicked;
    ZEV::MVVM::ListenerLife life;
};

} // namespace Tarsk::ViewModels
