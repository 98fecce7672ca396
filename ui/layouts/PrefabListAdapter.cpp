/*
 * Serves a fixed list of templates in which position, type and list index are one and the same
 * number.
 */
#include "ui/layouts/PrefabListAdapter.h"

#include "engine/base/Exceptions.h"
#include "ui/layouts/LayoutIndex.h"

namespace ZEV::Layouts {

PrefabListAdapter::PrefabListAdapter(std::vector<ElementRef> prefabs)
    : prefabs(Checked(std::move(prefabs))) {}

// Validates the list on its way into the const member, so a none stops the construction; an empty
// list passes.
std::vector<ElementRef> PrefabListAdapter::Checked(std::vector<ElementRef> prefabs) {
    for (const auto& prefab : prefabs)
        if (!prefab) throw Engine::ArgumentException("PrefabListAdapter doesn't support null as prefab");
    return prefabs;
}

int PrefabListAdapter::Count() const {
    return static_cast<int>(prefabs.size());
}
int PrefabListAdapter::GetType(int position) const {
    return position;
}
ElementRef PrefabListAdapter::GetPrefabForType(int type) const {
    return detail::At(prefabs, type);
}

} // namespace ZEV::Layouts
