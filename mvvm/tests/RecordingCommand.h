#pragma once
#include <vector>

#include "core/base/Boxed.h"
#include "core/base/ICommand.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace ZEV::MVVM::Testing {

// Records what it was fired with; each run stays pending until the test finishes it.
struct RecordingCommand : ZEV::Base::ICommand<> {
    Engine::Task<> Fire(const ZEV::Base::Boxed& data) override {
        fired.push_back(data);
        return pending.Task();
    }
    bool CanFire() const override { return false; }
    bool IsBlocking() const override { return true; }
    std::vector<ZEV::Base::Boxed> fired;
    Engine::TaskCompletionSource<> pending;
};

} // namespace ZEV::MVVM::Testing
