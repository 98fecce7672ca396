#include "ui/layouts/Examples/NumberSource.h"

#include "ui/layouts/UniformListAdapter.h"

namespace ZEV::Layouts::Examples {

void NumberSource::Awake() {
    for (const auto& definition : models) {
        detail::AddDefinitionButton(
            buttonPrefab, buttonParent, definition.name, Engine::Ref<Engine::Behaviour>(this), adapters,
            [prefab = elementPrefab, numbers = definition.models] {
                return std::make_shared<UniformListAdapter<NumberModel>>(prefab, numbers, false);
            });
    }
}

} // namespace ZEV::Layouts::Examples
