/*
 * Options of the flex box layout, named as in CSS flexbox, with explicit numbers so that
 * reordering the names does not change a stored value's meaning.
 */
#pragma once
#include <cstdint>

namespace ZEV::Layouts {

enum class FlexDirection : std::int32_t { Row = 0, RowReverse = 1, Column = 2, ColumnReverse = 3 };
// A zero value wraps, unlike CSS, where nowrap is the initial value.
enum class FlexWrap : std::int32_t { Wrap = 0, NoWrap = 1, WrapReverse = 2 };
enum class JustifyContent : std::int32_t {
    FlexStart = 0,
    FlexEnd = 1,
    Center = 2,
    SpaceBetween = 3,
    SpaceAround = 4,
    SpaceEvenly = 5
};
enum class AlignItems : std::int32_t { FlexStart = 0, FlexEnd = 1, Center = 2, Stretch = 3 };
enum class Orientation : std::int32_t { X = 0, Y = 1 };

} // namespace ZEV::Layouts
