#pragma once
// Commands whose callbacks are member coroutines of the object that makes them.
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "core/base/AsyncDelegateCommand.h"
#include "engine/base/Exceptions.h"

namespace ZEV::Base {

// Keep one as a member of an object (a view model) that makes commands of its own member coroutines,
// and make those commands through Make. A command holds its owner weakly (the owner usually holds the
// command: a strong hold would be a cycle) and strongly for each run, so the coroutine's `this` lives
// until the run ends, however long it awaits. A command whose owner is gone does nothing.
//
// The owner derives from std::enable_shared_from_this and is held by a std::shared_ptr when the command
// fires (a run otherwise fails with InvalidOperationException: nothing could keep the owner).
class CommandLife {
public:
    CommandLife() = default;
    // A copied object makes commands of its own.
    CommandLife(const CommandLife&) {}
    CommandLife& operator=(const CommandLife&) { return *this; }

    // `run` is a member coroutine of Owner taking the command's data, or nothing (or a callable taking
    // the owner first, for a call that needs more than that).
    template <class TData, class Owner, class Run>
    std::shared_ptr<AsyncDelegateCommand<TData>> Make(std::weak_ptr<ICommandExecutionContext> context, Owner* owner,
                                                      Run run, bool isBlocking) {
        static_assert(std::is_invocable_r_v<Engine::Task<>, Run, Owner*, TData> ||
                          std::is_invocable_r_v<Engine::Task<>, Run, Owner*>,
                      "a member coroutine of the owner taking the command's data or nothing");
        if (!token) token = std::make_shared<char>();
        return std::make_shared<AsyncDelegateCommand<TData>>(
            std::move(context),
            [owner, run, life = std::weak_ptr<char>(token)](TData data) -> Engine::Task<> {
                if (life.expired()) return {};
                std::shared_ptr<const void> keep = owner->weak_from_this().lock();
                if (!keep)
                    return Engine::Task<>::FromException(std::make_exception_ptr(
                        Engine::InvalidOperationException("A command's owner must be held by a std::shared_ptr")));
                if constexpr (std::is_invocable_r_v<Engine::Task<>, Run, Owner*, TData>)
                    return Hold(std::move(keep), std::invoke(run, owner, std::move(data)));
                else
                    return Hold(std::move(keep), std::invoke(run, owner));
            },
            isBlocking);
    }

private:
    // Keeps the owner in its frame until the run ends.
    static Engine::Task<> Hold(std::shared_ptr<const void> owner, Engine::Task<> run) {
        co_await run;
        (void)owner;
    }

    std::shared_ptr<char> token;
};

} // namespace ZEV::Base
