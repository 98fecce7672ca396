/*
 * Keeps elements alive for the positions in view, and for forced ones. An adapter change returns
 * the created elements to the cache and drops the old rectangles; then the generator fills
 * layoutData, a sorted index is built from it and the layout takes its new size.
 * ManageVisibleElements, run at each Update and after such a change, measures the layout against
 * its parent, then pushes and pops elements to match. Every position in created must have a
 * rectangle in layoutData, or the lookups with at() throw.
 */
#include "ui/layouts/RecycleLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Debug.h"
#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "ui/layouts/RecycleLayoutGenerator.h"

namespace ZEV::Layouts {

namespace {
// Corner indices of GetWorldCorners.
constexpr std::size_t BottomLeft = 0;
constexpr std::size_t TopRight = 2;
} // namespace

Engine::Rect RecycleLayout::GetRectForElement(int position) const {
    auto found = layoutData.Elements.find(position);
    if (found == layoutData.Elements.end()) throw Engine::KeyNotFoundException();
    return found->second;
}

std::vector<DynamicLayoutCreatedElement> RecycleLayout::CreatedElements() const {
    std::vector<DynamicLayoutCreatedElement> elements;
    elements.reserve(created.size());
    for (const auto& [position, element] : created)
        elements.emplace_back(position, element);
    return elements;
}

void RecycleLayout::Update() {
    DynamicLayout::Update();
    ManageVisibleElements();
}

void RecycleLayout::BeforeAdapterChanged() {
    for (const auto& [position, element] : created)
        cache->Push(element);
    created.clear();
    elementsForced.clear();
    // The rectangles belong to the old adapter; until the new one is arranged nothing is shown.
    layoutData.Clear();
    byLeadingEdge_.clear();
    ArrangementChanged();
}

void RecycleLayout::OnAdapterChanged() {
    CreateLayoutData();
    ResizeLayout();
    ManageVisibleElements();
}

void RecycleLayout::ForceElementCreated(int position, bool force) {
    if (force)
        elementsForced.insert(position);
    else
        elementsForced.erase(position);
    // Runs a pass only when the created state differs from the wish. Releasing a created element
    // that is in view leaves it in place.
    if (created.contains(position) != force) ManageVisibleElements();
}

void RecycleLayout::CreateLayoutData() {
    auto generator = GetComponent<RecycleLayoutGenerator>();
    layoutData.Clear();
    byLeadingEdge_.clear();
    // A new version is taken for the emptied data and another after generating, so what was read
    // in between doesn't pass for the finished arrangement.
    ArrangementChanged();
    if (!generator || !cache) return;
    generator->Generate(rectTransform()->rect().size(), *cache, layoutData);
    BuildIndex();
    ArrangementChanged();
}

void RecycleLayout::ArrangementChanged() {
    arrangementVersion_ = NextArrangementVersion();
}

void RecycleLayout::BuildIndex() {
    // Appends to byLeadingEdge_, so the caller clears it first. When both sizes are overridden, y
    // is taken; only a width on its own gives x.
    indexAxis_ = layoutData.OverrideHeight ? 1 : (layoutData.OverrideWidth ? 0 : 1);
    largestExtent_ = 0;
    byLeadingEdge_.reserve(layoutData.Elements.size());
    for (const auto& [position, rect] : layoutData.Elements) {
        byLeadingEdge_.push_back({rect.position()[indexAxis_], position, rect});
        largestExtent_ = std::max(largestExtent_, rect.size()[indexAxis_]);
    }
    std::stable_sort(byLeadingEdge_.begin(), byLeadingEdge_.end(),
                     [](const Indexed& a, const Indexed& b) { return a.edge < b.edge; });
}

void RecycleLayout::ResizeLayout() {
    // Without elements the layout keeps its present size.
    if (layoutData.Elements.empty()) return;
    if (layoutData.OverrideWidth) SetupWidth(layoutData.Width);
    if (layoutData.OverrideHeight) SetupHeight(layoutData.Height);
}

void RecycleLayout::ManageVisibleElements() {
    if (layoutData.Elements.empty() || !adapter) return;
    auto parent = parentRectTransform();
    if (!parent) {
        // Logged once per spell without a parent, since this runs every frame; finding a parent
        // resets the flag.
        if (!warnedNoParent_)
            Engine::Debug::LogWarning(
                "RecycleLayout.ManageVisibleElements: the layout has no parent rectangle");
        warnedNoParent_ = true;
        return;
    }
    warnedNoParent_ = false;

    rectTransform()->GetWorldCorners(corners);
    parent->GetWorldCorners(parentCorners);
    // How far the layout's left and top edges lie right of and below the parent's. A layout
    // scrolled up by 300 at scale 1 has posDelta.y = -300, so a rectangle at y 350 shows 50 below
    // the parent's top.
    posDelta.x = corners[BottomLeft].x - parentCorners[BottomLeft].x;
    posDelta.y = parentCorners[TopRight].y - corners[TopRight].y;
    const Engine::Vector3 scale = rectTransform()->lossyScale();
    // Corners are in world units and rectangles in the layout's own, hence the division; a scale
    // near zero is skipped, as it would blow the offset up.
    if (std::abs(scale.x) > 0.0001f) posDelta.x /= scale.x;
    if (std::abs(scale.y) > 0.0001f) posDelta.y /= scale.y;
    parentSize = parent->rect().size();

    // Recycle first, so an element leaving can serve one entering in the same pass.
    leaving_.clear();
    // Positions are gathered first because PushElement erases from created, which would invalidate
    // this loop's iterator.
    for (const auto& [position, element] : created)
        if (!ShouldElementBeVisible(position, layoutData.Elements.at(position))) leaving_.push_back(position);
    for (int position : leaving_)
        PushElement(position);

    visible_.clear();
    if (createAllElements) {
        for (const auto& [position, rect] : layoutData.Elements)
            visible_.push_back(position);
    } else {
        // A visible element's leading edge lies in [-delta - largest extent, parent extent - delta];
        // the range is widened a little so rounding never drops one; the exact tests decide.
        const float delta = posDelta[indexAxis_];
        const float reach = parentSize[indexAxis_];
        const float low = -delta - largestExtent_;
        const float high = reach - delta;
        // With delta -300, reach 200 and largest extent 50, low is 250, high is 500 and slack
        // 1.075, so edges from 248.925 to 501.075 are tested.
        const float slack = 1 + 1e-4f * (std::abs(low) + std::abs(high));
        auto first = std::lower_bound(byLeadingEdge_.begin(), byLeadingEdge_.end(), low - slack,
                                      [](const Indexed& entry, float edge) { return entry.edge < edge; });
        auto last = std::upper_bound(first, byLeadingEdge_.end(), high + slack,
                                     [](float edge, const Indexed& entry) { return edge < entry.edge; });
        for (auto it = first; it != last; ++it)
            if (ShouldElementBeVisible(it->position, it->rect)) visible_.push_back(it->position);
        // Forced positions may lie outside the searched range, and those inside it are added
        // twice, hence the sort and unique below. One without a rectangle is skipped.
        for (int position : elementsForced)
            if (layoutData.Elements.contains(position)) visible_.push_back(position);
        std::sort(visible_.begin(), visible_.end());
        visible_.erase(std::unique(visible_.begin(), visible_.end()), visible_.end());
    }

    for (int position : visible_) {
        auto found = created.find(position);
        if (found == created.end()) {
            PopElement(position);
            found = created.find(position);
        }
        found->second->SetSiblingIndex(position);
    }
}

// Each test measures one gap and hides the element only if it is negative: with posDelta.y -300
// and parent height 200, rectangles ending at 300 or starting at 500 both give 0 and stay.
bool RecycleLayout::ShouldElementBeVisible(int position, const Engine::Rect& r) const {
    if (createAllElements || elementsForced.contains(position)) return true;
    const float w = parentSize.x;
    const float h = parentSize.y;
    if (r.yMax() + posDelta.y < 0) return false;
    if (h - r.yMin() - posDelta.y < 0) return false;
    if (r.xMax() + posDelta.x < 0) return false;
    if (w - r.xMin() - posDelta.x < 0) return false;
    return true;
}

void RecycleLayout::PopElement(int position) {
    ElementRef element = cache->Pop(position);
    created[position] = element;
    const Engine::Rect& r = layoutData.Elements.at(position);
    // Read before the anchors change; with both anchors on one point, the size delta is the full
    // size, so writing it back keeps the element's own size.
    const Engine::Vector2 size = element->rect().size();
    const Engine::Vector2 pivot = element->pivot();
    element->SetAnchorMin({0, 1});
    element->SetAnchorMax({0, 1});
    element->SetSizeDelta(size);
    // Rectangles count y downwards from the top, anchored positions upwards: a rectangle at (10,
    // 40) with an element of 100 x 50 and a centred pivot gives (60, -65).
    element->SetAnchoredPosition({r.x() + size.x * pivot.x, -r.y() - size.y * (1 - pivot.y)});
}

// The position must be in created.
void RecycleLayout::PushElement(int position) {
    auto found = created.find(position);
    ElementRef element = found->second;
    created.erase(found);
    cache->Push(element);
}

} // namespace ZEV::Layouts

// The stored fields of RecycleLayout's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::RecycleLayout, DynamicLayout, createAllElements)
