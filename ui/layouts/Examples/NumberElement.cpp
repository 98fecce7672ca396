/*
 * Writes a model's value into the label as decimal text and sizes the element's own rectangle one
 * axis at a time.
 */
#include "ui/layouts/Examples/NumberElement.h"

#include <string>

#include "engine/scene/SceneObject.h"

namespace ZEV::Layouts::Examples {

void NumberElement::Setup(NumberModel model) {
    // The model is not kept, so a label assigned later shows nothing of it until the next Setup.
    if (text) text->SetText(std::to_string(model.value));
}

void NumberElement::SetSize(Engine::Vector2 size) {
    auto rect = rectTransform();
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Horizontal, size.x);
    rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, size.y);
}

} // namespace ZEV::Layouts::Examples

// The stored fields of NumberElement's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::Examples::NumberElement, Engine::Behaviour, text)
