#pragma once
// The base of the UI components: a behaviour that also runs while the application is not playing (a
// layout is laid out and a text is built in edit mode too), with the notifications UI code reacts to.
#include "engine/scene/Behaviour.h"

namespace Engine {

class UIBehaviour : public Behaviour {
public:
    // Active and enabled, in the UI's sense.
    virtual bool IsActive() const { return isActiveAndEnabled(); }

    // Canvas groups call it on the behaviours of their subtree when a group setting changes.
    virtual void OnCanvasGroupChanged() {}

    ENGINE_DECLARE_FIELDS(UIBehaviour)

protected:
    UIBehaviour();
};

} // namespace Engine
