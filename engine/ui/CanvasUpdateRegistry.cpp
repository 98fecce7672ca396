/*
 * Collects elements that ask for a rebuild and runs them in stages, layout before graphics.
 * Registrations go to a queue's first list, or to its second while that queue is being rebuilt;
 * Finish then turns the second into the first. The elements store their own slot numbers, so
 * whatever moves entries must renumber them before an element is added or removed again.
 */
#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/base/RunMergeSort.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRuntime.h"

namespace Engine {

namespace {

struct Entry {
    ICanvasElement* element = nullptr;
    // Set for elements that are engine objects: they may be destroyed while queued.
    Ref<Object> object;
    // Tells a plain element, whose object reference is empty from the start, from an engine object
    // that has died.
    bool isObject = false;
    int depth = 0;

    // Ask this before using element: it is null after a removal, and dangles once an engine object
    // is destroyed.
    bool valid() const { return element && (!isObject || object.alive()); }
};

} // namespace

// Two lists per queue: this rebuild's and, while it runs, the next one's. Each element knows its slot
// in each (a destroyed engine object's entry is never touched through its element again).
struct CanvasUpdateRegistry::Queue {
    explicit Queue(int id_) : id(id_) {}
    // The first index into an element's registrySlots_: 0 for layout, 1 for graphics.
    int id;
    std::vector<Entry> lists[2];
    bool rebuilding = false;

    std::vector<Entry>& now() { return lists[0]; }

    bool Add(ICanvasElement* element) {
        if (!element) return false;
        const int list = rebuilding ? 1 : 0;
        int& slot = SlotOf(element, id, list);
        // Only the target list is checked, so an element in the running rebuild can still queue
        // once for the next.
        if (slot >= 0) return false;
        Entry entry;
        entry.element = element;
        // Casts across from the interface to the engine object, if there is one; a plain element
        // is kept by raw pointer alone.
        if (auto* object = dynamic_cast<Object*>(element)) {
            entry.isObject = true;
            entry.object = Ref<Object>::FromObject(object);
        }
        slot = static_cast<int>(lists[list].size());
        lists[list].push_back(std::move(entry));
        return true;
    }

    void Remove(ICanvasElement* element) {
        for (int list = 0; list < 2; ++list) {
            int& slot = SlotOf(element, id, list);
            if (slot < 0) continue;
            lists[list][static_cast<std::size_t>(slot)].element = nullptr; // compacted after the pass
            slot = -1;
        }
    }

    // Drops the removed and destroyed entries of the list and renumbers the others' slots.
    void Compact(int list) {
        std::vector<Entry>& entries = lists[list];
        std::size_t kept = 0;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (!entries[i].valid()) continue;
            if (kept != i) entries[kept] = std::move(entries[i]);
            ++kept;
        }
        // For entries A, removed, C, C has moved to index 1 and the tail is cut; Renumber then
        // gives C slot 1.
        entries.resize(kept);
        Renumber(list);
    }
    // Uses every element unchecked, so the list must hold valid entries only, as it does right
    // after Compact.
    void Renumber(int list) {
        std::vector<Entry>& entries = lists[list];
        for (std::size_t i = 0; i < entries.size(); ++i) SlotOf(entries[i].element, id, list) = static_cast<int>(i);
    }

    void Finish() {
        // This rebuild's elements leave the list; the next rebuild's take their place.
        for (Entry& e : lists[0])
            if (e.valid()) SlotOf(e.element, id, 0) = -1;
        lists[0].clear();
        lists[0].swap(lists[1]);
        for (Entry& e : lists[0])
            if (e.valid()) SlotOf(e.element, id, 1) = -1;
        // Writes the first-list slots last. An element queued again during its own rebuild had
        // that slot set to -1 above and gets its new place here.
        Compact(0);
        rebuilding = false;
    }
};

namespace {

using Queue = CanvasUpdateRegistry::Queue;
Queue& LayoutQueue() {
    static Queue queue(0);
    return queue;
}
Queue& GraphicQueue() {
    static Queue queue(1);
    return queue;
}
bool performing = false;

// Counts the ancestors: 0 for a root transform, and also for an element without a transform.
int Depth(const Entry& entry) {
    Ref<Transform> t = entry.element->canvasElementTransform();
    int depth = 0;
    for (Ref<Transform> p = t ? t->parent() : Ref<Transform>(); p; p = p->parent()) ++depth;
    return depth;
}

template <class F>
void Guarded(F&& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        Debug::LogException(e);
    } catch (...) {
        Debug::LogException(std::current_exception());
    }
}

// Walks by index: entries removed meanwhile are nulled, never erased, during the pass.
template <class F>
void ForEachValid(Queue& queue, F&& fn) {
    // Registrations made during the pass go to the other list, so this one does not grow. Validity
    // is checked again in each stage, so an element destroyed in PreLayout is skipped in Layout.
    for (std::size_t i = 0; i < queue.now().size(); ++i) {
        Entry& e = queue.now()[i];
        if (!e.valid()) continue;
        ICanvasElement* element = e.element;
        Guarded([&] { fn(element); });
    }
}

} // namespace

bool CanvasUpdateRegistry::RegisterCanvasElementForLayoutRebuild(ICanvasElement* element) {
    detail::UiRuntime::Get();
    return LayoutQueue().Add(element);
}

bool CanvasUpdateRegistry::RegisterCanvasElementForGraphicRebuild(ICanvasElement* element) {
    detail::UiRuntime::Get();
    return GraphicQueue().Add(element);
}

void CanvasUpdateRegistry::UnRegisterCanvasElementForRebuild(ICanvasElement* element) {
    LayoutQueue().Remove(element);
    GraphicQueue().Remove(element);
}

bool CanvasUpdateRegistry::IsRebuildingLayout() { return LayoutQueue().rebuilding; }

bool CanvasUpdateRegistry::IsRebuildingGraphics() { return GraphicQueue().rebuilding; }

void CanvasUpdateRegistry::PerformUpdate() {
    if (performing) return;
    performing = true;
    // Lowers the flag on every way out, exceptions included; left set, it would make all later
    // calls return at once.
    struct Done {
        ~Done() { performing = false; }
    } done;

    Queue& layout = LayoutQueue();
    // Depth uses each element, so dead entries must go first.
    layout.Compact(0);
    layout.rebuilding = true;
    // Computed once per entry, so that the sort does not walk the parent chain at each comparison.
    for (Entry& e : layout.now()) e.depth = Depth(e);
    static RunMergeSort<Entry> byDepth;
    byDepth.Sort(layout.now(), [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    // Sorting moved the entries; with stale slots, a removal during the pass would null the wrong
    // one.
    layout.Renumber(0);
    for (CanvasUpdate stage : {CanvasUpdate::PreLayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout})
        ForEachValid(layout, [stage](ICanvasElement* e) { e->Rebuild(stage); });
    ForEachValid(layout, [](ICanvasElement* e) { e->LayoutComplete(); });
    layout.Finish();

    // Not yet marked as rebuilding during the layout passes, so graphics dirtied by layout are
    // still rebuilt in this update. They run in the order they were registered.
    Queue& graphics = GraphicQueue();
    graphics.Compact(0);
    graphics.rebuilding = true;
    for (CanvasUpdate stage : {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender})
        ForEachValid(graphics, [stage](ICanvasElement* e) { e->Rebuild(stage); });
    ForEachValid(graphics, [](ICanvasElement* e) { e->GraphicUpdateComplete(); });
    graphics.Finish();
}

void CanvasUpdateRegistry::ResetForTests() {
    for (Queue* queue : {&LayoutQueue(), &GraphicQueue()}) {
        for (int list = 0; list < 2; ++list) {
            // Without this, surviving elements would still count as queued and Add would refuse
            // them.
            for (Entry& e : queue->lists[list])
                if (e.valid()) SlotOf(e.element, queue->id, list) = -1;
            queue->lists[list].clear();
        }
        queue->rebuilding = false;
    }
}

} // namespace Engine
