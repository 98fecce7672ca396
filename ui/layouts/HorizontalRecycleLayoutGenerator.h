#pragma once
#include <cstdint>

#include "ui/layouts/Padding.h"
#include "ui/layouts/RecycleLayoutGenerator.h"

namespace ZEV::Layouts {

// Elements in one row, left to right; alignItems and justifyContent act vertically.
// The generator decides the layout's width.
class HorizontalRecycleLayoutGenerator : public RecycleLayoutGenerator {
public:
    enum class Alignment : std::int32_t { Default = 0, Top = 1, Center = 2, Bottom = 3 };

    // The object itself: editing its fields does not mark for rebuild.
    Layouts::Padding& Padding() { return padding; }
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { UpdateValue(spacing, value); }
    bool ReverseArrangement() const { return reverseArrangement; }
    void SetReverseArrangement(bool value) { UpdateValue(reverseArrangement, value); }
    Alignment AlignItems() const { return alignItems; }
    void SetAlignItems(Alignment value) { UpdateValue(alignItems, value); }
    Alignment JustifyContent() const { return justifyContent; }
    void SetJustifyContent(Alignment value) { UpdateValue(justifyContent, value); }

    ENGINE_DECLARE_FIELDS(HorizontalRecycleLayoutGenerator)

protected:
    // ArgumentException "Wrong alignment: {0}" / "Wrong justifyContent: {0}" for values outside Alignment.
    void GenerateLayoutData(LayoutData& data) override;

private:
    Layouts::Padding padding;
    float spacing = 0;
    bool reverseArrangement = false;
    Alignment alignItems = Alignment::Default;
    Alignment justifyContent = Alignment::Default;
};

} // namespace ZEV::Layouts
