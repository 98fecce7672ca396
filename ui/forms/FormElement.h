#pragma once
#include "engine/scene/Behaviour.h"
#include "ui/forms/Form.h"
#include "ui/forms/GridOffsets.h"
#include "ui/forms/Guideline.h"

namespace ZEV::Forms {

// A rectangle of a form attached to four guidelines: its anchors follow them and its corner offsets
// stay on the form's grid. While the game runs it takes its anchors once, when it is created; in edit
// mode it takes its offsets from its grid offsets then.
class FormElement : public Engine::Behaviour {
public:
    FormElement() { SetRunInEditMode(true); }

    Engine::Ref<Engine::RectTransform> RectTransform() const { return rectTransform(); }
    bool HasValidGuidelines() const {
        return leftGuideline && rightGuideline && bottomGuideline && topGuideline;
    }
    ZEV::Forms::GridOffsets& GridOffsets() { return gridOffsets; }
    const ZEV::Forms::GridOffsets& GridOffsets() const { return gridOffsets; }
    Engine::Ref<Form> OwnerForm() const { return ownerForm; }
    Engine::Ref<Guideline> LeftGuideline() const { return leftGuideline; }
    void SetLeftGuideline(Engine::Ref<Guideline> guideline) { leftGuideline = std::move(guideline); }
    Engine::Ref<Guideline> RightGuideline() const { return rightGuideline; }
    void SetRightGuideline(Engine::Ref<Guideline> guideline) { rightGuideline = std::move(guideline); }
    Engine::Ref<Guideline> BottomGuideline() const { return bottomGuideline; }
    void SetBottomGuideline(Engine::Ref<Guideline> guideline) { bottomGuideline = std::move(guideline); }
    Engine::Ref<Guideline> TopGuideline() const { return topGuideline; }
    void SetTopGuideline(Engine::Ref<Guideline> guideline) { topGuideline = std::move(guideline); }

    // Anchors from the four guidelines; nothing without an owner form or with a guideline missing.
    void UpdateAnchors();
    // Snaps the corner offsets to the grid and records them in cells; nothing without a grid.
    void UpdateOffsets();
    // Corner offsets from the recorded cells; nothing without a grid.
    void ApplyGridOffsetsChange();

    Engine::Ref<Form> ownerForm;
    Engine::Ref<Guideline> leftGuideline;
    Engine::Ref<Guideline> rightGuideline;
    Engine::Ref<Guideline> bottomGuideline;
    Engine::Ref<Guideline> topGuideline;
    ZEV::Forms::GridOffsets gridOffsets;

    ENGINE_DECLARE_FIELDS(FormElement)

protected:
    void Awake() override;
    // The editor's boxes of the element have no headless drawing.
    void OnDrawGizmos() override {}

private:
    // The form's settings when it has a grid (a cell size of at least 1), else none.
    Engine::Ref<ZEV::Forms::GridSettings> Grid() const;
};

} // namespace ZEV::Forms
