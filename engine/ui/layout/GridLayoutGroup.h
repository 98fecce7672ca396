#pragma once
// Children in a grid of equal cells (cellSize, with spacing between cells). Children fill the grid
// along startAxis from startCorner. The number of columns (or rows) is fixed by the constraint, or,
// when flexible, as many as fit the group's width (height). The block of used cells is placed in the
// group by the child alignment. Children take the cell size; the group reports the size its cells
// need (flexible: min one column, preferred a square-ish grid of ceil(sqrt(n)) columns).
#include "engine/ui/layout/LayoutGroup.h"

namespace Engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;

    Corner startCorner() const { return startCorner_; }
    void SetStartCorner(Corner value) { SetProperty(startCorner_, value); }
    Axis startAxis() const { return startAxis_; }
    void SetStartAxis(Axis value) { SetProperty(startAxis_, value); }
    Vector2 cellSize() const { return cellSize_; }
    void SetCellSize(const Vector2& value) { SetProperty(cellSize_, value); }
    Vector2 spacing() const { return spacing_; }
    void SetSpacing(const Vector2& value) { SetProperty(spacing_, value); }
    Constraint constraint() const { return constraint_; }
    void SetConstraint(Constraint value) { SetProperty(constraint_, value); }
    // At least 1.
    int constraintCount() const { return constraintCount_; }
    void SetConstraintCount(int value) { SetProperty(constraintCount_, value < 1 ? 1 : value); }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    ENGINE_DECLARE_FIELDS(GridLayoutGroup)

private:
    void SetCellsAlongAxis(int axis);
    // Cells that fit along the axis of the group's current size (at least 1).
    int FittingCells(int axis) const;

    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Vector2 cellSize_{100, 100};
    Vector2 spacing_;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

} // namespace Engine
