#pragma once
// The base of mesh modifiers: rebuilds its graphic's geometry when it is enabled, disabled or
// changed. Subclasses check IsActive() in ModifyMesh.
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class Graphic;

class BaseMeshEffect : public UIBehaviour, public IMeshModifier {
public:
    Ref<Graphic> graphic() const;

    ENGINE_DECLARE_FIELDS(BaseMeshEffect)

protected:
    BaseMeshEffect() = default;
    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    // Asks the graphic for new geometry.
    void Refresh();
};

} // namespace Engine
