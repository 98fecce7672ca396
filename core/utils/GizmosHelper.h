#pragma once
// Debug drawings that any code queues (GizmosHelper::Instance()->Draw(...)) and the engine repeats on
// each debug-overlay pass until their time-out has run down by the frames' time steps. An entry queued
// with a time-out of 0 or less is drawn exactly once.
#include <functional>
#include <vector>

#include "core/utils/Singleton.h"
#include "core/utils/TimeoutAction.h"

namespace Tarsk::Utils {

class GizmosHelper : public Singleton<GizmosHelper> {
public:
    GizmosHelper() = default;

    void Draw(std::function<void()> action, float timeout);

    ENGINE_DECLARE_FIELDS(GizmosHelper)

protected:
    void OnDrawGizmos() override;

private:
    std::vector<TimeoutAction> actions;
};

} // namespace Tarsk::Utils
