/*
 * Adds the upgrade badge to a location card. Each lure of the location gives one observable flag,
 * a combined watcher counts the flags that are true, and both badge outputs derive from that one
 * count, so the switch and the number agree.
 */
#include "metagame/screens/album/AlbumLocationCardViewModel.h"

#include <utility>
#include <vector>

#include "engine/base/Format.h"
#include "game/player/LureModelExtensions.h"
#include "mvvm/mvvm/MultiWatcher.h"

namespace Tarsk::ViewModels {

AlbumLocationCardViewModel::AlbumLocationCardViewModel(std::shared_ptr<IContext> context, LocationPtr shown,
                                                       Selection selectedLocation)
    : LocationCardViewModel(context, std::move(shown), std::move(selectedLocation)) {
    using Flag = std::shared_ptr<ZEV::MVVM::IObservableValue<bool>>;
    std::vector<Flag> flags;
    // The location is read through Model() because `shown` has been moved into the base; `context`
    // was copied and is still usable.
    for (const auto& lure : LocationSystem()->GetLocationLureModels(Model()->Identifier()))
        if (lure) flags.push_back(Register(Systems::LureModelExtensions::CanUpgradeWatcher(lure, context)));
    auto location = Model();
    // With flags true, false, true the count is 2, giving "on" and "2"; a locked location gives 0,
    // so "off" and "0". The lambda captures the flags and the location by value and does not need
    // the card itself.
    auto count = std::make_shared<ZEV::MVVM::MultiWatcher<int>>(
        [flags, location](const ZEV::MVVM::IMultiWatcherState&) {
            if (location->IsLocked()) return 0;
            int upgradable = 0;
            for (const auto& flag : flags)
                if (flag->Value()) ++upgradable;
            return upgradable;
        },
        false);
    for (const auto& flag : flags) count->Add(flag);
    count->Close();
    Register(count);
    notificationSwitchState = Watch([](const int& value) { return std::string(value > 0 ? "on" : "off"); }, count);
    notificationAmount = Watch([](const int& value) { return Engine::ToString(value); }, count);
}

} // namespace Tarsk::ViewModels
