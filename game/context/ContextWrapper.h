#pragma once
// A context as one window sees it: the systems, signals, scene loading and reload of the wrapped
// context, with its own window layer and its own command gate, so every window blocks its own commands.
#include <memory>

#include "core/base/BaseExecutionContext.h"
#include "game/context/IContext.h"

namespace Tarsk {

class ContextWrapper : public virtual IContext {
public:
    // ArgumentNullException for none. A context whose look-ups come back round to themselves (through
    // a wrapper that is one of its nested contexts) is refused with InvalidOperationException "Detected
    // cycle in Context hierarchy", as is a look-up that reaches a wrapper already looking up: it would
    // recurse until the stack overflows.
    explicit ContextWrapper(std::shared_ptr<IContext> context);

    using IContext::Get;
    using IContext::Peek;
    std::shared_ptr<Systems::ISystem> Get(std::type_index type) const override;
    std::vector<std::type_index> Keys() const override;
    void Reload() override;
    Engine::Task<Engine::Scene> LoadScene(std::string name, Engine::LoadSceneMode mode) override;
    Code::Signals::SignalLocator& Signals() override;
    ViewModels::WindowLayer Layer() const override { return layer; }
    void SetLayer(ViewModels::WindowLayer value) override { layer = value; }

    bool CanExecuteCommand() const override { return executionContext.CanExecuteCommand(); }
    void BeginCommandExecution(const ZEV::Base::ICommand<>& command) override {
        executionContext.BeginCommandExecution(command);
    }
    void EndCommandExecution(const ZEV::Base::ICommand<>& command) override {
        executionContext.EndCommandExecution(command);
    }
    ZEV::Base::ICommandExecutionContext& ExecutionContext() { return executionContext; }

private:
    std::shared_ptr<IContext> context;
    // Set while a look-up passes through this wrapper (the main thread's only).
    mutable bool lookingUp = false;
    ZEV::Base::BaseExecutionContext executionContext;
    ViewModels::WindowLayer layer = ViewModels::WindowLayer::Default;
};

} // namespace Tarsk
