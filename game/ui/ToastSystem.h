#pragma once
// Shows the toasts one at a time: a toast leaves the queue with ShowToastSignal and the next one waits
// for ToastHiddenSignal from the toast window. When the window sends none (closed, switched off or
// destroyed during a toast) the toast counts as hidden 4 s of game time after its show signal, with
// a warning, so later toasts still come.
#include <cstdint>
#include <deque>
#include <memory>

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/context/ILockitSystem.h"
#include "game/context/SignalWatcher.h"
#include "game/context/System.h"
#include "game/ui/Toast.h"
#include "game/ui/ToastSignals.h"

namespace Tarsk::Systems {

class ToastSystem : public System {
public:
    using ToastModel = std::shared_ptr<const Code::Model::Toast::IToastModel>;

    static constexpr float LENGTH_SHORT = 2.0f;
    // How long a toast waits for its hidden signal: the window's 3 s and one more.
    static constexpr float HIDDEN_TIMEOUT = 4.0f;

    ToastSystem() = default;
    ~ToastSystem() override;

protected:
    Engine::Task<> InitImpl() override;
    Engine::Task<> StopImpl() override;

private:
    void Enqueue(ToastModel model);
    void ProcessQueue();
    void Show(const ToastModel& model);
    void OnHidden();
    void CancelWait();
    static Engine::Task<> WaitForHidden(std::weak_ptr<System> self, std::uint64_t toast,
                                        Engine::CancellationToken token);

    std::deque<ToastModel> toastQueue;
    bool isProcessingToast = false;
    std::shared_ptr<ILockitSystem> lockitSystem;

    std::uint64_t shownToasts = 0;
    std::unique_ptr<Engine::CancellationTokenSource> hiddenWait;
    std::shared_ptr<Code::Signals::SignalWatcher<int>> xpWatcher;
    std::shared_ptr<Code::Signals::SignalWatcher<>> hiddenWatcher;
};

} // namespace Tarsk::Systems
