#include "engine/ui/layout/LayoutRebuilder.h"

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/UiRuntime.h"

namespace Engine {

namespace {

// One rebuilder per layout root, so the registry's queue keeps a root once. A rebuilder lives while
// it is queued (the registry holds raw pointers) and is dropped later once its root is gone.
std::unordered_map<const void*, std::unique_ptr<LayoutRebuilder>>& Rebuilders() {
    static std::unordered_map<const void*, std::unique_ptr<LayoutRebuilder>> rebuilders;
    return rebuilders;
}

bool HasGroup(const SceneObject* object) {
    std::vector<Ref<ILayoutGroup>> all;
    object->GetComponents<ILayoutGroup>(all);
    return !all.empty();
}

bool ValidLayoutGroup(const Ref<RectTransform>& rect) {
    return rect && detail::HasActiveComponent<ILayoutGroup>(rect->owner());
}

bool ValidController(const Ref<RectTransform>& rect) {
    return rect && detail::HasActiveComponent<ILayoutController>(rect->owner());
}

std::vector<Ref<RectTransform>> ChildRects(const RectTransform& rect) {
    std::vector<Ref<RectTransform>> out;
    for (const auto& child : rect.children())
        if (auto r = child.Cast<RectTransform>(); r && r->owner()->activeInHierarchy()) out.push_back(r);
    return out;
}

template <class F>
void Calculate(const Ref<RectTransform>& rect, F&& action) {
    if (!rect) return;
    auto elements = detail::ActiveComponents<ILayoutElement>(rect->owner());
    if (elements.empty() && !HasGroup(rect->owner())) return;
    for (const auto& child : ChildRects(*rect)) Calculate(child, action);
    for (const auto& e : elements)
        if (e) action(*e);
}

template <class F>
void Control(const Ref<RectTransform>& rect, F&& action) {
    if (!rect) return;
    auto controllers = detail::ActiveComponents<ILayoutController>(rect->owner());
    if (controllers.empty()) return;
    for (const auto& c : controllers)
        if (c && dynamic_cast<ILayoutSelfController*>(c.get())) action(*c);
    for (const auto& c : controllers)
        if (c && !dynamic_cast<ILayoutSelfController*>(c.get())) action(*c);
    for (const auto& child : ChildRects(*rect)) Control(child, action);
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

    auto& rebuilders = Rebuilders();
    std::erase_if(rebuilders, [](const auto& entry) {
        return entry.second->pending_ == 0 && !entry.second->root_.alive();
    });
    auto& rebuilder = rebuilders[root.identity()];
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
    Rebuilders().clear();
}

} // namespace Engine
