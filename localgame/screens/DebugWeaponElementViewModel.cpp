/*
 * Backs one weapon row: the id is fixed at construction, the on/off state is derived from the
 * player's equipped weapon, and a tap changes that weapon. The tap does not set the row's own
 * state; the change comes back through the watched value, which also turns the former row off.
 */
#include "localgame/screens/DebugWeaponElementViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "game/content/IContentSystem.h"
#include "game/player/IPlayerSystem.h"
#include "game/player/WeaponModel.h"
#include "minigame/shooting/IShootingSystem.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

DebugWeaponElementViewModel::DebugWeaponElementViewModel(std::shared_ptr<IContext> context,
                                                         const Content::Model::Weapons::WeaponContentModel& weapon)
    : TarskViewModel(context) {
    // A null context and a missing player system both end in the same exception as a missing
    // player.
    auto players = context ? context->Get<Systems::IPlayerSystem>() : nullptr;
    player = players ? players->Player() : nullptr;
    if (!player) throw Engine::NullReferenceException("DebugWeaponElementViewModel: there is no player");

    const std::string id = weapon.id.value_or("");
    idText = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(id);
    // The id is captured by copy because the function runs again after the constructor has
    // returned. With no weapon equipped the result is "off".
    isChosenStateSwitch = Watch(
        [id](const std::shared_ptr<Model::WeaponModel>& equipped) {
            return std::string(equipped && equipped->Id().value_or("") == id ? "on" : "off");
        },
        player->EquippedWeapon());
    setClicked = std::make_shared<ZEV::Base::DelegateCommand<std::string>>(
        std::weak_ptr<ZEV::Base::ICommandExecutionContext>(std::shared_ptr<ZEV::Base::ICommandExecutionContext>(context)),
        life.Bind(this, &DebugWeaponElementViewModel::OnClicked));
}

void DebugWeaponElementViewModel::OnClicked(std::string) {
    const auto& context = Context();
    auto contentSystem = context ? context->Get<Systems::IContentSystem>() : nullptr;
    auto content = contentSystem ? contentSystem->Content() : nullptr;
    if (!content) throw Engine::NullReferenceException("DebugWeaponElementViewModel.SetClicked: there is no content");
    const std::string& id = idText->Value();
    // The weapon is looked up again at the tap, so the player gets the record of the content
    // loaded now.
    auto found = content->weapons.find(id);
    if (found == content->weapons.end()) {
        std::string message = "The given key '";
        message += id;
        message += "' was not present in the dictionary.";
        throw Engine::KeyNotFoundException(message);
    }
    auto shooting = context->Get<Systems::IShootingSystem>();
    if (!shooting)
        throw Engine::NullReferenceException("DebugWeaponElementViewModel.SetClicked: there is no shooting system");

    // Equipping comes first because the next line reads the equipped weapon back; in the other
    // order the shooting system would load the former one.
    player->ChangeWeapon(found->second);
    Engine::Task<> changing = shooting->Change(player->EquippedWeapon()->Value());
    changing.Forget();
}

} // namespace Tarsk::ViewModels
