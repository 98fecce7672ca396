#pragma once
// The nine anchor points of a box, row by row from the top: the alignment of texts and of the
// children of layout groups.
namespace Engine {

enum class TextAnchor {
    UpperLeft = 0,
    UpperCenter = 1,
    UpperRight = 2,
    MiddleLeft = 3,
    MiddleCenter = 4,
    MiddleRight = 5,
    LowerLeft = 6,
    LowerCenter = 7,
    LowerRight = 8,
};

// 0 for the left column, 0.5 for the centre, 1 for the right.
constexpr float HorizontalAlignment(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) % 3) * 0.5f; }
// 0 for the upper row, 0.5 for the middle, 1 for the lower.
constexpr float VerticalAlignment(TextAnchor anchor) { return static_cast<float>(static_cast<int>(anchor) / 3) * 0.5f; }

} // namespace Engine
