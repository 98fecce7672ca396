/*
 * Beginning a blocking command closes the context to further commands and ending it reopens it;
 * non-blocking commands leave the flag alone.
 */
#include "core/base/BaseExecutionContext.h"

#include "core/base/ICommand.h"

namespace ZEV::Base {

void BaseExecutionContext::BeginCommandExecution(const ICommand<>& command) {
    if (command.IsBlocking()) isBlocked = true;
}

void BaseExecutionContext::EndCommandExecution(const ICommand<>& command) {
    if (command.IsBlocking()) isBlocked = false;
}

} // namespace ZEV::Base
