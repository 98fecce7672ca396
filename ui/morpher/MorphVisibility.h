#pragma once
#include "engine/scene/SceneObject.h"

namespace ZEV::ObjectMorpher::detail {

// Shows or hides an object through the alpha of its canvas group (1 or 0), adding a group when it has
// none; the object stays active. An object that is gone is left alone.
void SetMorphVisible(const Engine::Ref<Engine::SceneObject>& object, bool visible);

} // namespace ZEV::ObjectMorpher::detail
