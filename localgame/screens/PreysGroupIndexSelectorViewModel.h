#pragma once
// The wave picker, opened over the local main screen by the lure panel: one row per wave of the local
// settings, numbered from 0, built once. A stored index beyond the waves leaves every row "off" until
// a row is tapped. GoBack returns to the previous window whatever its argument.
#include <memory>
#include <string>
#include <vector>

#include "core/base/ICommand.h"
#include "game/ui/TarskWindowViewModel.h"
#include "localgame/screens/PreysGroupIndexElementViewModel.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace Tarsk::ViewModels {

class PreysGroupIndexSelectorViewModel : public TarskWindowViewModel<> {
public:
    using Rows = std::vector<std::shared_ptr<PreysGroupIndexElementViewModel>>;

    // NullReferenceException when the context has no LocalGameSettings or no PlayTestSystem.
    explicit PreysGroupIndexSelectorViewModel(std::shared_ptr<IContext> context);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<Rows>>& Indexes() const { return indexes; }
    const std::shared_ptr<ZEV::Base::ICommand<>>& GoBack() const { return goBack; }

private:
    void OnGoBack(std::string);

    std::shared_ptr<ZEV::MVVM::IObservableValue<Rows>> indexes;
    std::shared_ptr<ZEV::Base::ICommand<>> goBack;
    ZEV::MVVM::ListenerLife life;
};

} // namespace Tarsk::ViewModels
