#include "ui/forms/FormInjector.h"

#include "ui/forms/FormInjectable.h"

// The stored fields of FormInjector's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Forms::FormInjector, Engine::Behaviour, injectable)
