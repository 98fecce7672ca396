#include "core/base/TaskHelper.h"

#include "engine/base/Exceptions.h"

namespace ZEV::Base {

void TaskHelper::Run(const std::function<void()>& action) {
    try {
        action();
    } catch (const Engine::OperationCanceledException&) {
    }
}

} // namespace ZEV::Base
