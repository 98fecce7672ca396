#pragma once
#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/scene/DataAsset.h"

namespace ZEV::Forms {

// A line of a form: a fraction of the form's rectangle (x for a vertical line, y for a horizontal one)
// plus a whole number of grid cells.
class Guideline : public Engine::DataAsset {
public:
    enum class Orientation : std::int32_t { Vertical = 0, Horizontal = 1 };

    // Always true while the game runs.
    bool IsLocked() const;
    void SetIsLocked(bool locked) { isLocked = locked; }
    // (offset, 0) for a vertical line, (0, offset) for a horizontal one; set rounds halves to even.
    Engine::Vector2 OffsetVector() const;
    void SetOffsetVector(const Engine::Vector2& value);
    // The ends of the line in normalised form space.
    Engine::Vector2 AnchorBeginVector() const;
    Engine::Vector2 AnchorEndVector() const;

    Engine::Vector2 anchor;
    std::int32_t offset = 0;
    Orientation orientation = Orientation::Vertical;
    bool isLocked = false;

    ENGINE_DECLARE_FIELDS(Guideline)
};

} // namespace ZEV::Forms
