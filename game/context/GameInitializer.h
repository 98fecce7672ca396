#pragma once
// The scene component that drives a game mode's root context. Awake takes the root from RootContext,
// creates it without a parent, awaits its Init and resumes it; that start is Forget()-ed, so a failing
// Init goes to the report of unobserved task failures. Every frame the root gets OnUpdate while it is
// Resumed, and OnDrawGizmos in the gizmo pass while the application is playing. Destroying the
// component starts the root's Stop (not awaited). Reload reloads the root, then loads build index 0.
//
// The root is taken once, in Awake. A start whose initializer is destroyed before Init ends does not
// resume the root.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/tasks/Task.h"
#include "game/context/Context.h"

namespace Tarsk {

class GameInitializer : public Engine::Behaviour {
public:
    // The root context this initializer drives; the base has none. Game modes return the one they build.
    virtual std::shared_ptr<Context> RootContext() { return {}; }

    // A mode whose root loads the scene itself overrides this to reload the root only.
    virtual void Reload();

    ENGINE_DECLARE_FIELDS(GameInitializer)

protected:
    void Awake() override;
    void Update() override;
    void OnDrawGizmos() override;
    void OnDestroy() override;

private:
    static Engine::Task<> StartRoot(std::shared_ptr<Context> root, Engine::Ref<GameInitializer> initializer);

    std::shared_ptr<Context> root;
};

} // namespace Tarsk
