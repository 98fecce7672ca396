/*
 * Turns a prey or weapon into an observable sprite source for the preview's icon view. Each
 * constructor asks the content system for the asset name by id and hands it to the same helper, so
 * the two differ only in the lookup.
 */
#include "metagame/screens/levelup/LevelUpUnlockableViewModel.h"

#include <string>
#include <utility>

#include "game/content/IContentSystem.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "ui/connector/NameSpriteSource.h"

namespace Tarsk::ViewModels {

namespace {

std::shared_ptr<ZEV::MVVM::IObservableValue<LevelUpUnlockableViewModel::SpriteSource>> Icon(std::string assetName) {
    LevelUpUnlockableViewModel::SpriteSource source =
        std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(std::move(assetName));
    return std::make_shared<ZEV::MVVM::ModifiableValue<LevelUpUnlockableViewModel::SpriteSource>>(std::move(source));
}

// Null for a null context as well as for a context without a content system. The constructors then
// pass an empty name, so smallIcon is still a valid pointer that the view can bind.
std::shared_ptr<Systems::IContentSystem> ContentOf(const std::shared_ptr<IContext>& context) {
    return context ? context->Get<Systems::IContentSystem>() : nullptr;
}

} // namespace

LevelUpUnlockableViewModel::LevelUpUnlockableViewModel(std::shared_ptr<IContext> context,
                                                       const Model::LevelUpPreyModel& prey)
    : TarskViewModel(context) {
    auto content = ContentOf(context);
    smallIcon = Icon(content ? content->GetPreySmallIconAssetName(prey.PreyId()) : std::string());
}

LevelUpUnlockableViewModel::LevelUpUnlockableViewModel(std::shared_ptr<IContext> context,
                                                       const Model::LevelUpWeaponModel& weapon)
    : TarskViewModel(context) {
    auto content = ContentOf(context);
    smallIcon = Icon(content ? content->GetWeaponSmallIconAssetName(weapon.WeaponId()) : std::string());
}

} // namespace Tarsk::ViewModels
