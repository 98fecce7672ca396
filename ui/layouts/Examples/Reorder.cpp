/*
 * Computes a new order from the element count and hands it to each layout's inner adapter. Entry i
 * of an order names the old position of the element that moves to position i.
 */
#include "ui/layouts/Examples/Reorder.h"

#include <functional>

#include "engine/scene/SceneObject.h"
#include "ui/layouts/DynamicLayout.h"
#include "ui/layouts/Examples/AdapterSource.h"
#include "ui/layouts/ReorderableAdapter.h"

namespace ZEV::Layouts::Examples {

namespace {

// Runs `orderFor(count)` on the reorderable inner adapter of every active layout that has elements.
void ForEachLayout(const Engine::Behaviour& owner, const std::function<NewOrder(int)>& orderFor) {
    auto source = owner.GetComponent<AdapterSource>();
    if (!source) return;
    for (const auto& layout : Engine::Object::FindObjectsOfType<DynamicLayout>()) {
        auto inner = source->GetInnerAdapter(layout);
        // A layout without an adapter gives a null pointer, and dynamic_cast turns null into null,
        // so the test below covers it before Count is called.
        auto* reorderable = dynamic_cast<ReorderableAdapter*>(inner.get());
        // Empty lists must be skipped: for a count of 0, MoveFirstToEndAll would still build the
        // order {0}, which names an element that does not exist.
        if (!reorderable || inner->Count() == 0) continue;
        reorderable->Reorder(orderFor(inner->Count()));
    }
}

} // namespace

void Reorder::Awake() {
    Engine::Ref<Reorder> self(this);
    if (reverseButton)
        reverseButton->onClick().Add([self] {
            if (self) self->ReverseAll();
        });
    if (moveFirstElementOnEnd)
        moveFirstElementOnEnd->onClick().Add([self] {
            if (self) self->MoveFirstToEndAll();
        });
}

void Reorder::ReverseAll() {
    // For 4 elements the order is 3, 2, 1, 0.
    ForEachLayout(*this, [](int count) {
        NewOrder order;
        for (int i = count - 1; i >= 0; --i)
            order.push_back(i);
        return order;
    });
}

void Reorder::MoveFirstToEndAll() {
    // For 4 elements the order is 1, 2, 3, 0, so A B C D becomes B C D A.
    ForEachLayout(*this, [](int count) {
        NewOrder order;
        for (int i = 1; i < count; ++i)
            order.push_back(i);
        order.push_back(0);
        return order;
    });
}

} // namespace ZEV::Layouts::Examples

// The stored fields of Reorder's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::Examples::Reorder, Engine::Behaviour, reverseButton, moveFirstElementOnEnd)
