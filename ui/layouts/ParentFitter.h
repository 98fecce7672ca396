#pragma once
// Stretches its rectangle over its parent (not under a parent with a canvas, nor on a root canvas
// that is not world-space), then switches itself off at its first start; the fitted values stay.
#include "engine/scene/RectTransform.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/layout/LayoutInterfaces.h"

namespace ZEV::Layouts {

class ParentFitter : public Engine::UIBehaviour, public Engine::ILayoutSelfController {
public:
    bool DoesParentExists() const { return m_DoesParentExist; }

    void SetLayoutHorizontal() override {}
    void SetLayoutVertical() override {}

    ENGINE_DECLARE_FIELDS(ParentFitter)

protected:
    void OnEnable() override;
    void Start() override { SetEnabled(false); }
    void OnDisable() override;
    void OnTransformParentChanged() override;
    void OnRectTransformDimensionsChange() override { Fit(); }

private:
    Engine::Ref<Engine::RectTransform> rect();
    bool IsValid() const;
    void UpdateParentFlag();
    void Fit();

    Engine::Ref<Engine::RectTransform> m_Rect;
    bool m_DoesParentExist = false;
    Engine::DrivenRectTracker m_Tracker;
};

} // namespace ZEV::Layouts
