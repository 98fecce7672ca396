#pragma once
// A development aid: sets the engine's target frame rate on request.
#include "engine/scene/Behaviour.h"

namespace Tarsk::Systems {

class QualityTester : public Engine::Behaviour {
public:
    QualityTester() = default;

    int targetFramerate = 30;

    void Change();

    ENGINE_DECLARE_FIELDS(QualityTester)
};

} // namespace Tarsk::Systems
