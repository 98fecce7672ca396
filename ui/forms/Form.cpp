/*
 * Answers two kinds of question about a form's rectangle: where a normalised or grid position lies
 * in it, and which guidelines apply to it. Guidelines come from the form's own list and from the
 * lists inside shared presets, which are read afresh at each call, so an edit to a preset shows at
 * once. Adding a guideline or a preset keeps the same guideline from standing in both places.
 */
#include "ui/forms/Form.h"

#include <algorithm>

#include "engine/base/Debug.h"
#include "engine/math/Mathf.h"

namespace ZEV::Forms {

namespace {

template <class T>
bool Contains(const std::vector<Engine::Ref<T>>& list, const Engine::Ref<T>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

// Drops the first match only and keeps the order of the rest; an item that is not in the list
// changes nothing.
template <class T>
void RemoveFirst(std::vector<Engine::Ref<T>>& list, const Engine::Ref<T>& item) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) list.erase(it);
}

} // namespace

std::vector<Engine::Ref<Guideline>> Form::Guidelines() const {
    std::vector<Engine::Ref<Guideline>> result;
    for (const auto& preset : guidelinesPresets) {
        if (!preset) continue;
        for (const auto& guideline : preset->guidelines)
            if (guideline) result.push_back(guideline);
    }
    for (const auto& guideline : localGuidelines)
        if (guideline) result.push_back(guideline);
    return result;
}

Engine::Vector3 Form::GetLocalAnchorPoint(const Engine::Vector2& anchor) const {
    const Engine::Rect rect = RectTransform()->rect();
    return {Engine::Mathf::Lerp(rect.xMin(), rect.xMax(), anchor.x),
            Engine::Mathf::Lerp(rect.yMin(), rect.yMax(), anchor.y), 0};
}

Engine::Vector3 Form::GetWorldAnchorPoint(const Engine::Vector2& anchor) const {
    return transform()->TransformPoint(GetLocalAnchorPoint(anchor));
}

float Form::GuidelineToAnchor(const Guideline& guideline) const {
    const bool vertical = guideline.orientation == Guideline::Orientation::Vertical;
    const float anchor = vertical ? guideline.anchor.x : guideline.anchor.y;
    // Without a grid there are no cells to add; the form's size does not matter then.
    if (!HasGrid()) return Engine::Mathf::Clamp01(anchor);
    const Engine::Rect rect = RectTransform()->rect();
    const float min = vertical ? rect.xMin() : rect.yMin();
    const float max = vertical ? rect.xMax() : rect.yMax();
    // The offset is in cells, so it is added in local units and the sum is turned back into a
    // fraction. With x from -100 to 100, anchor 0.5, cells of 10 and offset 3, the position is 0 +
    // 30 = 30 and the result 130 / 200 = 0.65.
    const float position =
        Engine::Mathf::Lerp(min, max, anchor) + gridSettings->cellSize * static_cast<float>(guideline.offset);
    return Engine::Mathf::Clamp01(Engine::Mathf::InverseLerp(min, max, position));
}

Engine::Vector2 Form::GetGridOffset(const Engine::Vector2& localOffset) const {
    if (!HasGrid()) return {0, 0};
    const float cellSize = gridSettings->cellSize;
    // With cells of 10, an offset of (24, -17) gives (2, -2), and 25 gives 2 because 2.5 rounds to
    // the even neighbour.
    return {Engine::Mathf::Round(localOffset.x / cellSize), Engine::Mathf::Round(localOffset.y / cellSize)};
}

Engine::Vector2 Form::GetLocalOffset(const Engine::Vector2& gridOffset) const {
    // Needs only settings, not a cell size of at least 1 as GetGridOffset does.
    if (!gridSettings) return {0, 0};
    return gridOffset * gridSettings->cellSize;
}

void Form::AddLocalGuideline(const Engine::Ref<Guideline>& guideline) {
    // The search covers the presets too, so a guideline that a preset already supplies is refused
    // as a local one.
    if (Contains(Guidelines(), guideline)) {
        Engine::Debug::LogWarning("Guideline \"" + guideline->name() + "\" already present in Form \"" +
                                  sceneObject()->name() + "\"");
        return;
    }
    localGuidelines.push_back(guideline);
}

void Form::RemoveLocalGuideline(const Engine::Ref<Guideline>& guideline) {
    RemoveFirst(localGuidelines, guideline);
}

bool Form::IsLocalGuideline(const Engine::Ref<Guideline>& guideline) const {
    return Contains(localGuidelines, guideline);
}

// The result points at the live list, not a copy. When it belongs to a preset, a change made
// through it reaches every form that uses that preset.
std::vector<Engine::Ref<Guideline>>* Form::GetGuidelineSet(const Engine::Ref<Guideline>& guideline) {
    if (Contains(localGuidelines, guideline)) return &localGuidelines;
    for (const auto& preset : guidelinesPresets)
        if (preset && Contains(preset->guidelines, guideline)) return &preset->guidelines;
    return nullptr;
}

void Form::AddGuidelinePreset(const Engine::Ref<GuidelinesPreset>& preset) {
    if (HasGuidelinePreset(preset)) return;
    const auto& shared = preset->guidelines;
    guidelinesPresets.push_back(preset);
    // Guidelines the preset now supplies leave the own list, or Guidelines would return them
    // twice. With own {A, B} and a preset {B, C}, the own list becomes {A} and Guidelines gives B,
    // C, A.
    std::erase_if(localGuidelines,
                  [&](const Engine::Ref<Guideline>& guideline) { return Contains(shared, guideline); });
}

void Form::RemoveGuidelinePreset(const Engine::Ref<GuidelinesPreset>& preset) {
    RemoveFirst(guidelinesPresets, preset);
}

void Form::MoveGuidelinePresetToLocal(const Engine::Ref<GuidelinesPreset>& preset) {
    const auto& shared = preset->guidelines;
    RemoveGuidelinePreset(preset);
    // The references are copied and the preset's own list stays as it was, so other forms that use
    // the preset keep their guidelines.
    localGuidelines.insert(localGuidelines.end(), shared.begin(), shared.end());
}

bool Form::HasGuidelinePreset(const Engine::Ref<GuidelinesPreset>& preset) const {
    return Contains(guidelinesPresets, preset);
}

} // namespace ZEV::Forms

// The stored fields of Form's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Forms::Form, Engine::Behaviour, gridSettings, localGuidelines, guidelinesPresets)
