/*
 * Writes one hit's damage into the label and starts a detached timer that returns the object to
 * the pool noted in OnPoolAwake, which therefore has to run before Setup.
 */
#include "minigame/prey/DamageIndicator.h"

#include <chrono>

#include "engine/base/Format.h"
#include "engine/math/Mathf.h"
#include "engine/tasks/Waits.h"
#include "game/context/Pool.h"

namespace Tarsk::Controllers {

void DamageIndicator::OnPoolAwake(Utils::Pool& owner) { pool = owner.weak_from_this(); }

void DamageIndicator::Setup(float damage, const Engine::Ref<Engine::Transform>&) {
    if (damageText) damageText->SetText(Engine::Format("{0}", Engine::Mathf::RoundToInt(damage)));
    ReleaseLater(pool, sceneObject()).Forget();
}

// Static, with its own copies of both references, so nothing is read from the indicator after the
// wait.
Engine::Task<> DamageIndicator::ReleaseLater(std::weak_ptr<Utils::Pool> owner, Engine::Ref<Engine::SceneObject> item) {
    Engine::Task<> wait = Engine::Delay(std::chrono::milliseconds(550));
    co_await wait;
    auto p = owner.lock();
    if (p && item) p->ReleaseItem(item);
}

} // namespace Tarsk::Controllers

// The stored fields of DamageIndicator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Controllers::DamageIndicator, Engine::Behaviour, damageText)
