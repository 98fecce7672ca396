#pragma once
#include "engine/scene/DataAsset.h"
#include "ui/forms/Guideline.h"

namespace ZEV::Forms {

// An asset holding one guideline, made with the asset.
class GuidelineAsset : public Engine::DataAsset {
public:
    GuidelineAsset();

    Engine::Ref<Guideline> guideline;

    ENGINE_DERIVED_FIELDS(GuidelineAsset, Engine::DataAsset, guideline)
};

} // namespace ZEV::Forms
