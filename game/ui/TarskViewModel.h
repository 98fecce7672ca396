#pragma once
#include <memory>
#include <utility>

#include "game/context/IContext.h"
#include "game/ui/IWindowSystem.h"
#include "ui/connector/BaseViewModel.h"

namespace Tarsk::ViewModels {

// The base of the game's view models that are not windows (top bar, list entries, cards, progress).
class TarskViewModel : public ZEV::LibraryConnector::BaseViewModel<std::shared_ptr<IContext>> {
public:
    explicit TarskViewModel(std::shared_ptr<IContext> context)
        : ZEV::LibraryConnector::BaseViewModel<std::shared_ptr<IContext>>(std::move(context)) {}

protected:
    // The manager of the context's layer, so a view model made with a window's context navigates on that
    // window's layer. None without a context or a window system (navigation then fails its task with
    // NullReferenceException); GetManager's ArgumentException for a layer without manager.
    std::shared_ptr<::ZEV::WindowManager::IWindowManager> WindowManager() const override {
        const auto& context = Context();
        auto windows = context ? context->Get<Systems::IWindowSystem>() : nullptr;
        return windows ? windows->GetManager(context->Layer()) : nullptr;
    }
};

} // namespace Tarsk::ViewModels
