/*
 * Adds a handler to the QualityManager when it is enabled and takes it out when it is disabled.
 */
#include "quality/AbstractQualityLevelHandler.h"

#include "quality/QualityManager.h"

namespace ZEV::Rendering::Quality {

void AbstractQualityLevelHandler::OnEnable() {
    QualityManager::Register(Engine::Ref<IQualityLevelHandler>(static_cast<IQualityLevelHandler*>(this)));
}

void AbstractQualityLevelHandler::OnDisable() {
    // Uses the same cast as OnEnable, so both calls name the handler by its interface pointer.
    QualityManager::Unregister(Engine::Ref<IQualityLevelHandler>(static_cast<IQualityLevelHandler*>(this)));
}

} // namespace ZEV::Rendering::Quality

// The stored fields of AbstractQualityLevelHandler's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Rendering::Quality::AbstractQualityLevelHandler, Engine::Behaviour)
