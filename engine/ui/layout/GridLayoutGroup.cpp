/*
 * Measures and places children in equal cells. The horizontal input pass gathers the children
 * through the base class and reports a width; the vertical input pass turns their count into rows
 * and reports a height. The horizontal set pass fixes anchors and cell sizes only, and the
 * vertical one works out the grid and writes both coordinates of each child. A flexible grid's
 * height depends on how many columns fit the current width, so the width must be set before the
 * vertical input pass runs.
 */
#include "engine/ui/layout/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace Engine {

namespace {
// Without overflow for per = INT_MAX (cells of no size fit without end).
int CeilDiv(int count, int per) { return count / per + (count % per > 0 ? 1 : 0); }
} // namespace

// Adding one spacing to the inner size makes every cell cost a full step. For cells of 100 with
// spacing 10, an inner size of 320 gives 330 / 110 = 3 cells, and 319 gives 2. A step of zero or
// less has no limit, so callers must cope with INT_MAX.
int GridLayoutGroup::FittingCells(int axis) const {
    float step = cellSize_[axis] + spacing_[axis];
    if (step <= 0) return INT_MAX;
    float size = rectTransform()->rect().size()[axis];
    float padding = static_cast<float>(axis == 0 ? this->padding().horizontal() : this->padding().vertical());
    // The last cell needs no spacing after it; the small slack absorbs rounding.
    return std::max(1, static_cast<int>(std::floor((size - padding + spacing_[axis] + 0.001f) / step)));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(rectChildren_.size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // Five children in two fixed rows need CeilDiv(5, 2) = 3 columns.
        minColumns = preferredColumns = CeilDiv(count, constraintCount_);
    } else {
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    float padding = static_cast<float>(this->padding().horizontal());
    float step = cellSize_.x + spacing_.x;
    // The step counts a spacing after each column, so one is taken off: three columns of 100 with
    // spacing 10 come to 330 - 10 = 320 plus padding.
    SetLayoutInputForAxis(padding + step * static_cast<float>(minColumns) - spacing_.x,
                          padding + step * static_cast<float>(preferredColumns) - spacing_.x, -1, 0);
}

// Uses the children collected by the horizontal input pass. Seven children with three fitting
// columns give three rows.
void GridLayoutGroup::CalculateLayoutInputVertical() {
    int count = static_cast<int>(rectChildren_.size());
    int rows = 1;
    if (constraint_ == Constraint::FixedColumnCount)
        rows = CeilDiv(count, constraintCount_);
    else if (constraint_ == Constraint::FixedRowCount)
        rows = constraintCount_;
    else
        rows = CeilDiv(count, FittingCells(0));
    float space = static_cast<float>(padding().vertical()) + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() { SetCellsAlongAxis(0); }

void GridLayoutGroup::SetLayoutVertical() { SetCellsAlongAxis(1); }

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    int count = static_cast<int>(rectChildren_.size());
    if (axis == 0) {
        // Sizes first, positions in the vertical step, when the sizes are final.
        for (const auto& child : rectChildren_) {
            // Both position axes are claimed here, although the vertical step writes them.
            tracker_.Add(this, child,
                         DrivenProperties::Anchors | DrivenProperties::AnchoredPosition | DrivenProperties::SizeDelta);
            if (child->anchorMin() != Vector2::up()) child->SetAnchorMin(Vector2::up());
            if (child->anchorMax() != Vector2::up()) child->SetAnchorMax(Vector2::up());
            if (child->sizeDelta() != cellSize_) child->SetSizeDelta(cellSize_);
        }
        return;
    }
    // The clamps below need an upper bound of at least 1, which an empty group would not give.
    if (count == 0) return;

    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = count > columns ? CeilDiv(count, columns) : 1;
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = count > rows ? CeilDiv(count, rows) : 1;
    } else {
        columns = FittingCells(0);
        rows = FittingCells(1);
    }

    bool horizontalFirst = startAxis_ == Axis::Horizontal;
    int perLine = horizontalFirst ? columns : rows;
    int usedColumns, usedRows;
    if (horizontalFirst) {
        usedColumns = std::clamp(columns, 1, count);
        // Only occupied lines count towards the block that gets aligned: five children, three per
        // line, with room for four rows, use clamp(4, 1, 2) = 2 rows.
        usedRows = std::clamp(rows, 1, CeilDiv(count, perLine));
    } else {
        usedRows = std::clamp(rows, 1, count);
        usedColumns = std::clamp(columns, 1, CeilDiv(count, perLine));
    }
    Vector2 required(static_cast<float>(usedColumns) * cellSize_.x + static_cast<float>(usedColumns - 1) * spacing_.x,
                     static_cast<float>(usedRows) * cellSize_.y + static_cast<float>(usedRows - 1) * spacing_.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    // The corner's value holds two choices: the remainder by 2 is the right side, the quotient the
    // bottom. LowerRight = 3 gives 1 for both.
    bool fromRight = static_cast<int>(startCorner_) % 2 == 1;
    bool fromBottom = static_cast<int>(startCorner_) / 2 == 1;

    for (int i = 0; i < count; ++i) {
        // With three per line, child 5 lands in column 2, row 1 when filling horizontally, and in
        // column 1, row 2 when filling vertically. Starting from the right mirrors the column:
        // with three used columns, 2 becomes 0.
        int column = horizontalFirst ? i % perLine : i / perLine;
        int row = horizontalFirst ? i / perLine : i % perLine;
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        const auto& child = rectChildren_[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * static_cast<float>(column), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * static_cast<float>(row), cellSize_.y);
    }
}

} // namespace Engine

// The stored fields of GridLayoutGroup's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Engine::GridLayoutGroup, LayoutGroup, startCorner_, startAxis_, cellSize_, spacing_,
                             constraint_, constraintCount_)
