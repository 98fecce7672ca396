#pragma once
#include <memory>
#include <string>

#include "ui/windows/IntentDefinition.h"

namespace ZEV::WindowManager {

class IIntentDefinitionSource {
public:
    virtual ~IIntentDefinitionSource() = default;
    // The definition registered under id, or none.
    virtual std::shared_ptr<IntentDefinition<>> GetDefinitionForType(const std::string& id) const = 0;
};

} // namespace ZEV::WindowManager
