/*
 * Computes everything the weapon panel shows in one pass of the constructor and wraps each result
 * in an observable. The required systems are fetched first, so a missing one throws before a value
 * is made. The picture, name and trait figures come from the weapon and its content, the location
 * from the equipped location, and the notice from a walk over the player's weapons. Nothing here
 * subscribes to a source, so later changes to the player or weapon do not reach these values.
 */
#include "metagame/screens/main/MainscreenWeaponViewModel.h"

#include <cmath>
#include <utility>

#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"
#include "game/content/IContentSystem.h"
#include "game/context/ILockitSystem.h"
#include "game/player/IPlayerSystem.h"
#include "metagame/systems/ILocationSystem.h"
#include "metagame/systems/IWeaponSystem.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

template <class T> std::shared_ptr<ZEV::MVVM::IObservableValue<T>> Fixed(T value) {
    return std::make_shared<ZEV::MVVM::ModifiableValue<T>>(std::move(value));
}

// T has to be named by the caller, as it cannot be deduced; what only completes the exception's
// message.
template <class T> std::shared_ptr<T> Required(const std::shared_ptr<IContext>& context, const char* what) {
    auto system = context->Get<T>();
    if (!system) {
        std::string message = "MainscreenWeaponViewModel: there is no ";
        message += what;
        throw Engine::NullReferenceException(message);
    }
    return system;
}

} // namespace

MainscreenWeaponViewModel::MainscreenWeaponViewModel(std::shared_ptr<IContext> context,
                                                     std::shared_ptr<Model::IWeaponModel> weapon, Command clicked)
    : TarskViewModel(context), clickedCommand(std::move(clicked)) {
    // Both pointers are tested before their first use: Required dereferences the context, and the
    // lines below dereference the weapon.
    if (!context) throw Engine::NullReferenceException("MainscreenWeaponViewModel: no context");
    if (!weapon) throw Engine::NullReferenceException("MainscreenWeaponViewModel: no weapon");
    auto players = Required<Systems::IPlayerSystem>(context, "player system");
    auto player = players->Player();
    if (!player) throw Engine::NullReferenceException("MainscreenWeaponViewModel: there is no player");
    auto contentSystem = Required<Systems::IContentSystem>(context, "content system");
    auto lockitSystem = Required<Systems::ILockitSystem>(context, "lockit system");
    auto locationSystem = Required<Systems::ILocationSystem>(context, "location system");
    auto weaponSystem = Required<Systems::IWeaponSystem>(context, "weapon system");

    const auto& content = weapon->Content();
    std::string icon;
    // A weapon without content or without an icon leaves the name empty, and the panel is still
    // built.
    if (content && content->fullIcon) icon = content->fullIcon->assetName;
    // The type is spelled out because deduction would give an observable of NameSpriteSource
    // pointers, which does not convert to the field's interface type.
    weaponIcon = Fixed<SpriteSource>(std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(icon));
    weaponName = Fixed(lockitSystem->GetLockit(weapon->NameId()));

    // Remains nullopt when no location is equipped or its content is not found, and is handed to
    // the lockit system like that.
    std::optional<std::string> titleId;
    if (auto equipped = locationSystem->GetEquippedLocationModel())
        if (auto location = contentSystem->GetLocationContentModel(equipped->Identifier())) titleId = location->TitleId;
    locationName = Fixed(lockitSystem->GetLockit(titleId));

    const int unlocked = static_cast<int>(weapon->GetUnlockedTraits().size());
    const int total = content && content->traits ? static_cast<int>(content->traits->size()) : 0;
    traitsUnlocked = Fixed(Engine::ToString(unlocked));
    // A weapon with no traits gets 0 instead of a division by zero. Otherwise 3 of 12 gives 0.25;
    // the result is not clamped.
    const float progress = std::abs(static_cast<float>(total)) <= 0.001f
                               ? 0.0f
                               : static_cast<float>(unlocked) / static_cast<float>(total);
    traitsUnlockedProgress = Fixed(progress);

    // Counts weapons, not traits: one weapon with several affordable traits adds 1. Null entries
    // are skipped. Two such weapons give On and the text 2, none gives Off and 0.
    int affordable = 0;
    for (const auto& [id, owned] : player->Weapons()->Value())
        if (owned && weaponSystem->HasAffordableTrait(*owned)) ++affordable;
    notificationStateSwitch = Fixed(std::string(affordable > 0 ? SwitchOn : SwitchOff));
    notificationAmount = Fixed(Engine::ToString(affordable));
    // Looks at this panel's weapon alone, so it can be Off while the notice above is On because of
    // another weapon.
    upgradeStateSwitch = Fixed(std::string(weaponSystem->HasAffordableTrait(*weapon) ? SwitchOn : SwitchOff));
}

} // namespace Tarsk::ViewModels
