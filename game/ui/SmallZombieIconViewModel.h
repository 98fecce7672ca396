#pragma once
#include <memory>

#include "game/player/ILureModel.h"
#include "game/ui/TarskViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "ui/connector/ISpriteSource.h"

namespace Tarsk::ViewModels {

// The small picture of a lure's prey, following the lure's id while on (empty without a lure).
class SmallZombieIconViewModel : public TarskViewModel {
public:
    SmallZombieIconViewModel(std::shared_ptr<IContext> context, std::shared_ptr<Systems::ILureModel> item);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>>&
    Icon() const {
        return icon;
    }

private:
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>>> icon;
};

} // namespace Tarsk::ViewModels
