#include "quality/AbstractQualityLevelHandler.h"

#include "quality/QualityManager.h"

namespace ZEV::Rendering::Quality {

void AbstractQualityLevelHandler::OnEnable() {
    QualityManager::Register(Engine::Ref<IQualityLevelHandler>(static_cast<IQualityLevelHandler*>(this)));
}

void AbstractQualityLevelHandler::OnDisable() {
    QualityManager::Unregister(Engine::Ref<IQualityLevelHandler>(static_cast<IQualityLevelHandler*>(this)));
}

} // namespace ZEV::Rendering::Quality
