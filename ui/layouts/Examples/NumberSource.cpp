/*
 * Awake makes a button for each definition and gives it a factory, which builds a new list adapter
 * for each layout a click reaches.
 */
#include "ui/layouts/Examples/NumberSource.h"

#include "ui/layouts/UniformListAdapter.h"

namespace ZEV::Layouts::Examples {

void NumberSource::Awake() {
    for (const auto& definition : models) {
        // The factory copies the numbers and the prefab reference, so later changes to `models` or
        // `elementPrefab` do not reach buttons that already exist.
        detail::AddDefinitionButton(
            buttonPrefab, buttonParent, definition.name, Engine::Ref<Engine::Behaviour>(this), adapters,
            [prefab = elementPrefab, numbers = definition.models] {
                return std::make_shared<UniformListAdapter<NumberModel>>(prefab, numbers, false);
            });
    }
}

} // namespace ZEV::Layouts::Examples

// The stored fields of NumberSource's types.
ENGINE_DEFINE_FIELDS(::ZEV::Layouts::Examples::NumberSource::ModelDefinition, name, models)
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::Examples::NumberSource, Engine::Behaviour, models, elementPrefab,
                             buttonPrefab, buttonParent)
