/*
 * Links one wave index to the play-test system's stored index: the switch state is derived from
 * the stored value, and a tap only writes that value.
 */
#include "localgame/screens/PreysGroupIndexElementViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

PreysGroupIndexElementViewModel::PreysGroupIndexElementViewModel(std::shared_ptr<IContext> context, std::int32_t value)
    : TarskViewModel(context), value(value) {
    playTest = context ? context->Get<Systems::PlayTestSystem>() : nullptr;
    if (!playTest) throw Engine::NullReferenceException("PreysGroupIndexElementViewModel: there is no PlayTestSystem");
    valueText = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(std::to_string(value));
    // The lambda captures the index by copy and does not need this object. With 2 stored, row 2
    // gives "on" and row 3 "off".
    isChosenStateSwitch = Watch(
        [value](const std::int32_t& stored) { return std::string(stored == value ? "on" : "off"); },
        playTest->PreysGroupIndex());
    setClicked = std::make_shared<ZEV::Base::DelegateCommand<std::string>>(
        std::weak_ptr<ZEV::Base::ICommandExecutionContext>(std::shared_ptr<ZEV::Base::ICommandExecutionContext>(context)),
        life.Bind(this, &PreysGroupIndexElementViewModel::OnClicked));
}

// The switch is not touched here; it changes through the watched index.
void PreysGroupIndexElementViewModel::OnClicked(std::string) { playTest->ModifyGroupIndex(value); }

} // namespace Tarsk::ViewModels
