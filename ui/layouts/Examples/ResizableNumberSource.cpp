/*
 * Gives each layout a number list whose sizes travel with the numbers. Setup applies the size
 * found at an element's position, and Reorder keeps `sizes` and the base class's models in step,
 * so both lists must be indexed alike.
 */
#include "ui/layouts/Examples/ResizableNumberSource.h"

#include "ui/layouts/LayoutIndex.h"

namespace ZEV::Layouts::Examples {

void ResizableNumberSource::InnerAdapter::Setup(const ElementRef& element, int position) {
    UniformListAdapter::Setup(element, position);
    // Applied on each setup, so an element set up again for another position takes that position's
    // size.
    element->GetComponent<NumberElement>()->SetSize(Layouts::detail::At(sizes, position));
}

void ResizableNumberSource::InnerAdapter::Reorder(const NewOrder& newOrder) {
    std::vector<Engine::Vector2> rearranged;
    rearranged.reserve(sizes.size());
    // Built in a separate vector, so a failing lookup leaves `sizes` as it was. With sizes a, b, c
    // and the order 2, 0, 1 the result is c, a, b.
    for (std::size_t i = 0; i < sizes.size(); ++i)
        rearranged.push_back(Layouts::detail::At(sizes, Layouts::detail::At(newOrder, static_cast<int>(i))));
    // Swapped in before the models, whose reorder tells the layouts; swapped back if it fails.
    sizes.swap(rearranged);
    try {
        UniformListAdapter::Reorder(newOrder);
    } catch (...) {
        // After the first swap `rearranged` holds the old sizes, so swapping again restores them.
        sizes.swap(rearranged);
        throw;
    }
}

void ResizableNumberSource::Awake() {
    for (const auto& definition : models) {
        detail::AddDefinitionButton(
            buttonPrefab, buttonParent, definition.name, Engine::Ref<Engine::Behaviour>(this), adapters,
            [prefab = elementPrefab, definition] {
                return std::make_shared<InnerAdapter>(prefab, definition.models, definition.sizes);
            });
    }
}

} // namespace ZEV::Layouts::Examples

// The stored fields of ResizableNumberSource's types.
ENGINE_DEFINE_FIELDS(::ZEV::Layouts::Examples::ResizableNumberSource::ModelDefinition, name, models, sizes)
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::Examples::ResizableNumberSource, Engine::Behaviour, models, elementPrefab,
                             buttonPrefab, buttonParent)
