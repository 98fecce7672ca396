#pragma once
#include "engine/base/Event.h"

namespace ZEV::Base {

// Announces that something about it changed through the parameterless event `update`; listeners
// re-read what they need. Through the interface a listener is added and removed by these two
// operations (an implementation keeps the event itself as its member `update`).
class IObservable {
public:
    virtual ~IObservable() = default;

    // Appends the listener (a listener added twice runs twice); the handle removes exactly this entry.
    virtual Engine::EventHandle AddUpdateListener(Engine::Delegate<> listener) = 0;
    // Removes the last entry equal to the listener (same object and member function, or same free
    // function); a listener that is not there is ignored.
    virtual bool RemoveUpdateListener(const Engine::Delegate<>& listener) = 0;
    virtual bool RemoveUpdateListener(Engine::EventHandle handle) = 0;
};

} // namespace ZEV::Base
