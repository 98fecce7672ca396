#pragma once
#include "engine/math/Vector2.h"
#include "engine/ui/UIBehaviour.h"
#include "ui/layouts/DynamicLayoutItemsSource.h"
#include "ui/layouts/LayoutData.h"

namespace ZEV::Layouts {

// Turns element sizes into element rectangles for the layout on the same object.
class RecycleLayoutGenerator : public Engine::UIBehaviour {
public:
    // The source is read during the call only; it is not kept afterwards.
    void Generate(Engine::Vector2 size, DynamicLayoutItemsSource& source, LayoutData& data);

    // Tells the listener on the same object (if any) that the generated layout is out of date.
    void MarkForRebuild();

    ENGINE_DECLARE_FIELDS(RecycleLayoutGenerator)

protected:
    // `data` is cleared; add one rectangle per position 0..cache->Count() - 1, and set a size with its
    // override flag where the generator decides it.
    virtual void GenerateLayoutData(LayoutData& data) = 0;

    // Stores the value, also an equal one, and marks for rebuild.
    template <class T> void UpdateValue(T& field, T value) {
        field = std::move(value);
        MarkForRebuild();
    }

    DynamicLayoutItemsSource* cache = nullptr;
    Engine::Vector2 layoutSize;
};

} // namespace ZEV::Layouts
