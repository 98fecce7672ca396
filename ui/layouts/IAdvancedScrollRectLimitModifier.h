#pragma once

namespace ZEV::Layouts {

class AdvancedScrollRect;

// Run at every bounds update after the limits were reset to 0..1; may move or widen them
// (minNormalizedPosition, maxNormalizedPosition). Runs often, so it must be cheap.
class IAdvancedScrollRectLimitModifier {
public:
    virtual ~IAdvancedScrollRectLimitModifier() = default;
    virtual void Apply(AdvancedScrollRect& scroll) = 0;
};

} // namespace ZEV::Layouts
