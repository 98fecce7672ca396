#include "ui/forms/FormInjectable.h"

namespace ZEV::Forms {

void FormInjectable::SetInjector(Engine::Ref<FormInjector> value) {
    injector = std::move(value);
    injectorRect = injector ? injector->rectTransform() : Engine::Ref<Engine::RectTransform>();
}

void FormInjectable::UpdateRectTransform() {
    if (!injectorRect) return;
    if (!canvas) canvas = GetComponentInParent<Engine::Canvas>();
    if (!canvas) return;
    if (!destRect) destRect = rectTransform();
    if (!destRect) return;

    injectorRect->GetWorldCorners(worldCorners);
    const Engine::Ref<Engine::Transform> canvasTransform = canvas->transform();
    const Engine::Matrix4x4 toCanvas = canvasTransform->worldToLocalMatrix();
    const Engine::Vector3 canvasPosition = canvasTransform->position();
    // Adding the canvas position first measures the corner from the world origin, which for a
    // full-screen canvas centred on the screen is the screen's lower-left corner.
    for (std::size_t i = 0; i < worldCorners.size(); ++i)
        localCorners[i] = toCanvas.MultiplyPoint3x4(worldCorners[i] + canvasPosition);

    destRect->SetAnchorMin({0, 0});
    destRect->SetAnchorMax({0, 0});
    destRect->SetOffsetMin({localCorners[0].x, localCorners[0].y});
    destRect->SetOffsetMax({localCorners[2].x, localCorners[2].y});
}

} // namespace ZEV::Forms

// The stored fields of FormInjectable's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Forms::FormInjectable, Engine::Behaviour, injector, injectorRect, destRect)
