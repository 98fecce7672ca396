#pragma once
// How windows and views reference a typed child view: concrete wrappers are plain subclasses, so a
// stored field can name them. The authoring tool's validation fills an empty `view` with the first T
// on the wrapper's object or below it; at run time View() is the stored reference.
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/ValidateHandler.h"

namespace Tarsk::Views {

template <class T>
class ViewWrapper : public Engine::Behaviour, public Engine::IValidateHandler {
public:
    const Engine::Ref<T>& View() const { return view; }

    void OnValidate() override {
        if (!view && owner()) view = owner()->template GetComponentInChildren<T>(true);
    }

    using Self = ViewWrapper<T>;
    ENGINE_DERIVED_FIELDS(Self, Engine::Behaviour, view)

    // Serialised.
    Engine::Ref<T> view;

protected:
    ViewWrapper() = default;
};

} // namespace Tarsk::Views
