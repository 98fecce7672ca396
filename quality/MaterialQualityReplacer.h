#pragma once
// Replaces the materials of every mesh renderer in the trees of its targets by level, through rules
// matched against the materials the renderers were authored with: by identity (the rule's material
// of the level takes the place) or by shader name (a new copy of the rule's material of the level,
// with the authored material's properties, takes the place).
//
// The copies belong to the replacer: once a pass has given every renderer its new list, the copies
// of the previous pass are destroyed, so the number of live materials stays flat however often the
// level changes. When the replacer is destroyed, renderers that still draw its copies get their
// authored materials back and the copies are destroyed; no renderer is left with a destroyed material.
// A level other than the three fails with InvalidOperationException before any renderer changes when
// some material has a rule.
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/ValidateHandler.h"
#include "quality/AbstractQualityLevelHandler.h"
#include "quality/SerializedDictionary.h"

namespace ZEV::Rendering::Quality {

class MaterialQualityReplacer : public AbstractQualityLevelHandler, public Engine::IValidateHandler {
public:
    struct Rule {
        bool matchShaderOnly = false;
        Engine::Ref<Engine::Material> ultra;
        Engine::Ref<Engine::Material> medium;
        Engine::Ref<Engine::Material> low;
        ENGINE_DECLARE_FIELDS(Rule)
    };

    MaterialQualityReplacer() = default;

    std::vector<Rule> rules;
    std::vector<Engine::Ref<Engine::SceneObject>> targets;
    // Absent until collected (in the editor, when created, or at the first level change).
    std::optional<std::vector<Engine::Ref<Engine::MeshRenderer>>> meshRenderers;
    SerializedDictionary<Engine::Ref<Engine::MeshRenderer>, std::vector<Engine::Ref<Engine::Material>>> sourceMaterials;

    void OnQualityLevelChanged(QualityLevel qualityLevel) override;
    // The level of the first authored material that has a rule; Low when none has.
    QualityLevel GetInitialQualityLevel() override;
    // The renderer's authored materials: recorded the first time it is looked at.
    const std::vector<Engine::Ref<Engine::Material>>& GetSourceMaterials(const Engine::Ref<Engine::MeshRenderer>& mr);
    // The first rule that matches the material; nullptr when none does.
    const Rule* FindRule(const Engine::Ref<Engine::Material>& m) const;

    void OnValidate() override;

    ENGINE_DECLARE_FIELDS(MaterialQualityReplacer)

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CollectRenderers();
    void ThrowIfAnyRule(QualityLevel level);
    void DestroyCopies(std::vector<Engine::Ref<Engine::Material>>& copies);

    std::vector<Engine::Ref<Engine::Material>> copies_; // made by the last pass
};

} // namespace ZEV::Rendering::Quality
