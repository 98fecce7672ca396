#include "engine/ui/layout/LayoutRebuilder.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/SnapshotBuffer.h"
#include "engine/ui/layout/LayoutInterfaces.h"
#include "engine/ui/layout/LayoutUtility.h"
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
class KeptBuffer : public detail::PooledSnapshot<T> {
public:
    KeptBuffer() : detail::PooledSnapshot<T>(Pool()) {}

private:
    static detail::SnapshotPool<T>& Pool() {
        static detail::SnapshotPool<T> pool;
        return pool;
    }
};
template <class T>
using ComponentBuffer = KeptBuffer<Ref<T>>;

template <class T>
void CollectActive(const SceneObject* object, std::vector<Ref<T>>& out) {
    detail::ForEachActiveComponent<T>(object, [&out](T& c) { out.push_back(Ref<T>(&c)); });
}

template <class F>
void ForEachActiveChildRect(const RectTransform& rect, F&& fn) {
    for (int i = 0; i < rect.childCount(); ++i)
        if (RectTransform* r = detail::ActiveChildRectAt(rect, i)) fn(Ref<RectTransform>(r));
}

// The same without handles, for looks that call nothing that could change the children.
template <class F>
void LookAtActiveChildRects(const RectTransform& rect, F&& fn) {
    for (int i = 0, count = rect.childCount(); i < count; ++i)
        if (const RectTransform* r = detail::ActiveChildRectAt(rect, i)) fn(*r);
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

// What a queued rebuild lays out, by object: the marked rects' subtrees (whole), their ancestors up to
// the root (chain), the rects the horizontal layout steps resized (resized), and the chain objects
// whose inputs were computed again on either axis because a child's sizes changed (recomputed). Sorted
// once built, so a look-up is a binary search and a warm rebuild allocates nothing.
enum DirtyFlag : unsigned char { kWhole = 1, kChain = 2, kResized = 4, kRecomputed = 8 };

class DirtySet {
public:
    void Clear() {
        entries_.clear();
        filter_ = 0;
    }
    void Add(const void* id, unsigned char flags) { entries_.push_back({id, flags}); }
    void Seal() {
        std::sort(entries_.begin(), entries_.end(),
                  [](const Entry& a, const Entry& b) { return std::less<const void*>()(a.id, b.id); });
        std::size_t out = 0;
        for (std::size_t i = 0; i < entries_.size(); ++i) {
            if (out > 0 && entries_[out - 1].id == entries_[i].id)
                entries_[out - 1].flags |= entries_[i].flags;
            else
                entries_[out++] = entries_[i];
        }
        entries_.resize(out);
        filter_ = 0;
        for (const Entry& e : entries_) filter_ |= Bit(e.id);
    }
    // Most of a large parent's children are not in the set: a bit of the id's hash turns them away
    // before the search.
    unsigned char Flags(const void* id) const {
        if (!(filter_ & Bit(id))) return 0;
        const Entry* e = const_cast<DirtySet*>(this)->Find(id);
        return e ? e->flags : 0;
    }
    void SetFlag(const void* id, unsigned char flag) {
        if (Entry* e = Find(id)) e->flags |= flag;
    }

private:
    struct Entry {
        const void* id;
        unsigned char flags;
    };
    Entry* Find(const void* id) {
        auto found = std::lower_bound(entries_.begin(), entries_.end(), id, [](const Entry& e, const void* key) {
            return std::less<const void*>()(e.id, key);
        });
        return found != entries_.end() && found->id == id ? &*found : nullptr;
    }
    static std::uint64_t Bit(const void* id) {
        return std::uint64_t{1} << ((reinterpret_cast<std::uintptr_t>(id) * 0x9E3779B97F4A7C15u) >> 58);
    }
    std::vector<Entry> entries_;
    std::uint64_t filter_ = 0; // a bit for each id in the set, as of the last Seal
};

// Visits the active child rects that are in the set, with their flags; the others cost a look-up.
template <class F>
void ForEachDirtyChildRect(const RectTransform& rect, const DirtySet& dirty, F&& fn) {
    // The count is read again after each call, which may change the children.
    for (int i = 0, count = rect.childCount(); i < count; ++i) {
        // Looked up before a handle is made: most children of a large parent are not in the set.
        const Transform* look = rect.ChildForWalk(i);
        const unsigned char flags = dirty.Flags(static_cast<const Object*>(look));
        if (!flags) continue;
        if (RectTransform* r = detail::ActiveChildRectAt(rect, i)) {
            fn(Ref<RectTransform>(r), flags);
            count = rect.childCount();
        }
    }
}

// The rect a child had before its parent's controllers ran.
struct GivenRect {
    const void* id;
    Rect rect;
};

bool operator!=(const LayoutUtility::Sizes& a, const LayoutUtility::Sizes& b) {
    return a.min != b.min || a.preferred != b.preferred || a.flexible != b.flexible;
}

// Computes the inputs of rect's dirty descendants, then rect's own when one of its children's sizes
// may have changed (a child laid out whole counts as changed: its sizes before are not known, a text
// reports its new ones at once). Returns whether rect's sizes on the axis changed.
template <class F>
bool CalculateMarked(const Ref<RectTransform>& rect, F&& action, int axis, DirtySet& dirty, unsigned char wholeFlags) {
    if (!rect) return false;
    ComponentBuffer<ILayoutElement> elements;
    CollectActive(rect->owner(), elements.items);
    if (elements.items.empty() && !detail::HasComponent<ILayoutGroup>(rect->owner())) return false;
    bool childChanged = false;
    ForEachDirtyChildRect(*rect, dirty, [&](const Ref<RectTransform>& child, unsigned char flags) {
        if (flags & wholeFlags) {
            Calculate(child, action);
            childChanged = true;
        } else if (CalculateMarked(child, action, axis, dirty, wholeFlags)) {
            childChanged = true;
        }
    });
    if (!childChanged) return false;
    dirty.SetFlag(rect.identity(), kRecomputed);
    const LayoutUtility::Sizes before = LayoutUtility::GetLayoutSizes(rect, axis);
    for (const Ref<ILayoutElement>& e : elements.items)
        if (e) action(*e);
    return LayoutUtility::GetLayoutSizes(rect, axis) != before;
}

// Runs rect's controllers when it was given another rect, is resized or its inputs were computed
// again, then goes on into the children that are marked, on a chain, or were given another rect;
// those given another rect are added to `resized` when it is given.
template <class F>
void ControlMarked(const Ref<RectTransform>& rect, F&& action, const DirtySet& dirty, bool givenAnother,
                   std::vector<const void*>* resized) {
    if (!rect) return;
    ComponentBuffer<ILayoutController> controllers;
    CollectActive(rect->owner(), controllers.items);
    if (controllers.items.empty()) return;
    const bool run = givenAnother || (dirty.Flags(rect.identity()) & (kResized | kRecomputed));
    if (!run) {
        // The children keep the rects they had: only the dirty ones go on.
        ForEachDirtyChildRect(*rect, dirty, [&](const Ref<RectTransform>& child, unsigned char flags) {
            if (flags & kWhole)
                Control(child, action);
            else
                ControlMarked(child, action, dirty, false, resized);
        });
        return;
    }
    KeptBuffer<GivenRect> given;
    // The children's rects follow the parent's size, read once (and again after each call that lays a
    // child out, in case it reached the parent).
    const RectTransform& parent = *rect;
    Vector2 size = parent.rect().size();
    LookAtActiveChildRects(parent, [&](const RectTransform& child) {
        given.items.push_back({static_cast<const Object*>(&child), child.RectFor(size)});
    });
    for (const Ref<ILayoutController>& c : controllers.items)
        if (c && dynamic_cast<ILayoutSelfController*>(c.get())) action(*c);
    for (const Ref<ILayoutController>& c : controllers.items)
        if (c && !dynamic_cast<ILayoutSelfController*>(c.get())) action(*c);
    // The children are looked at without handles; one is held only to be laid out.
    size = parent.rect().size();
    std::size_t index = 0;
    for (int i = 0; i < parent.childCount(); ++i) {
        RectTransform* look = detail::ActiveChildRectAt(parent, i);
        if (!look) continue;
        const void* id = static_cast<const Object*>(look);
        const unsigned char flags = dirty.Flags(id);
        // A child the calls added, removed or moved counts as given another rect.
        const bool another = index >= given.items.size() || given.items[index].id != id ||
                             !(given.items[index].rect == look->RectFor(size));
        ++index;
        if (flags & kWhole) {
            Control(Ref<RectTransform>(look), action);
            size = parent.rect().size();
            continue;
        }
        if (another && resized) resized->push_back(id);
        if (flags || another) {
            ControlMarked(Ref<RectTransform>(look), action, dirty, another, resized);
            size = parent.rect().size();
        }
    }
}

// The rebuilds' working state; a rebuild started from inside another (a controller's call) lays its
// root out whole instead.
struct MarkedPass {
    DirtySet dirty;
    std::vector<Ref<RectTransform>> marks;
    std::vector<const void*> resized;
    bool busy = false;
};
MarkedPass& Pass() {
    static MarkedPass pass;
    return pass;
}

// More marks than this between two rebuilds of a root lay it out whole.
constexpr std::size_t kMaxMarks = 256;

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
    if (!rebuilder->root_.alive()) { // a new object at a destroyed one's address
        rebuilder->root_ = root;
        rebuilder->marks_.clear();
        rebuilder->whole_ = false;
    }
    rebuilder->Note(rect);
    if (CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(rebuilder.get())) ++rebuilder->pending_;
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(const Ref<RectTransform>& layoutRoot) { Rebuild(layoutRoot); }

void LayoutRebuilder::Note(const Ref<RectTransform>& rect) {
    if (whole_) return;
    if (rect == root_ || marks_.size() >= kMaxMarks) {
        whole_ = true;
        marks_.clear();
        return;
    }
    if (marks_.empty() || !(marks_.back() == rect)) marks_.push_back(rect);
}

void LayoutRebuilder::Rebuild(CanvasUpdate executing) {
    if (executing == CanvasUpdate::Layout) RebuildMarked();
}

void LayoutRebuilder::RebuildMarked() {
    MarkedPass& pass = Pass();
    const bool whole = whole_ || marks_.empty() || pass.busy;
    // Marks made from here on are the next rebuild's.
    whole_ = false;
    if (whole) {
        marks_.clear();
        Rebuild(root_);
        return;
    }
    Ref<RectTransform> root = root_;
    if (!root) {
        marks_.clear();
        return;
    }
    pass.busy = true;
    struct Release {
        MarkedPass& pass;
        ~Release() {
            pass.busy = false;
            pass.marks.clear();
            pass.dirty.Clear();
            pass.resized.clear();
        }
    } release{pass};
    // Copied, so each rebuilder keeps its own buffer.
    pass.marks.assign(marks_.begin(), marks_.end());
    marks_.clear();
    pass.dirty.Clear();
    const void* rootId = root.identity();
    bool reachedAll = true;
    for (const Ref<RectTransform>& mark : pass.marks) {
        if (!mark) continue;
        pass.dirty.Add(mark.identity(), kWhole);
        bool reached = false;
        for (Ref<Transform> t = mark->parent(); t; t = t->parent()) {
            pass.dirty.Add(t.identity(), kChain);
            if (t.identity() == rootId) {
                reached = true;
                break;
            }
        }
        // Moved out from under the root since it was marked: lay the root out whole.
        if (!reached) {
            reachedAll = false;
            break;
        }
    }
    if (!reachedAll) {
        Rebuild(root);
        return;
    }
    pass.dirty.Seal();
    CalculateMarked(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); }, 0, pass.dirty, kWhole);
    ControlMarked(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); }, pass.dirty, false, &pass.resized);
    // Vertical inputs may follow the widths just set: those resized are computed again, whole. What
    // ran its horizontal step runs its vertical one too (its tracker was cleared).
    for (const void* id : pass.resized) pass.dirty.Add(id, kResized);
    pass.dirty.Seal();
    CalculateMarked(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); }, 1, pass.dirty,
                    kWhole | kResized);
    ControlMarked(root, [](ILayoutController& c) { c.SetLayoutVertical(); }, pass.dirty, false, nullptr);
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
