#pragma once
// Stretches a rectangle from its parent's left edge: the maximum anchor's x is the value. Animated, a
// new value tweens the anchor from where it is (from an empty bar when the value went down) over
// fillDuration; disabling jumps a running tween to its end.
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "game/ui/ProgressBar.h"

namespace ZEV::MVVM {

class AnchorProgressBar : public ProgressBar {
public:
    AnchorProgressBar() = default;
    void Setup(float value) override;

    ENGINE_DECLARE_FIELDS(AnchorProgressBar)

    // Serialised.
    bool animated = false;
    float fillDuration = 3.0f;
    Engine::Ref<Engine::RectTransform> rect;

protected:
    void UpdateEditorImpl(float value) override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Fill(float value);

    Engine::Tween fillTween;
};

} // namespace ZEV::MVVM
