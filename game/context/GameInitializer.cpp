/*
 * Ties the root context's life cycle to the engine's callbacks on the component. Awake sets the
 * root, and the other callbacks tolerate its absence.
 */
#include "game/context/GameInitializer.h"

#include "engine/app/Application.h"
#include "engine/scene/SceneManager.h"

namespace Tarsk {

using SystemState = Systems::System::SystemState;

void GameInitializer::Awake() {
    root = RootContext();
    if (!root) throw Engine::InvalidOperationException("GameInitializer: there is no root context");
    StartRoot(root, Engine::Ref<GameInitializer>(this)).Forget();
}

// Static, with its own share of the root, so the context stays alive across the await even if the
// component goes away.
Engine::Task<> GameInitializer::StartRoot(std::shared_ptr<Context> root,
                                          Engine::Ref<GameInitializer> initializer) {
    root->Create(nullptr);
    co_await root->Init();
    if (initializer) root->Resume();
}

void GameInitializer::Update() {
    // Init may span several frames, so updates are held back until the root has resumed.
    if (root && root->State() == SystemState::Resumed) root->OnUpdate();
}

void GameInitializer::OnDrawGizmos() {
    if (root && Engine::Application::isPlaying()) root->OnDrawGizmos();
}

void GameInitializer::Reload() {
    if (root) root->Reload();
    Engine::SceneManager::LoadScene(0);
}

void GameInitializer::OnDestroy() {
    if (root) root->Stop().Forget();
}

} // namespace Tarsk

// The stored fields of GameInitializer's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::GameInitializer, Engine::Behaviour)
