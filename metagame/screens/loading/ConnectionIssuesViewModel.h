#pragma once
// The connection-issues overlay on the Critical layer. From construction it watches the connection
// system once per update step in the "retrying" state; the first watch that sees the connection back
// cancels every watch and goes back once. OK starts one more watch. Cancelled watches end quietly.
#include <memory>
#include <string>

#include "core/base/ICommand.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "game/ui/TarskWindowViewModel.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace Tarsk::ViewModels {

class ConnectionIssuesViewModel : public TarskWindowViewModel<> {
public:
    static constexpr const char* RETRYING = "retrying";

    // Starts the first watch at once; the caller does not wait for it.
    explicit ConnectionIssuesViewModel(std::shared_ptr<IContext> context);
    // Ends the watches still waiting.
    ~ConnectionIssuesViewModel();

    // Never made: the window asset's own texts stay.
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& Title() const { return title; }
    const std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>>& Description() const { return description; }
    // Starts another watch; takes no argument.
    const std::shared_ptr<ZEV::Base::ICommand<>>& OkCommand() const { return okCommand; }
    const std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>>& State() const { return state; }

    // One watch: "retrying", then the update steps until the connection is back (then the close) or
    // the window's watches are cancelled (then nothing).
    Engine::Task<> ReconnectionFlow();
    // Cancels every watch and goes back to the window beneath.
    Engine::Task<> OnConnectionRestored();

private:
    // A watch reaches the view model only while `life` says it still exists: the first watch starts
    // in the constructor, before any owner holds the view model, and a closed window must not be kept
    // by its watches.
    static Engine::Task<> Watch(ConnectionIssuesViewModel* self, std::weak_ptr<char> life,
                                std::weak_ptr<IContext> context, Engine::CancellationToken token);
    void OnOk(std::shared_ptr<const void>);

    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> title;
    std::shared_ptr<ZEV::MVVM::IObservableValue<std::string>> description;
    std::shared_ptr<ZEV::Base::ICommand<>> okCommand;
    std::shared_ptr<ZEV::MVVM::ModifiableValue<std::string>> state;
    std::shared_ptr<Engine::CancellationTokenSource> cts = std::make_shared<Engine::CancellationTokenSource>();
    std::weak_ptr<IContext> gameContext;
    std::shared_ptr<char> life = std::make_shared<char>();
};

} // namespace Tarsk::ViewModels
