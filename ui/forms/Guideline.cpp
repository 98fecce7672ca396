/*
 * Converts a guideline between its stored fields and two-dimensional vectors, in which the axis
 * across the line carries the value and the other is 0 or spans 0 to 1.
 */
#include "ui/forms/Guideline.h"

#include "engine/app/Application.h"
#include "engine/math/Mathf.h"

namespace ZEV::Forms {

bool Guideline::IsLocked() const { return Engine::Application::isPlaying() || isLocked; }

Engine::Vector2 Guideline::OffsetVector() const {
    const float value = static_cast<float>(offset);
    return orientation == Orientation::Vertical ? Engine::Vector2(value, 0) : Engine::Vector2(0, value);
}

void Guideline::SetOffsetVector(const Engine::Vector2& value) {
    // The other component of value is dropped: for a vertical line (2.6, 7) stores 3.
    offset = Engine::Mathf::RoundToInt(orientation == Orientation::Vertical ? value.x : value.y);
}

Engine::Vector2 Guideline::AnchorBeginVector() const {
    return orientation == Orientation::Vertical ? Engine::Vector2(anchor.x, 0) : Engine::Vector2(0, anchor.y);
}

Engine::Vector2 Guideline::AnchorEndVector() const {
    // With anchor.x 0.25 a vertical line runs from (0.25, 0) to (0.25, 1); offset is not included.
    return orientation == Orientation::Vertical ? Engine::Vector2(anchor.x, 1) : Engine::Vector2(1, anchor.y);
}

} // namespace ZEV::Forms

// The stored fields of Guideline's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Forms::Guideline, Engine::DataAsset, anchor, offset, orientation, isLocked)
