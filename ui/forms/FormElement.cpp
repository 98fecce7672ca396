/*
 * Places a rectangle in its form in two separate steps. UpdateAnchors has the owner form turn each
 * guideline into a normalised anchor, while UpdateOffsets and ApplyGridOffsetsChange convert the
 * corner offsets to whole cells and back. Awake runs one of these steps, chosen by mode; nothing
 * here watches the form or the guidelines, so later changes need a new call.
 */
#include "ui/forms/FormElement.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"

namespace ZEV::Forms {

void FormElement::Awake() {
    if (Engine::Application::isPlaying())
        UpdateAnchors();
    else
        ApplyGridOffsetsChange();
}

void FormElement::UpdateAnchors() {
    if (!ownerForm || !HasValidGuidelines()) return;
    const Form& form = *ownerForm;
    const Engine::Ref<Engine::RectTransform> rect = RectTransform();
    rect->SetAnchorMin({form.GuidelineToAnchor(*leftGuideline), form.GuidelineToAnchor(*bottomGuideline)});
    rect->SetAnchorMax({form.GuidelineToAnchor(*rightGuideline), form.GuidelineToAnchor(*topGuideline)});
}

void FormElement::UpdateOffsets() {
    const Engine::Ref<ZEV::Forms::GridSettings> grid = Grid();
    if (!grid) return;
    const Engine::Ref<Engine::RectTransform> rect = RectTransform();
    const Engine::Vector2 max = grid->Snap(rect->offsetMax());
    const Engine::Vector2 min = grid->Snap(rect->offsetMin());
    rect->SetOffsetMax(max);
    rect->SetOffsetMin(min);
    const float cellSize = grid->cellSize;
    // Cells are signed and counted from the anchors: with cells of 8, a snapped min.x of 24 is
    // recorded as 3 and a max.x of -16 as -2.
    gridOffsets.left = Engine::Mathf::RoundToInt(min.x / cellSize);
    gridOffsets.right = Engine::Mathf::RoundToInt(max.x / cellSize);
    gridOffsets.bottom = Engine::Mathf::RoundToInt(min.y / cellSize);
    gridOffsets.top = Engine::Mathf::RoundToInt(max.y / cellSize);
}

// The reverse of UpdateOffsets: cells 3 and -2 of size 8 give back 24 and -16. Offsets moved since
// the last UpdateOffsets are overwritten.
void FormElement::ApplyGridOffsetsChange() {
    // A form without a grid records no cells, so applying them would collapse the element.
    const Engine::Ref<ZEV::Forms::GridSettings> grid = Grid();
    if (!grid) return;
    const float cellSize = grid->cellSize;
    const Engine::Ref<Engine::RectTransform> rect = RectTransform();
    rect->SetOffsetMax(
        {cellSize * static_cast<float>(gridOffsets.right), cellSize * static_cast<float>(gridOffsets.top)});
    rect->SetOffsetMin(
        {cellSize * static_cast<float>(gridOffsets.left), cellSize * static_cast<float>(gridOffsets.bottom)});
}

Engine::Ref<ZEV::Forms::GridSettings> FormElement::Grid() const {
    if (!ownerForm) return {};
    Engine::Ref<ZEV::Forms::GridSettings> grid = ownerForm->GridSettings();
    // The same limit as Form's own grid test. UpdateOffsets divides by the cell size, so a size of
    // zero has to count as no grid.
    if (!grid || grid->cellSize < 1) return {};
    return grid;
}

} // namespace ZEV::Forms

// The stored fields of FormElement's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Forms::FormElement, Engine::Behaviour, ownerForm, leftGuideline, rightGuideline,
                             bottomGuideline, topGuideline, gridOffsets)
