#include "core/utils/GizmosHelper.h"

#include "engine/time/Time.h"

namespace Tarsk::Utils {

void GizmosHelper::Draw(std::function<void()> action, float timeout) { actions.emplace_back(std::move(action), timeout); }

void GizmosHelper::OnDrawGizmos() {
    // Last to first, so removing an entry leaves the ones still to visit in place.
    for (std::size_t i = actions.size(); i-- > 0;) {
        // A copy: a drawing that queues another may move the list under the running callback.
        if (auto action = actions[i].Action()) action();
        actions[i].SetTimeout(actions[i].Timeout() - Engine::Time::deltaTime());
        if (actions[i].Timeout() <= 0) actions.erase(actions.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace Tarsk::Utils

// The stored fields of GizmosHelper's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Utils::GizmosHelper, Singleton<GizmosHelper>)
