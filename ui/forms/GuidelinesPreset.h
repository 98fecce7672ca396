#pragma once
#include <utility>
#include <vector>

#include "engine/scene/DataAsset.h"
#include "ui/forms/Guideline.h"

namespace ZEV::Forms {

// A set of guidelines shared by forms; the forms hold the same guideline objects.
class GuidelinesPreset : public Engine::DataAsset {
public:
    const std::vector<Engine::Ref<Guideline>>& Guidelines() const { return guidelines; }
    std::vector<Engine::Ref<Guideline>>& Guidelines() { return guidelines; }
    void SetGuidelines(std::vector<Engine::Ref<Guideline>> value) { guidelines = std::move(value); }

    std::vector<Engine::Ref<Guideline>> guidelines;

    ENGINE_DECLARE_FIELDS(GuidelinesPreset)
};

} // namespace ZEV::Forms
