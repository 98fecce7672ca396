#include "localisation/TextLockitTarget.h"

// The stored fields of TextLockitTarget's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::LockitManager::TextLockitTarget, LockitTargetFor<Engine::PlainText>)
