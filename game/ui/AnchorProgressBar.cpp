/*
 * Shows a value as the width of a rectangle by moving its anchors, either directly or through one
 * tween that a new value replaces.
 */
#include "game/ui/AnchorProgressBar.h"

#include "engine/tween/Tweens.h"

namespace ZEV::MVVM {

void AnchorProgressBar::Setup(float value) {
    if (!rect) return;
    value = Shown(value);
    rect->SetAnchorMin({0, 0});
    if (animated)
        Fill(value);
    else
        rect->SetAnchorMax({value, 1});
}

void AnchorProgressBar::UpdateEditorImpl(float value) {
    if (!rect) return;
    rect->SetAnchorMin({0, 0});
    rect->SetAnchorMax({Shown(value), 1});
}

void AnchorProgressBar::Fill(float value) {
    // The old tween goes first, or it could overwrite the anchor set next.
    fillTween.Kill();
    // From 0.8 to 0.3 the bar drops to 0 and grows to 0.3; from 0.3 to 0.8 it grows on from 0.3.
    if (value < rect->anchorMax().x) rect->SetAnchorMax({0, 1});
    Engine::Ref<Engine::RectTransform> held = rect;
    fillTween = Engine::Tweens::To([held] { return held->anchorMax().x; },
                                   [held](float x) {
                                       held->SetAnchorMax({x, 1});
                                   },
                                   value, fillDuration)
                    .SetTarget(held);
}

void AnchorProgressBar::OnDisable() {
    fillTween.Kill(true);
}

void AnchorProgressBar::OnDestroy() {
    fillTween.Kill();
}

} // namespace ZEV::MVVM

// The stored fields of AnchorProgressBar's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::MVVM::AnchorProgressBar, ProgressBar, animated, fillDuration, rect)
