#pragma once

namespace ZEV::Base {

template <class... TData>
class ICommand;

// The gate that commands consult: while it cannot execute commands, every command of it does nothing.
class ICommandExecutionContext {
public:
    virtual ~ICommandExecutionContext() = default;
    virtual bool CanExecuteCommand() const = 0;
    virtual void BeginCommandExecution(const ICommand<>& command) = 0;
    virtual void EndCommandExecution(const ICommand<>& command) = 0;
};

} // namespace ZEV::Base
