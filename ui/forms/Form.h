#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Behaviour.h"
#include "ui/forms/GridSettings.h"
#include "ui/forms/Guideline.h"
#include "ui/forms/GuidelinesPreset.h"

namespace ZEV::Forms {

// A screen rectangle with a grid and guidelines: its own and those of shared presets. A guideline is in
// at most one of its lists while the form's own operations are used.
class Form : public Engine::Behaviour {
public:
    enum class GuidelinesSource : std::int32_t { Form = 0, Preset = 1 };

    // The presets' guidelines in preset and list order, then the form's own; missing ones skipped.
    std::vector<Engine::Ref<Guideline>> Guidelines() const;
    Engine::Ref<Engine::RectTransform> RectTransform() const { return rectTransform(); }
    Engine::Ref<ZEV::Forms::GridSettings> GridSettings() const { return gridSettings; }
    void SetGridSettings(Engine::Ref<ZEV::Forms::GridSettings> settings) {
        gridSettings = std::move(settings);
    }

    // A point of the form's rectangle at a normalised position (clamped to 0..1), local or in the world.
    Engine::Vector3 GetLocalAnchorPoint(const Engine::Vector2& anchor) const;
    Engine::Vector3 GetWorldAnchorPoint(const Engine::Vector2& anchor) const;
    // The guideline's normalised position in the form, 0 to 1. Without a grid (no settings, or a cell
    // size below 1) its offset counts as zero.
    float GuidelineToAnchor(const Guideline& guideline) const;
    // Local units to whole grid cells (halves to even); (0, 0) without a grid.
    Engine::Vector2 GetGridOffset(const Engine::Vector2& localOffset) const;
    // Grid cells to local units; (0, 0) without grid settings.
    Engine::Vector2 GetLocalOffset(const Engine::Vector2& gridOffset) const;

    // A guideline the form already has is reported and not added.
    void AddLocalGuideline(const Engine::Ref<Guideline>& guideline);
    void RemoveLocalGuideline(const Engine::Ref<Guideline>& guideline);
    bool IsLocalGuideline(const Engine::Ref<Guideline>& guideline) const;
    // The list holding the guideline: the own one first, then the first preset's that has it; none
    // when neither does. Valid within the current call.
    std::vector<Engine::Ref<Guideline>>* GetGuidelineSet(const Engine::Ref<Guideline>& guideline);
    // A new preset takes its guidelines out of the own list; one already present changes nothing.
    void AddGuidelinePreset(const Engine::Ref<GuidelinesPreset>& preset);
    void RemoveGuidelinePreset(const Engine::Ref<GuidelinesPreset>& preset);
    // Removes the preset and makes its guidelines (the same objects) the form's own.
    void MoveGuidelinePresetToLocal(const Engine::Ref<GuidelinesPreset>& preset);
    bool HasGuidelinePreset(const Engine::Ref<GuidelinesPreset>& preset) const;

    Engine::Ref<ZEV::Forms::GridSettings> gridSettings;
    std::vector<Engine::Ref<Guideline>> localGuidelines;
    std::vector<Engine::Ref<GuidelinesPreset>> guidelinesPresets;

    ENGINE_DECLARE_FIELDS(Form)

private:
    // Settings with a cell size of at least 1.
    bool HasGrid() const { return gridSettings && gridSettings->cellSize >= 1; }
};

} // namespace ZEV::Forms
