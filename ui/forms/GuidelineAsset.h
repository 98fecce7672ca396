#pragma once
#include "engine/scene/DataAsset.h"
#include "ui/forms/Guideline.h"

namespace ZEV::Forms {

// An asset holding one guideline, made with the asset.
class GuidelineAsset : public Engine::DataAsset {
public:
    GuidelineAsset();

    Engine::Ref<Guideline> guideline;

    ENGINE_DECLARE_FIELDS(GuidelineAsset)
};

} // namespace ZEV::Forms
