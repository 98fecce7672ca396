#pragma once
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "ui/layouts/Examples/AdapterSource.h"
#include "ui/layouts/Examples/NumberElement.h"
#include "ui/layouts/Examples/NumberSourceButtons.h"
#include "ui/layouts/UniformListAdapter.h"

namespace ZEV::Layouts::Examples {

// As NumberSource, with a size per number that stays with its number through reorders.
class ResizableNumberSource : public Engine::Behaviour, public AdapterSource {
public:
    struct ModelDefinition {
        std::string name;
        std::vector<NumberModel> models;
        std::vector<Engine::Vector2> sizes; // one per model

        ENGINE_DECLARE_FIELDS(ModelDefinition)
    };

    // Every position is its own element type, so each is measured once at its own size.
    class InnerAdapter : public UniformListAdapter<NumberModel> {
    public:
        InnerAdapter(const Engine::Ref<NumberElement>& prefab, std::vector<NumberModel> models,
                     std::vector<Engine::Vector2> sizes)
            : UniformListAdapter(prefab, std::move(models), false), sizes(std::move(sizes)) {}

        int GetType(int position) const override { return position; }
        void Setup(const ElementRef& element, int position) override;
        // The sizes follow the models; nothing changes when an entry is out of range.
        void Reorder(const NewOrder& newOrder) override;

        std::vector<Engine::Vector2> sizes;
    };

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

    ENGINE_DECLARE_FIELDS(ResizableNumberSource)

protected:
    void Awake() override;

private:
    detail::AdapterMap adapters;
};

} // namespace ZEV::Layouts::Examples
