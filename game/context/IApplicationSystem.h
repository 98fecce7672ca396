#pragma once
#include "engine/base/SystemLanguage.h"
#include "game/context/ISystem.h"

namespace Tarsk::Systems {

class IApplicationSystem : public virtual ISystem {
public:
    // The device's user-interface language.
    virtual Engine::SystemLanguage SystemLanguage() const = 0;
};

} // namespace Tarsk::Systems
