/*
 * Runs the watches that wait for the connection and close the window. All watches share one
 * cancellation source and one life pointer, so the first to succeed stops the others, and none
 * touches a view model that is gone.
 */
#include "metagame/screens/loading/ConnectionIssuesViewModel.h"

#include <utility>

#include "core/base/DelegateCommand.h"
#include "engine/base/Exceptions.h"
#include "engine/tasks/Waits.h"
#include "metagame/connection/IConnectionSystem.h"

namespace Tarsk::ViewModels {

ConnectionIssuesViewModel::ConnectionIssuesViewModel(std::shared_ptr<IContext> context)
    : TarskWindowViewModel<>(context, WindowLayer::Critical),
      state(std::make_shared<ZEV::MVVM::ModifiableValue<std::string>>(RETRYING)),
      gameContext(context) {
    Engine::Task<> watching = ReconnectionFlow();
    (void)watching;
    std::weak_ptr<ZEV::Base::ICommandExecutionContext> gate =
        std::shared_ptr<ZEV::Base::ICommandExecutionContext>(Context());
    // The command may outlive the view model, and the lambda holds a bare this, so it checks life
    // before the call.
    std::weak_ptr<char> alive = life;
    okCommand = std::make_shared<ZEV::Base::DelegateCommand<std::shared_ptr<const void>>>(
        gate, [this, alive](std::shared_ptr<const void>) {
            if (!alive.expired()) OnOk({});
        });
}

// While this body runs, life has not expired yet, so it is the cancelled token that stops a watch
// resumed from here.
ConnectionIssuesViewModel::~ConnectionIssuesViewModel() { cts->Cancel(); }

void ConnectionIssuesViewModel::OnOk(std::shared_ptr<const void>) {
    Engine::Task<> watching = ReconnectionFlow();
    (void)watching;
}

Engine::Task<> ConnectionIssuesViewModel::ReconnectionFlow() {
    state->Setup(RETRYING);
    return Watch(this, life, gameContext, cts->Token());
}

Engine::Task<> ConnectionIssuesViewModel::Watch(ConnectionIssuesViewModel* self, std::weak_ptr<char> life,
                                                std::weak_ptr<IContext> context, Engine::CancellationToken token) {
    bool cancelled = false;
    try {
        // A lost context or a missing connection system counts as not connected: the watch goes on
        // waiting rather than failing.
        Engine::Task<> waiting = Engine::WaitUntil(
            [context] {
                auto owner = context.lock();
                auto connection = owner ? owner->Get<Systems::IConnectionSystem>() : nullptr;
                return connection && connection->Connected();
            },
            Engine::PlayerLoopTiming::Update, token);
        co_await waiting;
    } catch (const Engine::OperationCanceledException&) {
        cancelled = true;
    }
    // A watch that resumes after another one closed the window ends as the cancelled ones do.
    if (cancelled || token.IsCancellationRequested() || life.expired()) co_return;
    // Nothing may use self after this call, since going back can release the view model.
    Engine::Task<> restoring = self->OnConnectionRestored();
    co_await restoring;
}

Engine::Task<> ConnectionIssuesViewModel::OnConnectionRestored() {
    // Cancelling comes before going back. After one press of OK two watches wait; the first to
    // resume cancels here, and the second then stops at its token check.
    cts->Cancel();
    return BackToPreviousWindow();
}

} // namespace Tarsk::ViewModels
