/*
 * Turns the loaded weapons into row view models once, when the window's view model is made, and
 * publishes them as one observable list. Content must be loaded by then; weapons added to it later
 * get no row here.
 */
#include "localgame/screens/DebugChangeWeaponViewModel.h"

#include <string>
#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "game/content/IContentSystem.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

DebugChangeWeaponViewModel::DebugChangeWeaponViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(context) {
    auto contentSystem = context->Get<Systems::IContentSystem>();
    auto content = contentSystem ? contentSystem->Content() : nullptr;
    if (!content) throw Engine::NullReferenceException("DebugChangeWeaponViewModel: there is no content");
    // The rows navigate and gate their commands with this window.
    Rows rows;
    rows.reserve(content->weapons.size());
    for (const auto& [id, weapon] : content->weapons)
        rows.push_back(std::make_shared<DebugWeaponElementViewModel>(Context(), weapon));
    weapons = std::make_shared<ZEV::MVVM::ModifiableValue<Rows>>(std::move(rows));
    // The command refers to its execution context weakly, so it does not keep that context alive.
    goBack = std::make_shared<ZEV::Base::DelegateCommand<std::string>>(
        std::weak_ptr<ZEV::Base::ICommandExecutionContext>(std::shared_ptr<ZEV::Base::ICommandExecutionContext>(Context())),
        life.Bind(this, &DebugChangeWeaponViewModel::OnGoBack));
}

// The return to the previous window is started and not awaited.
void DebugChangeWeaponViewModel::OnGoBack(std::string) { BackToPreviousWindow().Forget(); }

} // namespace Tarsk::ViewModels
