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
