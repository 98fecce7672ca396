#pragma once
// A drawable UI component. A change of what it shows marks it for the next graphic rebuild (or, for
// its size, a layout rebuild); the rebuild builds its geometry:
//   OnPopulateMesh fills the shared vertex helper (when its rectangle has no negative size, else the
//   helper is cleared), each IMeshModifier on its object (component order) changes it, and the
//   result fills the graphic's own mesh, which goes to its CanvasRenderer.
// With useLegacyMeshGeneration the older path runs instead: the same geometry without the modifiers.
// Subclasses replace OnPopulateMesh, or UpdateGeometry for the whole step.
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/CanvasUpdateRegistry.h"
#include "engine/math/Color.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/VertexHelper.h"

namespace Engine {

class Camera;
class Canvas;

class Graphic : public UIBehaviour, public ICanvasElement {
public:
    Color color() const { return color_; }
    virtual void SetColor(const Color& color);
    // Whether pointer input can hit it.
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool value) { raycastTarget_ = value; }

    // The nearest enabled canvas on the object or above it; none outside a canvas.
    Ref<Canvas> canvas() const;
    // Added on first use.
    Ref<CanvasRenderer> canvasRenderer();
    // The graphic's own mesh, as last built; none before the first build.
    Ref<Mesh> mesh() const { return mesh_; }

    void SetAllDirty();
    virtual void SetLayoutDirty();
    virtual void SetVerticesDirty();
    virtual void SetMaterialDirty();

    void Rebuild(CanvasUpdate executing) override;
    Ref<Transform> canvasElementTransform() const override { return transform(); }

    // Whether a pointer at the screen point may hit it, apart from its rectangle: active and enabled,
    // and every canvas group above lets raycasts through.
    virtual bool Raycast(const Vector2& screenPoint, const Ref<Camera>& eventCamera) const;

    ENGINE_DECLARE_FIELDS(Graphic)

protected:
    Graphic() = default;

    void OnEnable() override { SetAllDirty(); }
    void OnDisable() override;
    void OnDestroy() override;
    void OnRectTransformDimensionsChange() override { SetVerticesDirty(); }
    void OnTransformParentChanged() override { SetAllDirty(); }

    // DoLegacyMeshGeneration or DoMeshGeneration with the shared vertex helper.
    virtual void UpdateGeometry();
    virtual void UpdateMaterial() {}
    // The default: one quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vertices);

    // Builds through OnPopulateMesh and the modifiers into `vertices`, then hands the mesh over.
    void DoMeshGeneration(VertexHelper& vertices);
    void DoLegacyMeshGeneration();
    // Fills the graphic's mesh from `vertices` and hands it to the canvas renderer.
    void SetMeshFrom(const VertexHelper& vertices);
    static VertexHelper& SharedVertexHelper();

    bool useLegacyMeshGeneration_ = false;

private:
    void PopulateIfSized(VertexHelper& vertices);

    Color color_ = Color::white();
    bool raycastTarget_ = true;
    bool verticesDirty_ = false;
    bool materialDirty_ = false;
    Ref<Mesh> mesh_;
};

} // namespace Engine
