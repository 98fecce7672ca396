/*
 * Creates the definition buttons and looks up the adapters they hand out. A click walks the
 * layouts found at that moment, not those present when the button was made.
 */
#include "ui/layouts/Examples/NumberSourceButtons.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

namespace ZEV::Layouts::Examples::detail {

void AddDefinitionButton(const Engine::Ref<Engine::Button>& buttonPrefab,
                         const Engine::Ref<Engine::RectTransform>& parent, const std::string& name,
                         Engine::Ref<Engine::Behaviour> owner, AdapterMap& adapters,
                         std::function<std::shared_ptr<Adapter>()> makeAdapter) {
    auto button = Engine::Object::Instantiate(buttonPrefab, parent);
    if (auto label = button->GetComponentInChildren<Engine::TextLabel>()) label->SetText(name);
    // The map belongs to the owner, so this raw pointer is valid only while the owner lives; the
    // listener tests `owner` before using it.
    AdapterMap* store = &adapters;
    button->onClick().Add([owner, store, makeAdapter = std::move(makeAdapter)] {
        if (!owner) return;
        for (const auto& layout : Engine::Object::FindObjectsOfType<DynamicLayout>()) {
            auto adapter = makeAdapter();
            (*store)[layout] = adapter;
            // Called after the map entry is written, so a lookup made during Setup already finds
            // the new adapter.
            layout->Setup(adapter);
        }
    });
}

std::shared_ptr<Adapter> Find(const AdapterMap& adapters, const Engine::Ref<DynamicLayout>& layout) {
    auto found = adapters.find(layout);
    return found == adapters.end() ? nullptr : found->second;
}

} // namespace ZEV::Layouts::Examples::detail
