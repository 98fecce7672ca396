#pragma once
#include "engine/scene/Behaviour.h"

namespace ZEV::Forms {

class FormInjectable;

// A placeholder rectangle over which a FormInjectable lays its own.
class FormInjector : public Engine::Behaviour {
public:
    Engine::Ref<FormInjectable> Injectable() const { return injectable; }

    Engine::Ref<FormInjectable> injectable;

    ENGINE_DECLARE_FIELDS(FormInjector)
};

} // namespace ZEV::Forms
