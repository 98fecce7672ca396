#pragma once
// One row of the wave picker: a wave index, "on" while it is the play-test system's stored index. A
// tap stores it, and every row follows at once.
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/ui/TarskViewModel.h"
#include "localgame/context/PlayTestSystem.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace Tarsk::ViewModels {

class PreysGroupIndexElementViewModel : public TarskViewModel {
public:
    template <class T> using Observable = std::shared_ptr<ZEV::MVVM::IObservableValue<T>>;

    // NullReferenceException when the context has no PlayTestSystem.
    PreysGroupIndexElementViewModel(std::shared_ptr<IContext> context, std::int32_t value);

    // The index in decimal digits.
    const Observable<std::string>& ValueText() const { return valueText; }
    // "on" while the stored index equals this row's, "off" otherwise.
    const Observable<std::string>& IsChosenStateSwitch() const { return isChosenStateSwitch; }
    // Whatever its argument: stores this row's index (PlayTestSystem::ModifyGroupIndex).
    const std::shared_ptr<ZEV::Base::ICommand<>>& SetClicked() const { return setClicked; }

private:
    void OnClicked(std::string);

    std::int32_t value;
    std::shared_ptr<Systems::PlayTestSystem> playTest;
    Observable<std::string> valueText;
    Observable<std::string> isChosenStateSwitch;
    std::shared_ptr<ZEV::Base::ICommand<>> setClicked;
    ZEV::MVVM::ListenerLife life;
};

} // namespace Tarsk::ViewModels
