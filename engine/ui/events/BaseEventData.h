#pragma once
// What every UI event carries: the event system it came through and whether a handler used it.
#include "engine/scene/Ref.h"

namespace Engine {

class EventSystem;
class SceneObject;

class BaseEventData {
public:
    BaseEventData() = default;
    explicit BaseEventData(const Ref<EventSystem>& eventSystem) : eventSystem_(eventSystem) {}
    virtual ~BaseEventData() = default;

    Ref<EventSystem> currentEventSystem() const { return eventSystem_; }

    // A handler marks the event as taken.
    bool used() const { return used_; }
    void Use() { used_ = true; }
    void Reset() { used_ = false; }

private:
    Ref<EventSystem> eventSystem_;
    bool used_ = false;
};

} // namespace Engine
