#pragma once
// One small icon of the level-up window's preview: a prey or a weapon the next location brings.
#include <memory>

#include "game/ui/TarskViewModel.h"
#include "metagame/systems/LevelUpPreyModel.h"
#include "metagame/systems/LevelUpWeaponModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

class LevelUpUnlockableViewModel : public TarskViewModel {
public:
    using SpriteSource = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;

    // The content system's small icon of the prey or weapon (no picture without a content system).
    LevelUpUnlockableViewModel(std::shared_ptr<IContext> context, const Model::LevelUpPreyModel& prey);
    LevelUpUnlockableViewModel(std::shared_ptr<IContext> context, const Model::LevelUpWeaponModel& weapon);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<SpriteSource>>& SmallIcon() const { return smallIcon; }

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<SpriteSource>> smallIcon;
};

} // namespace Tarsk::ViewModels
