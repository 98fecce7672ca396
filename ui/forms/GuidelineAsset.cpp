#include "ui/forms/GuidelineAsset.h"

namespace ZEV::Forms {

GuidelineAsset::GuidelineAsset() : guideline(Engine::Object::Create<Guideline>()) {}

} // namespace ZEV::Forms
