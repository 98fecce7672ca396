/*
 * Finds intent definitions by id; a lookup for an unknown id gives null and adds no entry.
 */
#include "ui/windows/IntentDefinitionSource.h"

namespace ZEV::WindowManager {

std::shared_ptr<IntentDefinition<>> IntentDefinitionSource::GetDefinitionForType(const std::string& id) const {
    auto it = idToDefinition.find(id);
    return it == idToDefinition.end() ? nullptr : it->second;
}

} // namespace ZEV::WindowManager
