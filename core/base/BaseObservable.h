#pragma once
#include <cstdint>
#include <type_traits>

#include "core/base/IObservable.h"
#include "core/base/Ordering.h"

namespace ZEV::Base {

// An observable whose announcements a lock can hold back: every announcement made while locked
// collapses into one at the unlock that brings the lock count back to 0.
class BaseObservable : public virtual IObservable {
public:
    BaseObservable() = default;
    BaseObservable(const BaseObservable&) = delete;
    BaseObservable& operator=(const BaseObservable&) = delete;

    Engine::Event<> update;

    Engine::EventHandle AddUpdateListener(Engine::Delegate<> listener) override;
    bool RemoveUpdateListener(const Engine::Delegate<>& listener) override;
    bool RemoveUpdateListener(Engine::EventHandle handle) override;

    // Calls the listeners now, or once at the final unlock when locked. A listener's failure stops
    // the rest and reaches the caller.
    void SignalUpdate();

protected:
    void Lock();
    // Never goes below 0, so an unlock without a lock does nothing.
    void Unlock();

    // Stores the new value and announces when it differs from the field by ordering.
    template <class T>
    void UpdateValue(T& field, const std::type_identity_t<T>& newValue) {
        if (OrderingEquals(field, newValue)) return;
        field = newValue;
        SignalUpdate();
    }

private:
    std::int32_t lockCount = 0;
    bool updateAfterUnlock = false;
};

} // namespace ZEV::Base
