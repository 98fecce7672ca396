#pragma once
// A publish-and-subscribe channel: an ordered list of callbacks, each listed at most once, that a
// dispatch calls with the same payload. Callbacks compare as engine delegates do: a member-function
// callback by (object, method), a lambda by a copy of its delegate.
//
// Dispatch follows Engine::Event: a callback removed during a dispatch (by an earlier callback, or by
// destroying the watcher that listed it) is not called by it, and one added during it waits for the
// next. A dispatch allocates nothing. A failing callback ends the dispatch and the failure reaches its
// caller. Signal<> to Signal<T, U, V, W>; payloads are passed by const reference.
#include "engine/base/Event.h"
#include "game/context/ISignal.h"

namespace Tarsk::Code::Signals {

template <class... T> class Signal : public virtual ISignal {
    static_assert(sizeof...(T) <= 4, "a signal carries at most four values");

public:
    using Callback = Engine::Delegate<const T&...>;

    // A callback already listed is not listed again. Returns this signal, so calls chain.
    Signal& AddListener(Callback callback) {
        if (!listeners.Contains(callback)) listeners.Add(std::move(callback));
        return *this;
    }

    // Lists the callback and gives the subscription that takes it out again. A callback listed already
    // gives an empty subscription: that listing belongs to whoever made it.
    [[nodiscard]] Engine::Subscription Subscribe(Callback callback) {
        if (listeners.Contains(callback)) return {};
        return listeners.Subscribe(std::move(callback));
    }

    // Removing a callback that is not listed changes nothing.
    void RemoveListener(const Callback& callback) { listeners.Remove(callback); }

    void Dispatch(const T&... payload) const { listeners.Invoke(payload...); }
    // The callbacks listed.
    std::size_t Count() const { return listeners.Count(); }

private:
    Engine::Event<const T&...> listeners;
};

} // namespace Tarsk::Code::Signals
