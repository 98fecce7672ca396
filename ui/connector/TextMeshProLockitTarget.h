#pragma once
#include <string>

#include "engine/ui/TextLabel.h"
#include "localisation/LockitTargetFor.h"

namespace ZEV::LibraryConnector::Code {

// A lockit target over the text-rendering package's label on its own scene object.
class TextMeshProLockitTarget : public LockitManager::LockitTargetFor<Engine::TextLabel> {
public:
    TextMeshProLockitTarget() = default;
    ENGINE_DECLARE_FIELDS(TextMeshProLockitTarget)

protected:
    void Apply(Engine::TextLabel& label, const std::string& text) override;
};

} // namespace ZEV::LibraryConnector::Code
