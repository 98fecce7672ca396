/*
 * Turns changes to a UI element into a mesh and hands it to the CanvasRenderer on the same object.
 * Setters only mark what is dirty and queue the graphic; Rebuild later does the marked work once,
 * however many changes came before. Geometry passes from OnPopulateMesh through the mesh modifiers
 * into a mesh that the graphic owns and reuses.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IMeshModifier.h"
#include "engine/ui/layout/LayoutRebuilder.h"

namespace Engine {

void Graphic::SetColor(const Color& color) {
    if (color_ == color) return;
    color_ = color;
    SetVerticesDirty();
}

Ref<Canvas> Graphic::canvas() const {
    for (Ref<Transform> t = transform(); t; t = t->parent())
        for (const auto& c : t->GetComponents<Canvas>())
            if (c->isActiveAndEnabled()) return c;
    return {};
}

Ref<CanvasRenderer> Graphic::canvasRenderer() {
    if (auto renderer = GetComponent<CanvasRenderer>()) return renderer;
    return owner()->AddComponent<CanvasRenderer>();
}

void Graphic::SetAllDirty() {
    SetLayoutDirty();
    SetVerticesDirty();
    SetMaterialDirty();
}

void Graphic::SetLayoutDirty() {
    if (!IsActive()) return;
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::SetVerticesDirty() {
    if (!IsActive()) return;
    verticesDirty_ = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
}

void Graphic::SetMaterialDirty() {
    if (!IsActive()) return;
    materialDirty_ = true;
    CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(this);
}

void Graphic::Rebuild(CanvasUpdate executing) {
    if (executing != CanvasUpdate::PreRender || !IsActive()) return;
    if (verticesDirty_) {
        // Cleared before the work, so a change made during UpdateGeometry marks the graphic again
        // for the next rebuild.
        verticesDirty_ = false;
        UpdateGeometry();
    }
    if (materialDirty_) {
        materialDirty_ = false;
        UpdateMaterial();
    }
}

// The point and camera play no part here; only the graphic's state and the canvas groups decide.
bool Graphic::Raycast(const Vector2&, const Ref<Camera>&) const {
    return isActiveAndEnabled() && CanvasGroup::AllowsRaycasts(owner());
}

void Graphic::OnDisable() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    if (auto renderer = GetComponent<CanvasRenderer>()) renderer->Clear();
    // Called directly, because SetLayoutDirty does nothing for an inactive graphic.
    LayoutRebuilder::MarkLayoutForRebuild(rectTransform());
}

void Graphic::OnDestroy() {
    CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(this);
    if (mesh_) Object::DestroyImmediate(mesh_);
}

// One helper serves all graphics, so its contents last only until the next one generates. An
// OnPopulateMesh override must clear it first or it adds to another graphic's vertices.
VertexHelper& Graphic::SharedVertexHelper() {
    static VertexHelper helper;
    return helper;
}

void Graphic::UpdateGeometry() {
    if (useLegacyMeshGeneration_)
        DoLegacyMeshGeneration();
    else
        DoMeshGeneration(SharedVertexHelper());
}

// A zero width or height still populates; a negative one, or no rectangle, leaves the helper
// empty, so the old geometry is replaced by nothing.
void Graphic::PopulateIfSized(VertexHelper& vertices) {
    Ref<RectTransform> rect = rectTransform();
    if (rect && rect->rect().width() >= 0 && rect->rect().height() >= 0)
        OnPopulateMesh(vertices);
    else
        vertices.Clear();
}

// Skips the IMeshModifier components, unlike DoMeshGeneration.
void Graphic::DoLegacyMeshGeneration() {
    VertexHelper& vertices = SharedVertexHelper();
    PopulateIfSized(vertices);
    SetMeshFrom(vertices);
}

void Graphic::DoMeshGeneration(VertexHelper& vertices) {
    PopulateIfSized(vertices);
    for (const auto& modifier : GetComponents<IMeshModifier>())
        if (modifier) modifier->ModifyMesh(vertices);
    SetMeshFrom(vertices);
}

void Graphic::SetMeshFrom(const VertexHelper& vertices) {
    if (!mesh_) mesh_ = Object::Create<Mesh>();
    vertices.FillMesh(*mesh_);
    Ref<CanvasRenderer> renderer = canvasRenderer();
    renderer->SetMesh(mesh_);
    renderer->SetColor(color_);
}

void Graphic::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    Ref<RectTransform> rect = rectTransform();
    if (!rect) return;
    Rect r = rect->rect();
    // Corners run from lower left through upper left and upper right to lower right: a rectangle
    // from (-50, -25) to (50, 25) starts (-50, -25), (-50, 25). The texture coordinates follow the
    // same order.
    UIVertex quad[4] = {
        {{r.xMin(), r.yMin(), 0}, color_, {0, 0}},
        {{r.xMin(), r.yMax(), 0}, color_, {0, 1}},
        {{r.xMax(), r.yMax(), 0}, color_, {1, 1}},
        {{r.xMax(), r.yMin(), 0}, color_, {1, 0}},
    };
    vertices.AddUIVertexQuad(quad);
}

} // namespace Engine

// The stored fields of Graphic's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::Graphic, UIBehaviour, color_, raycastTarget_)
