#pragma once
// The window telling the player that the game has to restart, on the Critical layer. Its texts are
// looked up once, at creation, in the current language; its one command reloads the context.
#include <cstdint>
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "game/context/ILockitSystem.h"
#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace Tarsk::ViewModels {

class ErrorViewModel : public TarskWindowViewModel<> {
public:
    enum class Type : std::int32_t { Default = 0 };

    // The context should hold the lockit system (without one the texts are empty).
    ErrorViewModel(std::shared_ptr<IContext> context, Type errorType);

    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& Title() const { return title; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& Description() const { return description; }
    // Reloads the context; the argument is ignored.
    const std::shared_ptr<ZEV::Base::ICommand<>>& OkCommand() const { return okCommand; }
    Type ErrorType() const { return type; }

private:
    std::string GetTitle() const;
    std::string GetDescription() const;

    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> title;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> description;
    std::shared_ptr<ZEV::Base::ICommand<>> okCommand;
    std::shared_ptr<Systems::ILockitSystem> lockitSystem;
    Type type;
};

} // namespace Tarsk::ViewModels
