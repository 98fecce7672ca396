#pragma once
#include "engine/ui/PlainText.h"
#include "localisation/LockitTargetFor.h"

namespace ZEV::LockitManager {

// A lockit target over the engine's plain text label.
class TextLockitTarget : public LockitTargetFor<Engine::PlainText> {
public:
    ENGINE_DECLARE_FIELDS(TextLockitTarget)

protected:
    void Apply(Engine::PlainText& label, const std::string& expanded) override { label.SetText(expanded); }
};

} // namespace ZEV::LockitManager
