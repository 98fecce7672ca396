#pragma once
// Small pieces the lure, location, album and profile view models share: fixed observables, the
// systems they cannot work without, and the tooltip command.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "game/context/IContext.h"
#include "game/ui/ITooltipSystem.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels::Parts {

template <class T> std::shared_ptr<ZEV::MVVM::IObservableValue<T>> Fixed(T value) {
    return std::make_shared<ZEV::MVVM::ModifiableValue<T>>(std::move(value));
}

// The context's system, or NullReferenceException "{owner}: there is no {name}".
template <class T> std::shared_ptr<T> Require(const std::shared_ptr<IContext>& context, const char* owner, const char* name) {
    auto found = context ? context->Get<T>() : nullptr;
    if (!found) {
        std::string message = owner;
        message += ": there is no ";
        message += name;
        throw Engine::NullReferenceException(message);
    }
    return found;
}

// The window's command gate of a view model made with a window's context.
inline std::weak_ptr<ZEV::Base::ICommandExecutionContext> Gate(const std::shared_ptr<IContext>& context) {
    return std::shared_ptr<ZEV::Base::ICommandExecutionContext>(context);
}

// Shows the tooltip the id names; the context is held weakly, so the command does not keep it.
inline std::shared_ptr<ZEV::Base::ICommand<>> TooltipCommand(const std::shared_ptr<IContext>& context, const char* owner,
                                                             std::function<std::string()> tooltipId) {
    std::weak_ptr<IContext> weakContext = context;
    return std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        Gate(context), [weakContext, owner, tooltipId = std::move(tooltipId)](std::shared_ptr<const void>) {
            Require<Systems::ITooltipSystem>(weakContext.lock(), owner, "ITooltipSystem")->ShowTooltip(tooltipId());
        });
}

} // namespace Tarsk::ViewModels::Parts
