/*
 * Remembers for each layout the adapter that the last button click gave it, so that another
 * component on the same object can find it through the AdapterSource interface.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "ui/layouts/Examples/AdapterSource.h"
#include "ui/layouts/Examples/NumberElement.h"
#include "ui/layouts/Examples/NumberSourceButtons.h"

namespace ZEV::Layouts::Examples {

// One button per definition; a click shows the definition's numbers in every active dynamic layout.
class NumberSource : public Engine::Behaviour, public AdapterSource {
public:
    struct ModelDefinition {
        std::string name;
        std::vector<NumberModel> models;

        ENGINE_DECLARE_FIELDS(ModelDefinition)
    };

    // Both getters return the same object, as no other adapter wraps the number list here; a
    // layout that no click has reached gives null.
    std::shared_ptr<Adapter> GetAdapter(const Engine::Ref<DynamicLayout>& layout) const override {
        return detail::Find(adapters, layout);
    }
    std::shared_ptr<Adapter> GetInnerAdapter(const Engine::Ref<DynamicLayout>& layout) const override {
        return detail::Find(adapters, layout);
    }

    std::vector<ModelDefinition> models;
    Engine::Ref<NumberElement> elementPrefab;
    Engine::Ref<Engine::Button> buttonPrefab;
    Engine::Ref<Engine::RectTransform> buttonParent;

    ENGINE_DECLARE_FIELDS(NumberSource)

protected:
    void Awake() override;

private:
    // The button listeners write to this map through its address, so they must test that this
    // component is alive first.
    detail::AdapterMap adapters;
};

} // namespace ZEV::Layouts::Examples
