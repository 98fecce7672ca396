#pragma once
// Sizes its own rectangle to the min or preferred size of the layout elements on its object (a
// layout group's children, a text's content), per axis, under the current anchors. It drives the
// size it sets and relays its layout when a setting, its size or its enabled state change.
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class ContentSizeFitter : public UIBehaviour, public ILayoutSelfController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    ContentSizeFitter() = default;

    FitMode horizontalFit() const { return horizontalFit_; }
    void SetHorizontalFit(FitMode value);
    FitMode verticalFit() const { return verticalFit_; }
    void SetVerticalFit(FitMode value);

    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    ENGINE_DECLARE_FIELDS(ContentSizeFitter)

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { SetDirty(); }
    void SetDirty();

private:
    void FitAlongAxis(int axis);

    FitMode horizontalFit_ = FitMode::Unconstrained;
    FitMode verticalFit_ = FitMode::Unconstrained;
    DrivenRectTracker tracker_;
};

} // namespace Engine
