#pragma once
// A row of identical item views made from one template: the number of items follows the length of
// the list it is set up with. An item is set up once, when it is made: after a change of length the
// kept items keep what they showed, and a list of the same length changes nothing.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/ISetupable.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneObject.h"

namespace Tarsk::Views {

// No list is std::nullopt.
template <class T>
using UniformList = std::optional<std::vector<T>>;

template <class T>
class UniformListView : public Engine::Behaviour, public virtual ZEV::Base::ISetupable<UniformList<T>> {
public:
    using ItemSetupable = ZEV::Base::ISetupable<T>;
    using TemplateReference = std::pair<std::string, Engine::Ref<Engine::SceneObject>>;

    // No list, or an empty one, destroys every item. A destroyed item leaves `instances` at once (the
    // engine removes the object at the end of the frame). A template whose root has no ISetupable<T>
    // fails with NullReferenceException when an item is made.
    void Setup(UniformList<T> value) override {
        if (!value) {
            for (const auto& instance : instances) Engine::Object::Destroy(instance);
            instances.clear();
            return;
        }
        const std::vector<T>& list = *value;
        if (instances.size() == list.size()) return;
        while (instances.size() > list.size()) {
            Engine::Object::Destroy(instances.back());
            instances.pop_back();
        }
        instances.reserve(list.size());
        while (instances.size() < list.size()) {
            Engine::Ref<Engine::SceneObject> instance = Engine::Object::Instantiate(
                itemTemplate, itemContainer ? itemContainer->transform() : Engine::Ref<Engine::Transform>(), false);
            instance->SetActive(true);
            auto setupable = instance->template GetComponent<ItemSetupable>();
            if (!setupable) {
                Engine::Object::Destroy(instance);
                throw Engine::NullReferenceException();
            }
            const std::size_t index = instances.size();
            instances.push_back(instance);
            setupable->Setup(list[index]);
        }
    }

    // Exactly one template: "item".
    std::vector<TemplateReference> GetReferencedTemplates() const { return {{"item", itemTemplate}}; }

    // Serialised.
    Engine::Ref<Engine::SceneObject> itemTemplate;
    Engine::Ref<Engine::SceneObject> itemContainer;
    std::vector<Engine::Ref<Engine::SceneObject>> instances;

    using Self = UniformListView<T>;
    ENGINE_DERIVED_FIELDS(Self, Engine::Behaviour, itemTemplate, itemContainer, instances)

protected:
    UniformListView() = default;
};

} // namespace Tarsk::Views
