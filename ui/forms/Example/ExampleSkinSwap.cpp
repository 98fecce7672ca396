#include "ui/forms/Example/ExampleSkinSwap.h"

// The stored fields of ExampleSkinSwap's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Forms::Example::ExampleSkinSwap, Engine::Behaviour, nestedPrefabParent,
                             nestedPrefabChild)
