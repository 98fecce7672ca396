#pragma once
#include <functional>
#include <memory>

#include "core/base/ICommand.h"

namespace ZEV::Base {

// Runs its callback at once when its context allows commands. Never blocking, never begins or ends an
// execution. The context is held weakly (it usually owns, through its view models, the command); a
// command whose context is gone cannot fire.
template <class TData>
class DelegateCommand : public ICommand<TData> {
public:
    using Callback = std::function<void(TData)>;

    DelegateCommand(std::weak_ptr<ICommandExecutionContext> context, Callback callback)
        : callback(std::move(callback)), context(std::move(context)) {}

    // A failing callback gives a failed task; Fire itself does not raise.
    Engine::Task<> Fire(TData data) override {
        if (!CanFire()) return {};
        if (callback) {
            try {
                callback(std::move(data));
            } catch (...) {
                return Engine::Task<>::FromException(std::current_exception());
            }
        }
        return {};
    }
    Engine::Task<> Fire(const Boxed& data) override { return detail::FireBoxed<TData>(*this, data); }

    bool CanFire() const override {
        auto c = context.lock();
        return c && c->CanExecuteCommand();
    }
    bool IsBlocking() const override { return false; }

private:
    Callback callback;
    std::weak_ptr<ICommandExecutionContext> context;
};

} // namespace ZEV::Base
