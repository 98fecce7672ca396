/*
 * Writes the text that LockitTargetFor supplies into the label it supplies, and registers the
 * class with no stored fields beyond its base's.
 */
#include "ui/connector/TextMeshProLockitTarget.h"

namespace ZEV::LibraryConnector::Code {

void TextMeshProLockitTarget::Apply(Engine::TextLabel& label, const std::string& text) { label.SetText(text); }

} // namespace ZEV::LibraryConnector::Code

// The stored fields of TextMeshProLockitTarget's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::LibraryConnector::Code::TextMeshProLockitTarget,
                             LockitManager::LockitTargetFor<Engine::TextLabel>)
