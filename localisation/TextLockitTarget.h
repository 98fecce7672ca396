#pragma once
#include "localisation/ITextLabel.h"
#include "localisation/LockitTargetFor.h"

namespace ZEV::LockitManager {

// A lockit target over a plain text label.
class TextLockitTarget : public LockitTargetFor<ITextLabel> {
public:
    ENGINE_DERIVED_FIELDS(TextLockitTarget, LockitTargetFor<ITextLabel>)

protected:
    void Apply(ITextLabel& label, const std::string& expanded) override { label.SetText(expanded); }
};

} // namespace ZEV::LockitManager
