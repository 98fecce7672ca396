/*
 * A system without state of its own that offers the engine's system language behind an interface.
 */
#pragma once
#include "game/context/IApplicationSystem.h"
#include "game/context/System.h"

namespace Tarsk::Systems {

class ApplicationSystem : public System, public virtual IApplicationSystem {
public:
    ApplicationSystem() = default;

    Engine::SystemLanguage SystemLanguage() const override;
};

} // namespace Tarsk::Systems
