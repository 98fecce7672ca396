#pragma once
// The binding the event panels' plain lists share: one element per line, from the element template,
// laid out by the list's dynamic layout and following changes of the list.
#include <memory>

#include "game/ui/BindingGenerator.h"
#include "metagame/screens/lures/SelectView.h"
#include "ui/layouts/DynamicLayout.h"

namespace Tarsk::Code::Metagame::States::Events {

// The template's object; none for a template the editor left empty (the adapter then refuses it with
// NullReferenceException).
template <class TElement> Engine::Ref<Engine::SceneObject> TemplateObject(const Engine::Ref<TElement>& elementTemplate) {
    return elementTemplate ? elementTemplate->sceneObject() : Engine::Ref<Engine::SceneObject>();
}

template <class TElement, class TLines>
void BindLines(Views::BindingGenerator& bind, const Engine::Ref<ZEV::Layouts::DynamicLayout>& layout,
               const Engine::Ref<TElement>& elementTemplate, const std::shared_ptr<TLines>& lines) {
    bind.Layout(layout, [elementTemplate, lines] { return Views::CardAdapter(TemplateObject(elementTemplate), lines->Value()); })
        ->ListenForChange(lines);
}

} // namespace Tarsk::Code::Metagame::States::Events
