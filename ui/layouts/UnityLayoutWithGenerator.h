#pragma once
// A layout group that lays out its ordinary children with a recycle-layout generator T on the same
// object: the horizontal input step generates the whole layout (the group's current size as the
// layout size, element values from the children's enabled layout modifiers) and reports the width if
// the generator decided it; the vertical step reports the generated height; the placement steps copy
// the generated x and y of each child that got a rectangle. Children keep their own sizes.
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "ui/layouts/DynamicLayoutItemsSource.h"
#include "ui/layouts/IDynamicLayoutElementValueReceiver.h"
#include "ui/layouts/LayoutData.h"
#include "ui/layouts/LayoutModifier.h"
#include "ui/layouts/RecycleLayoutGenerator.h"

namespace ZEV::Layouts {

template <class T> class UnityLayoutWithGenerator : public Engine::LayoutGroup {
    static_assert(std::is_base_of_v<RecycleLayoutGenerator, T>, "T is a recycle-layout generator");

public:
    // The children of one pass as an items source: sizes and element values only; a generator that
    // asks it to create or recycle elements fails with NotImplementedException.
    class InnerCache : public DynamicLayoutItemsSource, public IDynamicLayoutElementValueReceiver {
    public:
        explicit InnerCache(const std::vector<Engine::Ref<Engine::RectTransform>>& children)
            : children(children) {
            for (int index = 0; index < static_cast<int>(children.size()); ++index) {
                modifiers.clear();
                children[static_cast<std::size_t>(index)]->sceneObject()->GetComponents(modifiers);
                for (const auto& modifier : modifiers)
                    if (modifier && modifier->IsEnabled()) modifier->CreateElementValues(*this, index);
            }
        }
        int Count() const override { return static_cast<int>(children.size()); }
        Engine::Vector2 GetElementSize(int position) override {
            return children.at(static_cast<std::size_t>(position))->rect().size();
        }
        ElementRef Pop(int) override { throw Engine::NotImplementedException(); }
        void Push(const ElementRef&) override { throw Engine::NotImplementedException(); }
        bool HasElementValue(int position, const std::string& key) const override {
            auto found = elementValues.find(position);
            return found != elementValues.end() && found->second.contains(key);
        }
        ZEV::Base::Boxed GetElementValue(int position, const std::string& key) const override {
            auto found = elementValues.find(position);
            if (found == elementValues.end()) return {};
            auto value = found->second.find(key);
            return value == found->second.end() ? ZEV::Base::Boxed() : value->second;
        }
        void SetItemValue(int position, const std::string& key, const ZEV::Base::Boxed& value) override {
            elementValues[position][key] = value;
        }

        const std::vector<Engine::Ref<Engine::RectTransform>>& children;
        std::map<int, std::map<std::string, ZEV::Base::Boxed>> elementValues;
        std::vector<Engine::Ref<LayoutModifier>> modifiers;
        float ElementScale = 1;
    };

    // The cached T, or the one on this object (added when there is none).
    Engine::Ref<T> generator() {
        if (!_generator) {
            _generator = GetComponent<T>();
            if (!_generator) _generator = sceneObject()->template AddComponent<T>();
        }
        return _generator;
    }
    const LayoutData& Data() const { return data; }

    void CalculateLayoutInputHorizontal() override {
        LayoutGroup::CalculateLayoutInputHorizontal();
        CopyParameters();
        prefabs.clear();
        const auto own = transform();
        for (int i = 0; i < own->childCount(); ++i) {
            auto child = own->GetChild(i).template Cast<Engine::RectTransform>();
            if (child && child->sceneObject()->activeInHierarchy()) prefabs.push_back(child);
        }
        data.Clear();
        InnerCache source(prefabs);
        generator()->Generate(rectTransform()->rect().size(), source, data);
        if (data.OverrideWidth) SetLayoutInputForAxis(data.Width, data.Width, data.Width, 0);
    }
    void CalculateLayoutInputVertical() override {
        if (data.OverrideHeight) SetLayoutInputForAxis(data.Height, data.Height, data.Height, 1);
    }
    void SetLayoutHorizontal() override { Place(0); }
    void SetLayoutVertical() override { Place(1); }

    ENGINE_DERIVED_FIELDS(UnityLayoutWithGenerator, Engine::LayoutGroup)

protected:
    // Copies the group's settings into the generator, at every horizontal input step.
    virtual void CopyParameters() {}

private:
    void Place(int axis) {
        for (std::size_t k = 0; k < prefabs.size(); ++k) {
            auto found = data.Elements.find(static_cast<int>(k));
            if (found == data.Elements.end()) continue;
            SetChildAlongAxis(prefabs[k], axis, found->second.position()[axis]);
        }
    }

    Engine::Ref<T> _generator;
    LayoutData data;
    std::vector<Engine::Ref<Engine::RectTransform>> prefabs;
};

} // namespace ZEV::Layouts
