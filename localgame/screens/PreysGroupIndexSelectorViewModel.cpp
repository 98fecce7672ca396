/*
 * Turns the local settings' wave list into one row view model per wave and makes the command that
 * leaves the window. All of it happens in the constructor, which throws before making anything if
 * the settings are absent.
 */
#include "localgame/screens/PreysGroupIndexSelectorViewModel.h"

#include <cstdint>
#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "localgame/context/LocalGameSettings.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

PreysGroupIndexSelectorViewModel::PreysGroupIndexSelectorViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(context) {
    auto settings = context->Get<LocalGameSettings>();
    if (!settings) throw Engine::NullReferenceException("PreysGroupIndexSelectorViewModel: there is no LocalGameSettings");
    // The rows gate their commands with this window.
    Rows rows;
    rows.reserve(settings->waves.size());
    // A row gets its wave's position and not the wave itself: three waves give rows 0, 1 and 2,
    // and an empty table gives an empty list.
    for (std::size_t i = 0; i < settings->waves.size(); ++i)
        rows.push_back(std::make_shared<PreysGroupIndexElementViewModel>(Context(), static_cast<std::int32_t>(i)));
    indexes = std::make_shared<ZEV::MVVM::ModifiableValue<Rows>>(std::move(rows));
    // The execution context is passed as a weak pointer, so the command kept in goBack does not
    // keep that context alive through it.
    goBack = std::make_shared<ZEV::Base::DelegateCommand<std::string>>(
        std::weak_ptr<ZEV::Base::ICommandExecutionContext>(std::shared_ptr<ZEV::Base::ICommandExecutionContext>(Context())),
        life.Bind(this, &PreysGroupIndexSelectorViewModel::OnGoBack));
}

// A command handler returns nothing to wait on, so the task of the window change is let go here.
void PreysGroupIndexSelectorViewModel::OnGoBack(std::string) { BackToPreviousWindow().Forget(); }

} // namespace Tarsk::ViewModels
