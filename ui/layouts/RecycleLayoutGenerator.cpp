/*
 * Lends a size and an item source to the subclass's GenerateLayoutData for one call, and passes
 * rebuild requests on to the listener.
 */
#include "ui/layouts/RecycleLayoutGenerator.h"

#include "engine/scene/SceneObject.h"
#include "ui/layouts/IRecycleLayoutGeneratorListener.h"

namespace ZEV::Layouts {

void RecycleLayoutGenerator::Generate(Engine::Vector2 size, DynamicLayoutItemsSource& source,
                                      LayoutData& data) {
    layoutSize = size;
    cache = &source;
    // Clearing in a destructor also covers a GenerateLayoutData that throws; layoutSize keeps its
    // last value.
    struct Forget {
        DynamicLayoutItemsSource*& cache;
        ~Forget() { cache = nullptr; }
    } forget{cache};
    GenerateLayoutData(data);
}

void RecycleLayoutGenerator::MarkForRebuild() {
    if (auto listener = GetComponent<IRecycleLayoutGeneratorListener>()) listener->OnLayoutGeneratorChanged();
}

} // namespace ZEV::Layouts

// The stored fields of RecycleLayoutGenerator's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::RecycleLayoutGenerator, Engine::UIBehaviour)
