#include "ui/forms/GuidelineAsset.h"

namespace ZEV::Forms {

GuidelineAsset::GuidelineAsset() : guideline(Engine::Object::Create<Guideline>()) {}

} // namespace ZEV::Forms

// The stored fields of GuidelineAsset's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Forms::GuidelineAsset, Engine::DataAsset, guideline)
