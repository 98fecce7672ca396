#pragma once
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

namespace ZEV::Forms::Example {

// Example data of a skin swap with a nested prefab; no behaviour.
class ExampleSkinSwap : public Engine::Behaviour {
public:
    Engine::Ref<Engine::RectTransform> nestedPrefabParent;
    Engine::Ref<Engine::RectTransform> nestedPrefabChild;

    ENGINE_DECLARE_FIELDS(ExampleSkinSwap)
};

} // namespace ZEV::Forms::Example
