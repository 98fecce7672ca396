#pragma once
#include "engine/math/Vector2.h"

namespace ZEV::Layouts {

// Given a normalized target of the scroll view, answers the target it prefers.
class IAdvancedScrollRectAnchorConstraint {
public:
    virtual ~IAdvancedScrollRectAnchorConstraint() = default;
    virtual Engine::Vector2 Apply(Engine::Vector2 position) = 0;
};

} // namespace ZEV::Layouts
