#pragma once
// What a binding sees of a user action. ICommand<> is fired with an untyped argument (a Boxed value,
// converted to the command's data type as a cast from a plain object would); ICommand<TData> adds
// the typed Fire. Callers in the user interface start a command and Forget() its task.
#include "core/base/Boxed.h"
#include "core/base/ICommandExecutionContext.h"
#include "core/base/TypeName.h"
#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/tasks/Task.h"

namespace ZEV::Base {

template <class... TData>
class ICommand;

template <>
class ICommand<> {
public:
    virtual ~ICommand() = default;
    virtual Engine::Task<> Fire(const Boxed& data) = 0;
    // Whether a Fire now would run the callback.
    virtual bool CanFire() const = 0;
    // Whether a run of this command blocks its context.
    virtual bool IsBlocking() const = 0;
};

template <class TData>
class ICommand<TData> : public virtual ICommand<> {
public:
    using ICommand<>::Fire;
    virtual Engine::Task<> Fire(TData data) = 0;
};

namespace detail {

// The untyped Fire of the commands: converts and fires, or logs a mismatch and does nothing. None
// for a plain-value TData is a caller error and raised at once.
template <class TData, class Command>
Engine::Task<> FireBoxed(Command& command, const Boxed& data) {
    TData converted{};
    switch (Unbox(data, converted)) {
    case UnboxResult::Converted: return command.Fire(std::move(converted));
    case UnboxResult::NoneToValue: throw Engine::NullReferenceException();
    case UnboxResult::WrongType: break;
    }
    Engine::Debug::LogError("Command expected " + TypeName::Of<TData>() + " but got " + data.TypeName() +
                            " instead");
    return {};
}

} // namespace detail

} // namespace ZEV::Base
