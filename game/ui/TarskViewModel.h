#pragma once
#include <memory>
#include <utility>

#include "game/context/IContext.h"
#include "ui/connector/BaseViewModel.h"

namespace Tarsk::ViewModels {

// The base of the game's view models that are not windows (top bar, list entries, cards, progress).
class TarskViewModel : public ZEV::LibraryConnector::BaseViewModel<std::shared_ptr<IContext>> {
public:
    explicit TarskViewModel(std::shared_ptr<IContext> context)
        : ZEV::LibraryConnector::BaseViewModel<std::shared_ptr<IContext>>(std::move(context)) {}

protected:
    // None until the window system gives each layer its manager; navigation then fails its task with
    // NullReferenceException.
    std::shared_ptr<::ZEV::WindowManager::IWindowManager> WindowManager() const override { return nullptr; }
};

} // namespace Tarsk::ViewModels
