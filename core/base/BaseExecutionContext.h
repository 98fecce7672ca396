#pragma once
#include "core/base/ICommandExecutionContext.h"

namespace ZEV::Base {

// Blocked from the begin to the end of a blocking command. One flag, not a count: the block allows
// only one blocking command at a time, so nothing needs counting.
class BaseExecutionContext : public virtual ICommandExecutionContext {
public:
    BaseExecutionContext() = default;

    bool CanExecuteCommand() const override { return !isBlocked; }
    void BeginCommandExecution(const ICommand<>& command) override;
    void EndCommandExecution(const ICommand<>& command) override;

private:
    bool isBlocked = false;
};

} // namespace ZEV::Base
