#pragma once
// Runs an action for which being cancelled is a normal way to end.
#include <functional>

namespace ZEV::Base {

class TaskHelper {
public:
    TaskHelper() = default;

    // Calls action; an Engine::OperationCanceledException it raises is swallowed, any other failure
    // reaches the caller.
    static void Run(const std::function<void()>& action);
};

} // namespace ZEV::Base
