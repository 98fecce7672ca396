#pragma once
// An empty component of the sample scenes. It overrides neither Start nor Update, so the frame
// passes drop it after its first visit: its steps do nothing either way.
#include "engine/scene/Behaviour.h"

class layout : public Engine::Behaviour {
public:
    layout() = default;
    ENGINE_DECLARE_FIELDS(layout)
};
