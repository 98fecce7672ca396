#pragma once
// A layout group that places its children in lines after the flex-box model: along a main axis (a
// row or a column, possibly reversed), wrapping into new lines when the next child does not fit, each
// line spread along the main axis (JustifyContent) and its children aligned across it (AlignItems).
// LayoutOrder sorts the children, LayoutPutMeInNewLine starts a line before its child (not under
// NoWrap), LayoutBreakLineAfterMe ends the line after its child (also under NoWrap). Children keep
// their main-axis size; the group's padding and child alignment are not read.
//
// On lines that do not overflow the placements equal CSS flex layout's (align-content: flex-start):
// under WrapReverse the cross alignment is mirrored inside the line, and a stretched child covers its
// line's band exactly (its leading edge on the line's, the line's size across, whatever its pivot or
// size, 0 included). The reported size differs from CSS: across it includes one distanceBetweenLines
// after the last line, and under WrapReverse it is the far edge minus the lines' total. Sizes are
// read as they are, so a stretched child keeps the line's size in later passes.
#include <utility>
#include <vector>

#include "engine/ui/layout/LayoutGroup.h"
#include "ui/layouts/FlexBoxEnums.h"

namespace ZEV::Layouts {

class FlexBoxLayoutGroup : public Engine::LayoutGroup {
public:
    Layouts::FlexDirection FlexDirection() const { return flexDirection; }
    void SetFlexDirection(Layouts::FlexDirection value) { SetProperty(flexDirection, value); }
    Layouts::FlexWrap FlexWrap() const { return flexWrap; }
    void SetFlexWrap(Layouts::FlexWrap value) { SetProperty(flexWrap, value); }
    Layouts::JustifyContent JustifyContent() const { return justifyContent; }
    void SetJustifyContent(Layouts::JustifyContent value) { SetProperty(justifyContent, value); }
    Layouts::AlignItems AlignItems() const { return alignItems; }
    void SetAlignItems(Layouts::AlignItems value) { SetProperty(alignItems, value); }
    float DistanceBetweenElements() const { return distanceBetweenElements; }
    void SetDistanceBetweenElements(float value) { SetProperty(distanceBetweenElements, value); }
    float DistanceBetweenLines() const { return distanceBetweenLines; }
    void SetDistanceBetweenLines(float value) { SetProperty(distanceBetweenLines, value); }

    // ArgumentException "Wrong direction: {0}" for a direction outside the enumeration.
    Layouts::Orientation Orientation() const;
    bool IsReverse() const { return flexWrap == Layouts::FlexWrap::WrapReverse; }

    // Each fails as Orientation does; an alignItems outside its enumeration fails with
    // ArgumentOutOfRangeException "… (Parameter 'Wrong alignItems {0}')".
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    ENGINE_DECLARE_FIELDS(FlexBoxLayoutGroup)

private:
    using Child = Engine::Ref<Engine::RectTransform>;

    // Places every child along `axis` when `placeItems`; returns the group's size.
    Engine::Vector2 Calculate(bool placeItems, int axis);
    std::vector<Child> GetChildren() const;
    void AddChildrenForCurrentLine(int axis, float lineSize);
    int MainAxis() const { return Orientation() == Layouts::Orientation::X ? 0 : 1; }
    bool MainReversed() const;

    Layouts::FlexDirection flexDirection = Layouts::FlexDirection::Row;
    Layouts::FlexWrap flexWrap = Layouts::FlexWrap::Wrap;
    Layouts::JustifyContent justifyContent = Layouts::JustifyContent::FlexStart;
    Layouts::AlignItems alignItems = Layouts::AlignItems::FlexStart;
    float distanceBetweenElements = 0;
    float distanceBetweenLines = 0;
    // The current line's children and their provisional positions (top-down), reused.
    std::vector<std::pair<Child, Engine::Vector2>> childrenPositionsInCurrentLine;
};

} // namespace ZEV::Layouts
