#pragma once
#include <type_traits>
#include <utility>

#include "engine/base/Event.h"

namespace ZEV::MVVM {

// A value that announces each new value through its `update` event (an implementation keeps the
// event as its member `update`; through the interface listeners are added and removed here).
// Implementations inherit it virtually. Handlers get the value by reference: it stays valid for the
// handler's call, and a handler that changes the value makes later handlers of the same dispatch see
// the newer value.
template <class T>
class IObservableValue {
public:
    using ValueType = T;
    using Listener = Engine::Delegate<const T&>;

    virtual ~IObservableValue() = default;

    // Appends the listener (twice added runs twice); the handle removes exactly this entry.
    virtual Engine::EventHandle AddUpdateListener(Listener listener) = 0;
    // Removes the last entry equal to the listener; one that is not there is ignored.
    virtual bool RemoveUpdateListener(const Listener& listener) = 0;
    virtual bool RemoveUpdateListener(Engine::EventHandle handle) = 0;

    virtual const T& Value() const = 0;
};

namespace detail {
template <class T>
std::type_identity<T> ObservedTypeOf(const IObservableValue<T>*);
} // namespace detail

// The value type of an observable class (S derives from IObservableValue<T> once).
template <class S>
using ObservedType = typename decltype(detail::ObservedTypeOf(static_cast<const S*>(nullptr)))::type;

// The listener operations of IObservableValue<T> over the member event `update`; the derived class
// gives Value.
template <class T>
class BaseObservableValue : public virtual IObservableValue<T> {
public:
    Engine::Event<const T&> update;

    Engine::EventHandle AddUpdateListener(typename IObservableValue<T>::Listener listener) override {
        return update.Add(std::move(listener));
    }
    bool RemoveUpdateListener(const typename IObservableValue<T>::Listener& listener) override {
        return update.Remove(listener);
    }
    bool RemoveUpdateListener(Engine::EventHandle handle) override { return update.Remove(handle); }
};

} // namespace ZEV::MVVM
