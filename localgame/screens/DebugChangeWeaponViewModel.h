#pragma once
// The weapon picker, opened over the local main screen: one row per weapon of the content, in the
// content's order. GoBack returns to the previous window whatever its argument; the window's view
// binds nothing to it (the window base's back closes the window).
#include <memory>
#include <vector>

#include "core/base/ICommand.h"
#include "game/ui/TarskWindowViewModel.h"
#include "localgame/screens/DebugWeaponElementViewModel.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace Tarsk::ViewModels {

class DebugChangeWeaponViewModel : public TarskWindowViewModel<> {
public:
    using Rows = std::vector<std::shared_ptr<DebugWeaponElementViewModel>>;

    // NullReferenceException when the context has no content system, no loaded content or no player.
    explicit DebugChangeWeaponViewModel(std::shared_ptr<IContext> context);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<Rows>>& Weapons() const { return weapons; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& GoBack() const { return goBack; }

private:
    void OnGoBack(std::string);

    std::shared_ptr<ZEV::MVVM::IObservableValue<Rows>> weapons;
    std::shared_ptr<ZEV::Base::ICommand<>> goBack;
    ZEV::MVVM::ListenerLife life;
};

} // namespace Tarsk::ViewModels
