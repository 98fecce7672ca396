/*
 * Places children in lines along a main axis and starts a new line when one is full. The four
 * layout callbacks share one pass, Calculate: the input callbacks use only its size, the set
 * callbacks also write positions, for one axis per call. Calculate collects each line in
 * childrenPositionsInCurrentLine with provisional positions, and AddChildrenForCurrentLine then
 * applies justifyContent and alignItems. That member is scratch space, cleared when a pass starts.
 */
#include "ui/layouts/FlexBoxLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "ui/layouts/LayoutBreakLineAfterMe.h"
#include "ui/layouts/LayoutOrder.h"
#include "ui/layouts/LayoutPutMeInNewLine.h"

namespace ZEV::Layouts {

namespace {
[[noreturn]] void ThrowOutOfRange(const std::string& what) {
    throw Engine::ArgumentOutOfRangeException(
        "Specified argument was out of the range of valid values. (Parameter '" + what + "')");
}
} // namespace

// Within the class this method hides the enum of the same name, hence the Layouts:: prefixes.
Orientation FlexBoxLayoutGroup::Orientation() const {
    switch (flexDirection) {
    case Layouts::FlexDirection::Row:
    case Layouts::FlexDirection::RowReverse:
        return Layouts::Orientation::X;
    case Layouts::FlexDirection::Column:
    case Layouts::FlexDirection::ColumnReverse:
        return Layouts::Orientation::Y;
    }
    throw Engine::ArgumentException("Wrong direction: " + std::to_string(static_cast<int>(flexDirection)));
}

bool FlexBoxLayoutGroup::MainReversed() const {
    return flexDirection == Layouts::FlexDirection::RowReverse ||
           flexDirection == Layouts::FlexDirection::ColumnReverse;
}

void FlexBoxLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call comes first because Calculate works on the base class's list of children.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const float size = Calculate(false, 0).x;
    SetLayoutInputForAxis(size, size, size, 0);
}

void FlexBoxLayoutGroup::CalculateLayoutInputVertical() {
    const float size = Calculate(false, 1).y;
    SetLayoutInputForAxis(size, size, size, 1);
}

// Placing one axis still takes the full pass: line breaks depend on main sizes, and line offsets
// on cross sizes.
void FlexBoxLayoutGroup::SetLayoutHorizontal() {
    Calculate(true, 0);
}
void FlexBoxLayoutGroup::SetLayoutVertical() {
    Calculate(true, 1);
}

std::vector<FlexBoxLayoutGroup::Child> FlexBoxLayoutGroup::GetChildren() const {
    struct Entry {
        int order;
        std::size_t index;
        Child child;
    };
    std::vector<Entry> entries;
    entries.reserve(rectChildren_.size());
    for (std::size_t i = 0; i < rectChildren_.size(); ++i) {
        const auto& child = rectChildren_[i];
        auto order = child->GetComponent<LayoutOrder>();
        entries.push_back({order ? order->Order() : 0, i, child});
    }
    // A child without a LayoutOrder counts as 0, so negative orders go before it and positive ones
    // after. Ties keep their sequence: orders none, -1, none, 2 give children 1, 0, 2, 3.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    std::vector<Child> children;
    children.reserve(entries.size());
    for (auto& entry : entries)
        children.push_back(std::move(entry.child));
    return children;
}

Engine::Vector2 FlexBoxLayoutGroup::Calculate(bool placeItems, int axis) {
    const int main = MainAxis();
    const int cross = 1 - main;
    const bool reversed = MainReversed();
    const bool wrapReverse = IsReverse();
    const bool noWrap = flexWrap == Layouts::FlexWrap::NoWrap;
    const Engine::Vector2 groupSize = rectTransform()->rect().size();
    const float flexBoxSize = groupSize[main];
    const float lineStart = reversed ? flexBoxSize : 0;
    const float along = reversed ? -1.0f : 1.0f;
    const float acrossStep = wrapReverse ? -1.0f : 1.0f;

    Engine::Vector2 cursor;
    cursor[main] = lineStart;
    cursor[cross] = wrapReverse ? groupSize[cross] : 0;
    childrenPositionsInCurrentLine.clear();
    int childrenInLine = 0;
    float lineSize = 0;

    // The line is placed before its list is cleared, and the cursor moves across before lineSize
    // is reset, as both steps need the finished line's values.
    auto finishLine = [&] {
        AddChildrenForCurrentLine(axis, lineSize);
        childrenPositionsInCurrentLine.clear();
        cursor[cross] += acrossStep * (lineSize + distanceBetweenLines);
        cursor[main] = lineStart;
        childrenInLine = 0;
        lineSize = 0;
    };

    for (const Child& child : GetChildren()) {
        const Engine::Vector2 size = child->rect().size();
        // The gap after a child does not count against it. In a box of 300 with gaps of 10, two
        // children of 100 bring the cursor to 220; a third of 80 ends at 300 and fits, one of 100
        // does not.
        const bool fits =
            reversed ? cursor[main] - size[main] >= 0 : cursor[main] + size[main] <= flexBoxSize;
        // The first child of a line is accepted whatever its size, so an oversized child gets a
        // line of its own and no empty line comes before it.
        if (childrenInLine > 0 && !noWrap && (!fits || child->GetComponent<LayoutPutMeInNewLine>()))
            finishLine();
        if (placeItems) {
            Engine::Vector2 position;
            // A stored position is the child's low edge on both axes, so running backwards
            // subtracts its size: from 300, a child of 100 is stored at 200.
            position[main] = reversed ? cursor[main] - size[main] : cursor[main];
            position[cross] = wrapReverse ? cursor[cross] - size[cross] : cursor[cross];
            childrenPositionsInCurrentLine.emplace_back(child, position);
        }
        cursor[main] += along * (size[main] + distanceBetweenElements);
        lineSize = std::max(lineSize, size[cross]);
        // Counted apart from the position list, which stays empty while only measuring.
        ++childrenInLine;
        if (child->GetComponent<LayoutBreakLineAfterMe>()) finishLine();
    }
    // No later child triggers the last line's placement, so it happens here; an empty list makes
    // the call do nothing.
    AddChildrenForCurrentLine(axis, lineSize);
    childrenPositionsInCurrentLine.clear();
    cursor[cross] += acrossStep * (lineSize + distanceBetweenLines);

    Engine::Vector2 result;
    result[main] = flexBoxSize;
    result[cross] = cursor[cross];
    return result;
}

void FlexBoxLayoutGroup::AddChildrenForCurrentLine(int axis, float lineSize) {
    auto& line = childrenPositionsInCurrentLine;
    if (line.empty()) return;
    const int main = MainAxis();
    const int cross = 1 - main;
    const bool reversed = MainReversed();
    const bool wrapReverse = IsReverse();
    const float along = reversed ? -1.0f : 1.0f;
    const float flexBoxSize = rectTransform()->rect().size()[main];

    float min = line.front().second[main];
    float max = line.front().second[main] + line.front().first->rect().size()[main];
    for (const auto& [child, position] : line) {
        min = std::min(min, position[main]);
        max = std::max(max, position[main] + child->rect().size()[main]);
    }
    // The extent includes the gaps: three children of 60 with gaps of 10 take 200 of 300 and leave
    // 100. An overflowing line gets 0, so it is never pulled back.
    const float spare = std::max(0.0f, flexBoxSize - (max - min));
    const auto n = static_cast<float>(line.size());

    float shift = 0;
    float spacing = 0;
    // `spacing` is added on top of distanceBetweenElements. With 100 spare and three children,
    // SpaceBetween adds 50 between them, SpaceAround about 33.3 with half of that in front, and
    // SpaceEvenly 25 with 25 in front.
    switch (justifyContent) {
    case Layouts::JustifyContent::FlexStart:
        break;
    case Layouts::JustifyContent::FlexEnd:
        shift = spare;
        break;
    case Layouts::JustifyContent::Center:
        shift = spare * 0.5f;
        break;
    case Layouts::JustifyContent::SpaceBetween:
        // A single child stays at the line's start, which also avoids dividing by zero.
        if (line.size() > 1) spacing = spare / (n - 1);
        break;
    case Layouts::JustifyContent::SpaceAround:
        if (line.size() > 1) {
            spacing = spare / n;
            shift = spacing * 0.5f;
        } else {
            shift = spare * 0.5f;
        }
        break;
    case Layouts::JustifyContent::SpaceEvenly:
        if (line.size() > 1) {
            spacing = spare / (n + 1);
            shift = spacing;
        } else {
            shift = spare * 0.5f;
        }
        break;
    default:
        ThrowOutOfRange("Wrong justifyContent " + std::to_string(static_cast<int>(justifyContent)));
    }

    // Child k is moved by k spacings, so k must count from the line's start, which is the high end
    // when reversed.
    std::stable_sort(line.begin(), line.end(), [&](const auto& a, const auto& b) {
        return reversed ? a.second[main] > b.second[main] : a.second[main] < b.second[main];
    });
    for (std::size_t k = 0; k < line.size(); ++k) {
        const auto& [child, stored] = line[k];
        const float c = child->rect().size()[cross];
        // Across the line, from the child's provisional position (its leading edge on the line's, or
        // under WrapReverse its trailing edge on the line's far side); mirrored under WrapReverse.
        float offset = 0;
        // In a line of 50, a child of 30 is moved by 20 for FlexEnd and by 10 for Center.
        switch (alignItems) {
        case Layouts::AlignItems::FlexStart:
            break;
        case Layouts::AlignItems::FlexEnd:
            offset = lineSize - c;
            break;
        case Layouts::AlignItems::Center:
            offset = (lineSize - c) * 0.5f;
            break;
        case Layouts::AlignItems::Stretch:
            // Under WrapReverse this brings the position back to the line's low edge, from where
            // the stretched size fills the line exactly.
            offset = wrapReverse ? lineSize - c : 0;
            break;
        default:
            ThrowOutOfRange("Wrong alignItems " + std::to_string(static_cast<int>(alignItems)));
        }
        Engine::Vector2 position = stored;
        position[main] += along * (shift + spacing * static_cast<float>(k));
        position[cross] += wrapReverse ? -offset : offset;

        // Only the cross axis is stretched; along the main axis the child is positioned without
        // passing a size.
        if (axis == cross && alignItems == Layouts::AlignItems::Stretch)
            SetChildAlongAxis(child, axis, position[axis], lineSize);
        else
            SetChildAlongAxis(child, axis, position[axis]);
    }
}

} // namespace ZEV::Layouts

// The stored fields of FlexBoxLayoutGroup's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::Layouts::FlexBoxLayoutGroup, Engine::LayoutGroup, flexDirection, flexWrap,
                             justifyContent, alignItems, distanceBetweenElements, distanceBetweenLines)
