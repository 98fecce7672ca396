#pragma once
// A publish-and-subscribe channel: an ordered list of callbacks, each listed at most once, that a
// dispatch calls with the same payload. Callbacks compare as engine delegates do: a member-function
// callback by (object, method), a lambda by a copy of its delegate.
//
// The list is copy-on-write: adding or removing replaces it, and a dispatch runs over the list as it
// stood when it began, so changes made by callbacks take effect from the next dispatch. A dispatch
// allocates nothing. A failing callback ends the dispatch and the failure reaches its caller.
// Signal<> to Signal<T, U, V, W>; payloads are passed by const reference.
#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "game/context/ISignal.h"

namespace Tarsk::Code::Signals {

template <class... T> class Signal : public virtual ISignal {
    static_assert(sizeof...(T) <= 4, "a signal carries at most four values");

public:
    using Callback = Engine::Delegate<const T&...>;

    // A callback already listed is not listed again. Returns this signal, so calls chain.
    Signal& AddListener(Callback callback) {
        if (listeners && std::find(listeners->begin(), listeners->end(), callback) != listeners->end())
            return *this;
        auto next = listeners ? std::make_shared<List>(*listeners) : std::make_shared<List>();
        next->push_back(std::move(callback));
        listeners = std::move(next);
        return *this;
    }

    // Removing a callback that is not listed changes nothing.
    void RemoveListener(const Callback& callback) {
        if (!listeners) return;
        auto found = std::find(listeners->rbegin(), listeners->rend(), callback);
        if (found == listeners->rend()) return;
        if (listeners->size() == 1) {
            listeners.reset();
            return;
        }
        auto next = std::make_shared<List>();
        next->reserve(listeners->size() - 1);
        auto skipped = std::next(found).base();
        for (auto it = listeners->begin(); it != listeners->end(); ++it)
            if (it != skipped) next->push_back(*it);
        listeners = std::move(next);
    }

    void Dispatch(const T&... payload) const {
        std::shared_ptr<const List> snapshot = listeners;
        if (!snapshot) return;
        for (const Callback& callback : *snapshot)
            callback(payload...);
    }

private:
    using List = std::vector<Callback>;
    std::shared_ptr<const List> listeners;
};

} // namespace Tarsk::Code::Signals
