#pragma once
#include <memory>

#include "engine/tasks/Cancellation.h"
#include "mvvm/mvvm/ViewElement.h"

namespace ZEV::LibraryConnector {

// The view element base of views (and windows) showing a view model, with a token cancelled when the
// view is destroyed.
template <class TContext, class TViewModel>
class BaseViewMVVM : public MVVM::ViewElement<std::shared_ptr<TViewModel>> {
protected:
    // Made on first request; the same token afterwards.
    Engine::CancellationToken DestroyCancellationToken() {
        if (!destroyCancellationTokenSource) destroyCancellationTokenSource = std::make_unique<Engine::CancellationTokenSource>();
        return destroyCancellationTokenSource->Token();
    }

    // The view element's destruction step first, then the token is cancelled.
    void OnDestroy() override {
        MVVM::ViewElement<std::shared_ptr<TViewModel>>::OnDestroy();
        if (destroyCancellationTokenSource) destroyCancellationTokenSource->Cancel();
    }

private:
    std::unique_ptr<Engine::CancellationTokenSource> destroyCancellationTokenSource;
};

} // namespace ZEV::LibraryConnector
