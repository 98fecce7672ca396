#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/SnapshotBuffer.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/UiRuntime.h"

namespace Engine {

namespace {

// One rebuilder per layout root, so the registry's queue keeps a root once. A rebuilder lives while
// it is queued (the registry holds raw pointers); those of roots that are gone are dropped in sweeps
// once the table has doubled since the last one, so a mark costs constant time.
struct RebuilderTable {
    std::unordered_map<const void*, std::unique_ptr<LayoutRebuilder>> byRoot;
    std::size_t sweepAt = 64;
};
RebuilderTable& Rebuilders() {
    static RebuilderTable table;
    return table;
}

bool ValidLayoutGroup(const Ref<RectTransform>& rect) {
    return rect && detail::HasActiveComponent<ILayoutGroup>(rect->owner());
}

bool ValidController(const Ref<RectTransform>& rect) {
    return rect && detail::HasActiveComponent<ILayoutController>(rect->owner());
}

// The rebuild walks collect each object's components into buffers kept between rebuilds, so a warm
// rebuild allocates nothing; the components' calls may change the tree or start another rebuild.
template <class T>
class ComponentBuffer : public detail::PooledSnapshot<Ref<T>> {
public:
    ComponentBuffer() : detail::PooledSnapshot<Ref<T>>(Pool()) {}

private:
    static detail::SnapshotPool<Ref<T>>& Pool() {
        static detail::SnapshotPool<Ref<T>> pool;
        return pool;
    }
};

template <class T>
void CollectActive(const SceneObject* object, std::vector<Ref<T>>& out) {
    detail::ForEachActiveComponent<T>(object, [&out](T& c) { out.push_back(Ref<T>(&c)); });
}

template <class F>
void ForEachActiveChildRect(const RectTransform& rect, F&& fn) {
    for (int i = 0; i < rect.childCount(); ++i)
        if (auto r = rect.GetChild(i).Cast<RectTransform>(); r && r->owner()->activeInHierarchy()) fn(r);
}

template <class F>
void Calculate(const Ref<RectTransform>& rect, F&& action) {
    if (!rect) return;
    ComponentBuffer<ILayoutElement> elements;
    CollectActive(rect->owner(), elements.items);
    if (elements.items.empty() && !detail::HasComponent<ILayoutGroup>(rect->owner())) return;
    ForEachActiveChildRect(*rect, [&](const Ref<RectTransform>& child) { Calculate(child, action); });
    for (const Ref<ILayoutElement>& e : elements.items)
        if (e) action(*e);
}

template <class F>
void Control(const Ref<RectTransform>& rect, F&& action) {
    if (!rect) return;
    ComponentBuffer<ILayoutController> controllers;
    CollectActive(rect->owner(), controllers.items);
    if (controllers.items.empty()) return;
    for (const Ref<ILayoutController>& c : controllers.items)
        if (c && dynamic_cast<ILayoutSelfController*>(c.get())) action(*c);
    for (const Ref<ILayoutController>& c : controllers.items)
        if (c && !dynamic_cast<ILayoutSelfController*>(c.get())) action(*c);
    ForEachActiveChildRect(*rect, [&](const Ref<RectTransform>& child) { Control(child, action); });
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(const Ref<RectTransform>& rect) {
    if (!rect) return;
    detail::UiRuntime::Get();
    Ref<RectTransform> root = rect;
    for (;;) {
        Ref<Transform> parent = root->parent();
        Ref<RectTransform> parentRect = parent.Cast<RectTransform>();
        if (!ValidLayoutGroup(parentRect)) break;
        root = parentRect;
    }
    if (root == rect && !ValidController(rect)) return;

    RebuilderTable& table = Rebuilders();
    if (table.byRoot.size() >= table.sweepAt) {
        std::erase_if(table.byRoot, [](const auto& entry) {
            return entry.second->pending_ == 0 && !entry.second->root_.alive();
        });
        table.sweepAt = std::max<std::size_t>(64, table.byRoot.size() * 2);
    }
    auto& rebuilder = table.byRoot[root.identity()];
    if (!rebuilder) rebuilder.reset(new LayoutRebuilder(root));
    if (!rebuilder->root_.alive()) rebuilder->root_ = root; // a new object at a destroyed one's address
    if (CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(rebuilder.get())) ++rebuilder->pending_;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot) { Rebuild(layoutRoot); }

void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
    if (executing == CanvasUpdate::Layout) Rebuild(root_);
}

void LayoutRebuilder::Rebuild(const Ref<RectTransform>& root) {
    if (!root) return;
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    Calculate(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void LayoutRebuilder::LayoutComplete() {
    if (pending_ > 0) --pending_;
}

void LayoutRebuilder::ResetForTests() {
    Rebuilders() = RebuilderTable();
}

} // namespace Engine
