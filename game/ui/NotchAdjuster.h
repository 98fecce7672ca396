#pragma once
// Keeps one interface element clear of the screen's unsafe margins. Setup stretches the element over
// its parent and then shrinks it by 90 percent of the unsafe margin (converted from screen pixels into
// the element's units), on purpose not the whole margin. It shrinks towards its pivot, so the margin
// is taken from one edge per axis: the left edge when the safe area starts right of the screen's left
// edge, the right edge otherwise (the bottom or the top likewise). A safe area inset on both sides
// is therefore taken wholly from one edge.
#include "core/base/ISetupable.h"
#include "engine/math/Rect.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"

namespace Tarsk::Code::Notch::View {

class NotchAdjuster : public Engine::Behaviour, public virtual ZEV::Base::ISetupable<Engine::Rect> {
public:
    NotchAdjuster() = default;

    void Setup(Engine::Rect safeArena) override;

    ENGINE_DECLARE_FIELDS(NotchAdjuster)

private:
    Engine::Ref<Engine::RectTransform> _rectTransform;
};

} // namespace Tarsk::Code::Notch::View
