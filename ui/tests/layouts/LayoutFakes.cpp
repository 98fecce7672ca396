/*
 * Gives the fakes their behaviour: templates, animations whose tasks stay open in a queue until a
 * test ends them, and a list layout that takes elements from its cache and places them top-down.
 * On an adapter change the layout gives its elements back, runs the test's hook, fixes the heights
 * and shows the chosen positions. Forced positions are only noted at first and appear at the next
 * flush or adapter change.
 */
#include "ui/tests/layouts/LayoutFakes.h"

#include <algorithm>

namespace LayoutFakes {

using namespace ZEV::Layouts;

ElementRef MakeTemplate(const std::string& name, float width, float height) {
    Engine::TemplateScope scope;
    auto object = Engine::SceneObject::CreateUI(name);
    object->AddComponent<Cell>();
    auto rect = object->rectTransform();
    // Both anchors in one point make the size delta the actual size, whatever the parent's size.
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta({width, height});
    return rect;
}

Lines Models(const std::vector<DynamicLayoutCreatedElement>& elements) {
    Lines out;
    for (const auto& element : elements)
        out.push_back(element.RectTransform()->GetComponent<Cell>()->model);
    return out;
}

Engine::Task<> ScriptedAnimation::Play(Engine::Ref<DynamicLayout>, std::shared_ptr<Adapter> adapter,
                                       DynamicLayoutAnimationMode mode) {
    plays.push_back(std::string(mode == DynamicLayoutAnimationMode::Show ? "show:" : "hide:") +
                    std::to_string(adapter ? adapter->Count() : -1));
    pending.emplace_back();
    return pending.back().Task();
}

void ScriptedAnimation::Finish() {
    // Taken out of the queue before it completes, so a play started as a result finds the queue
    // without it. There must be a pending play.
    auto source = pending.front();
    pending.pop_front();
    source.SetResult();
}

void ScriptedAnimation::Fail(std::exception_ptr failure) {
    auto source = pending.front();
    pending.pop_front();
    source.SetException(std::move(failure));
}

Engine::Task<> ScriptedReorderAnimation::Play(Engine::Ref<DynamicLayout>, DynamicLayoutReorder data) {
    plays.push_back(std::move(data));
    pending.emplace_back();
    return pending.back().Task();
}

void ScriptedReorderAnimation::Finish() {
    auto source = pending.front();
    pending.pop_front();
    source.SetResult();
}

void ScriptedReorderAnimation::Fail(std::exception_ptr failure) {
    auto source = pending.front();
    pending.pop_front();
    source.SetException(std::move(failure));
}

Engine::Rect ListLayout::GetRectForElement(int position) const {
    // The arrangement made at the last OnAdapterChanged, as a real layout keeps it.
    auto height = [&](int p) {
        return p < static_cast<int>(arranged.size()) ? arranged[static_cast<std::size_t>(p)] : heightOf(p);
    };
    // With arranged heights 40, 40 and 60, position 2 gets y 80 and height 60. Positions past the
    // arrangement use the current heightOf.
    float y = 0;
    for (int p = 0; p < position; ++p)
        y += height(p);
    return {0, y, 100, height(position)};
}

bool ListLayout::Shows(int position) const {
    // An empty visible set means all positions, so forced ones matter only when some are chosen.
    return visible.empty() || visible.contains(position) || forced.contains(position);
}

void ListLayout::ShowPosition(int position) {
    ElementRef element = cache->Pop(position);
    Engine::Rect rect = GetRectForElement(position);
    Engine::Vector2 pivot = element->pivot();
    // Rectangles count y downwards from the top, while anchored y grows upwards and pivot y counts
    // from the bottom, hence the sign and the 1 - pivot.y. A rectangle (0, 80, 100, 40) with a
    // centred pivot lands at (50, -100).
    element->SetAnchoredPosition(
        {rect.x() + rect.width() * pivot.x, -(rect.y() + rect.height() * (1 - pivot.y))});
    shown.emplace_back(position, element);
}

void ListLayout::BeforeAdapterChanged() {
    calls.push_back("BeforeAdapterChanged");
    for (const auto& element : shown)
        cache->Push(element.RectTransform());
    shown.clear();
}

void ListLayout::OnAdapterChanged() {
    calls.push_back("OnAdapterChanged");
    // The hook runs before the heights are read, so a test can change heightOf in it.
    if (onAdapterChanged) onAdapterChanged();
    arranged.clear();
    for (int p = 0; p < ElementsCount(); ++p)
        arranged.push_back(heightOf(p));
    for (int p = 0; p < ElementsCount(); ++p)
        if (Shows(p)) ShowPosition(p);
}

void ListLayout::FlushChanges() {
    calls.push_back("FlushChanges");
    for (int p : forced) {
        bool isShown =
            std::any_of(shown.begin(), shown.end(), [&](const auto& e) { return e.Position() == p; });
        // Positions beyond the adapter's count are skipped. One that is no longer forced stays
        // shown until the next adapter change.
        if (!isShown && p < ElementsCount()) ShowPosition(p);
    }
    // ShowPosition appends: with 0 and 3 shown, forcing 2 gives 0, 3, 2 until sorted.
    std::sort(shown.begin(), shown.end(),
              [](const auto& a, const auto& b) { return a.Position() < b.Position(); });
}

void ListLayout::ForceElementCreated(int position, bool force) {
    calls.push_back("ForceElementCreated " + std::to_string(position) + (force ? " on" : " off"));
    // Forcing a position twice keeps one entry, so a single "off" cancels it.
    if (force)
        forced.insert(position);
    else
        forced.erase(position);
}

void ListLayout::SetManualPositioningMode(bool enabled) {
    calls.push_back(std::string("SetManualPositioningMode ") + (enabled ? "on" : "off"));
}

} // namespace LayoutFakes
