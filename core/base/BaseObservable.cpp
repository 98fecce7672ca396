/*
 * Forwards update signals to the registered listeners, with a pending flag beside the lock count:
 * a signal under a lock only sets the flag, and the unlock that reaches zero delivers it.
 */
#include "core/base/BaseObservable.h"

#include <algorithm>

namespace ZEV::Base {

Engine::EventHandle BaseObservable::AddUpdateListener(Engine::Delegate<> listener) {
    return update.Add(std::move(listener));
}

bool BaseObservable::RemoveUpdateListener(const Engine::Delegate<>& listener) { return update.Remove(listener); }

bool BaseObservable::RemoveUpdateListener(Engine::EventHandle handle) { return update.Remove(handle); }

void BaseObservable::SignalUpdate() {
    if (lockCount != 0) {
        updateAfterUnlock = true;
        return;
    }
    update.Invoke();
}

void BaseObservable::Lock() { ++lockCount; }

void BaseObservable::Unlock() {
    lockCount = std::max(0, lockCount - 1);
    if (lockCount == 0 && updateAfterUnlock) {
        // Cleared before the call, so a listener that locks and unlocks again does not deliver the
        // same update twice.
        updateAfterUnlock = false;
        update.Invoke();
    }
}

} // namespace ZEV::Base
