/*
 * Supplies the icon's sprite source as an observable, following the lure model when there is one.
 */
#include "game/ui/SmallZombieIconViewModel.h"

#include "game/player/LureModelExtensions.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

SmallZombieIconViewModel::SmallZombieIconViewModel(std::shared_ptr<IContext> context,
                                                   std::shared_ptr<Systems::ILureModel> item)
    : TarskViewModel(context) {
    using Sprite = std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>;
    // Without an item the icon is a constant and nothing is watched, so icon holds an observable
    // either way.
    if (!item) {
        icon = std::make_shared<ZEV::MVVM::ModifiableValue<Sprite>>(
            std::make_shared<ZEV::LibraryConnector::NameSpriteSource>(std::string()));
        return;
    }
    auto watcher = Register(Systems::LureModelExtensions::IconSmallWatcher(item, context));
    // Passes the source through unchanged, only converting it to the interface pointer type that
    // icon holds.
    icon = Watch([](const Systems::LureModelExtensions::SpriteSource& source) -> Sprite { return source; }, watcher);
}

} // namespace Tarsk::ViewModels
