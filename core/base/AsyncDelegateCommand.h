#pragma once
#include <exception>
#include <functional>
#include <memory>

#include "core/base/ICommand.h"

namespace ZEV::Base {

// Runs an asynchronous callback and refuses new calls while its previous call runs. A blocking one
// blocks its whole context for the run. The run is always ended in the context, also when the
// callback fails (otherwise a failed blocking command would leave every command of its context dead);
// the failure still ends the fired task.
//
// Held by std::shared_ptr (make_shared): a run keeps its command alive until it ends. The context is
// held weakly, as by DelegateCommand.
template <class TData>
class AsyncDelegateCommand : public ICommand<TData>,
                             public std::enable_shared_from_this<AsyncDelegateCommand<TData>> {
public:
    using Callback = std::function<Engine::Task<>(TData)>;

    AsyncDelegateCommand(std::weak_ptr<ICommandExecutionContext> context, Callback callback, bool isBlocking)
        : callback(std::move(callback)), context(std::move(context)), isBlocking(isBlocking) {}

    Engine::Task<> Fire(TData data) override {
        if (!CanFire()) return {};
        return Run(this->shared_from_this(), context.lock(), std::move(data));
    }
    Engine::Task<> Fire(const Boxed& data) override { return detail::FireBoxed<TData>(*this, data); }

    bool CanFire() const override {
        auto c = context.lock();
        return c && c->CanExecuteCommand() && currentTask.IsCompleted();
    }
    bool IsBlocking() const override { return isBlocking; }

private:
    static Engine::Task<> Run(std::shared_ptr<AsyncDelegateCommand> self,
                              std::shared_ptr<ICommandExecutionContext> context, TData data) {
        context->BeginCommandExecution(*self);
        std::exception_ptr failure;
        try {
            if (!self->callback) throw Engine::NullReferenceException();
            self->currentTask = self->callback(std::move(data));
            co_await self->currentTask;
        } catch (...) {
            failure = std::current_exception();
        }
        self->currentTask = {};
        context->EndCommandExecution(*self);
        if (failure) std::rethrow_exception(failure);
    }

    Callback callback;
    std::weak_ptr<ICommandExecutionContext> context;
    Engine::Task<> currentTask;
    bool isBlocking;
};

} // namespace ZEV::Base
