#pragma once
// Owns one window manager per layer, each made on the conductor the game context gave for the layer,
// and runs each layer's task loop from creation on: it awaits the manager's queued transitions one
// after another. A failure that escapes a layer's loop is reported once to the unobserved failures and
// the loop goes on, so later windows of that layer still run. The loops hold the managers and the
// system's token, never the system; stopping the system ends them.
#include <memory>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/tasks/Cancellation.h"
#include "game/context/System.h"
#include "game/ui/IWindowSystem.h"
#include "mvvm/mvvm/ListenerLife.h"
#include "ui/connector/AddressableConductor.h"

namespace ZEV::WindowManager {
class WindowManager;
}

namespace Tarsk::Systems {

class WindowSystem : public System, public virtual IWindowSystem {
public:
    using Conductors = Engine::OrderedMap<ViewModels::WindowLayer,
                                          std::shared_ptr<ZEV::LibraryConnector::AddressableConductor>>;

    // For each entry in order: initialises the conductor, makes its manager, listens to the manager's
    // transparency and starts the layer's loop.
    explicit WindowSystem(const Conductors& conductors);
    ~WindowSystem() override;
    WindowSystem(const WindowSystem&) = delete;
    WindowSystem& operator=(const WindowSystem&) = delete;

    Manager GetManager(ViewModels::WindowLayer layer) const override;
    bool IsTransparent() const override;
    Engine::Task<> BackToPreviousWindow(ViewModels::WindowLayer layer) override;

    // Dispatches UxTransparencyChangedSignal with IsTransparent (nothing before Create).
    void OnTransparencyChanged();

protected:
    Manager LayerManager(ViewModels::WindowLayer layer) const override;
    // Announces the first transparency.
    Engine::Task<> InitImpl() override;
    // Ends the loops.
    Engine::Task<> StopImpl() override;

private:
    static Engine::Task<> RunLayer(std::shared_ptr<ZEV::WindowManager::WindowManager> manager,
                                   Engine::CancellationToken token);

    Engine::OrderedMap<ViewModels::WindowLayer, Manager> managers;
    std::vector<Engine::EventHandle> listeners;
    Engine::CancellationTokenSource cts;
    // The managers outlive the system in their own pumps, also when the constructor fails half way.
    ZEV::MVVM::ListenerLife life;
};

} // namespace Tarsk::Systems
