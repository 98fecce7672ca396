#include "ui/connector/TextMeshProLockitTarget.h"

namespace ZEV::LibraryConnector::Code {

void TextMeshProLockitTarget::Apply(Engine::TextLabel& label, const std::string& text) { label.SetText(text); }

} // namespace ZEV::LibraryConnector::Code
