#pragma once
// Children side by side from left to right (see HorizontalOrVerticalLayoutGroup).
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() = default;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    ENGINE_DECLARE_FIELDS(HorizontalLayoutGroup)
};

} // namespace Engine
