/*
 * Fills a critical-layer window with two texts from fixed lockit keys, whatever the error type,
 * and builds the command that reloads the context.
 */
#include "game/ui/ErrorViewModel.h"

#include "core/base/DelegateCommand.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

ErrorViewModel::ErrorViewModel(std::shared_ptr<IContext> context, Type errorType)
    : TarskWindowViewModel(context, WindowLayer::Critical), type(errorType) {
    // Must come before the two texts: GetTitle and GetDescription read this field and return empty
    // strings while it is null.
    lockitSystem = context->Get<Systems::ILockitSystem>();
    title = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(GetTitle());
    description = std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(GetDescription());
    // Held weakly so that the command does not keep the context alive; once it is gone, the
    // command does nothing.
    std::weak_ptr<IContext> weak = Context();
    okCommand = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        Context(), [weak](const std::shared_ptr<const void>&) {
            if (auto found = weak.lock()) found->Reload();
        });
}

std::string ErrorViewModel::GetTitle() const {
    return lockitSystem ? lockitSystem->GetLockit(std::string("crash-popup-title")) : std::string();
}

std::string ErrorViewModel::GetDescription() const {
    return lockitSystem ? lockitSystem->GetLockit(std::string("crash-popup-description")) : std::string();
}

} // namespace Tarsk::ViewModels
