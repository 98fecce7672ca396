#pragma once
// Gives one renderer a complete material list per level. A level other than the three leaves the
// materials as they are.
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/ValidateHandler.h"
#include "quality/AbstractQualityLevelHandler.h"

namespace ZEV::Rendering::Quality {

class MaterialQuality : public AbstractQualityLevelHandler, public Engine::IValidateHandler {
public:
    MaterialQuality() = default;

    std::vector<Engine::Ref<Engine::Material>> ultra;
    std::vector<Engine::Ref<Engine::Material>> medium;
    std::vector<Engine::Ref<Engine::Material>> low;
    Engine::Ref<Engine::Renderer> cachedRenderer;

    void OnQualityLevelChanged(QualityLevel qualityLevel) override;
    // Low without a renderer; else the renderer's list equal to low: Low, to medium: Medium, else Ultra.
    QualityLevel GetInitialQualityLevel() override;
    void SetLevel(QualityLevel level);
    // Looks the renderer up on the handler's own object first when there is none.
    void ApplyMaterials(const std::vector<Engine::Ref<Engine::Material>>& materials);

    void OnValidate() override;

    ENGINE_DECLARE_FIELDS(MaterialQuality)

protected:
    void Awake() override;
};

} // namespace ZEV::Rendering::Quality
