/*
 * Makes the shared processor on demand and drops it together with the manager instance, so the
 * next use builds one over whatever instance exists then.
 */
#include "localisation/LockitTarget.h"

#include "localisation/LockitManager.h"

namespace ZEV::LockitManager {

std::shared_ptr<LockitProcessor> LockitTarget::Processor() {
    if (!processor) processor = std::make_shared<LockitProcessor>(LockitManager::Instance());
    return processor;
}

void LockitTarget::Clear() {
    processor.reset();
    LockitManager::ClearInstance();
}

} // namespace ZEV::LockitManager

// The stored fields of LockitTarget's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::LockitManager::LockitTarget, Engine::Behaviour)
