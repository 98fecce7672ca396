#pragma once
// The parameter kinds of the default switch: transform, activity, colour, rectangle and alpha properties.
#include <vector>

#include "mvvm/stateswitch/AnchoredPositionParameter.h"
#include "mvvm/stateswitch/CanvasGroupAlphaParameter.h"
#include "mvvm/stateswitch/GameObjectActivityParameter.h"
#include "mvvm/stateswitch/GraphicColorParameter.h"
#include "mvvm/stateswitch/LocalEulerParameter.h"
#include "mvvm/stateswitch/LocalPositionParameter.h"
#include "mvvm/stateswitch/LocalScaleParameter.h"
#include "mvvm/stateswitch/ParameterLibrary.h"
#include "mvvm/stateswitch/RectTransformHeightParameter.h"
#include "mvvm/stateswitch/RectTransformPivotParameter.h"
#include "mvvm/stateswitch/RectTransformWidthParameter.h"

namespace ZEV::StateSwitch {

class DefaultParameterLibrary : public ParameterLibrary {
public:
    DefaultParameterLibrary();
    ~DefaultParameterLibrary() override;
    DefaultParameterLibrary(const DefaultParameterLibrary&);
    DefaultParameterLibrary& operator=(const DefaultParameterLibrary&);

    std::vector<LocalPositionParameter> localPositions;
    std::vector<LocalScaleParameter> localScale;
    std::vector<LocalEulerParameter> localEuler;
    std::vector<GameObjectActivityParameter> gameObjectActivityParameter;
    std::vector<GraphicColorParameter> graphicColors;
    std::vector<RectTransformWidthParameter> rectTransformWidths;
    std::vector<RectTransformHeightParameter> rectTransformHeights;
    std::vector<CanvasGroupAlphaParameter> canvasGroupAlphas;
    std::vector<RectTransformPivotParameter> rectTransformPivots;
    std::vector<AnchoredPositionParameter> anchoredPositions;

    ENGINE_DECLARE_FIELDS(DefaultParameterLibrary)

protected:
    // The order in which a switch applies its parameters (pivots before alphas, unlike the fields).
    void RegisterParameterTypes() override;
};

} // namespace ZEV::StateSwitch
