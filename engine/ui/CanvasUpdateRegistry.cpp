#include "engine/ui/CanvasUpdateRegistry.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/base/Debug.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiRuntime.h"

namespace Engine {

namespace {

struct Entry {
    ICanvasElement* element = nullptr;
    // Set for elements that are engine objects: they may be destroyed while queued.
    Ref<Object> object;
    bool isObject = false;

    bool valid() const { return element && (!isObject || object.alive()); }
};

struct Queue {
    std::vector<Entry> now;
    std::vector<Entry> next;
    bool rebuilding = false;

    std::vector<Entry>& Target() { return rebuilding ? next : now; }

    bool Add(ICanvasElement* element) {
        if (!element) return false;
        auto& list = Target();
        for (const auto& e : list)
            if (e.element == element) return false;
        Entry entry;
        entry.element = element;
        if (auto* object = dynamic_cast<Object*>(element)) {
            entry.isObject = true;
            entry.object = Ref<Object>::FromObject(object);
        }
        list.push_back(std::move(entry));
        return true;
    }

    void Remove(ICanvasElement* element) {
        for (auto* list : {&now, &next})
            for (auto& e : *list)
                if (e.element == element) e.element = nullptr; // compacted after the pass
    }

    void Finish() {
        now = std::move(next);
        next.clear();
        std::erase_if(now, [](const Entry& e) { return !e.valid(); });
        rebuilding = false;
    }
};

Queue& LayoutQueue() {
    static Queue queue;
    return queue;
}
Queue& GraphicQueue() {
    static Queue queue;
    return queue;
}
bool performing = false;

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
    for (std::size_t i = 0; i < queue.now.size(); ++i) {
        Entry& e = queue.now[i];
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
    struct Done {
        ~Done() { performing = false; }
    } done;

    Queue& layout = LayoutQueue();
    std::erase_if(layout.now, [](const Entry& e) { return !e.valid(); });
    layout.rebuilding = true;
    std::vector<std::pair<int, std::size_t>> order;
    for (std::size_t i = 0; i < layout.now.size(); ++i) order.emplace_back(Depth(layout.now[i]), i);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Entry> sorted;
    for (const auto& [depth, index] : order) sorted.push_back(layout.now[index]);
    layout.now = std::move(sorted);
    for (CanvasUpdate stage : {CanvasUpdate::PreLayout, CanvasUpdate::Layout, CanvasUpdate::PostLayout})
        ForEachValid(layout, [stage](ICanvasElement* e) { e->Rebuild(stage); });
    ForEachValid(layout, [](ICanvasElement* e) { e->LayoutComplete(); });
    layout.Finish();

    Queue& graphics = GraphicQueue();
    std::erase_if(graphics.now, [](const Entry& e) { return !e.valid(); });
    graphics.rebuilding = true;
    for (CanvasUpdate stage : {CanvasUpdate::PreRender, CanvasUpdate::LatePreRender})
        ForEachValid(graphics, [stage](ICanvasElement* e) { e->Rebuild(stage); });
    ForEachValid(graphics, [](ICanvasElement* e) { e->GraphicUpdateComplete(); });
    graphics.Finish();
}

void CanvasUpdateRegistry::ResetForTests() {
    LayoutQueue() = Queue();
    GraphicQueue() = Queue();
}

} // namespace Engine
