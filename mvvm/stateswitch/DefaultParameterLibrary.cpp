#include "mvvm/stateswitch/DefaultParameterLibrary.h"

#include <memory>

namespace ZEV::StateSwitch {

DefaultParameterLibrary::DefaultParameterLibrary() = default;
DefaultParameterLibrary::~DefaultParameterLibrary() = default;
DefaultParameterLibrary::DefaultParameterLibrary(const DefaultParameterLibrary&) = default;
DefaultParameterLibrary& DefaultParameterLibrary::operator=(const DefaultParameterLibrary&) = default;


namespace {
template <class TParameter>
std::unique_ptr<ParameterList<>> Wrap(std::vector<TParameter>& list, const char* name, const char* description) {
    return std::make_unique<ParameterList<TParameter>>(list, name, description);
}
} // namespace

void DefaultParameterLibrary::RegisterParameterTypes() {
    ParameterLibrary::RegisterParameterTypes();
    RegisterParameterList(Wrap(localPositions, "localPositions", "Local position"));
    RegisterParameterList(Wrap(localScale, "localScale", "Local scale"));
    RegisterParameterList(Wrap(localEuler, "localEuler", "Local euler"));
    RegisterParameterList(Wrap(gameObjectActivityParameter, "gameObjectActivityParameter", "Active"));
    RegisterParameterList(Wrap(graphicColors, "graphicColors", "Color"));
    RegisterParameterList(Wrap(rectTransformWidths, "rectTransformWidths", "Rect width"));
    RegisterParameterList(Wrap(rectTransformHeights, "rectTransformHeights", "Rect height"));
    RegisterParameterList(Wrap(rectTransformPivots, "rectTransformPivots", "Rect pivot"));
    RegisterParameterList(Wrap(canvasGroupAlphas, "canvasGroupAlphas", "Canvas group alpha"));
    RegisterParameterList(Wrap(anchoredPositions, "anchoredPositions", "Anchored positions"));
}

} // namespace ZEV::StateSwitch

// The stored fields of DefaultParameterLibrary's types.
ENGINE_DEFINE_DERIVED_FIELDS(::ZEV::StateSwitch::DefaultParameterLibrary, ParameterLibrary, localPositions, localScale,
                             localEuler, gameObjectActivityParameter, graphicColors, rectTransformWidths,
                             rectTransformHeights, canvasGroupAlphas, rectTransformPivots, anchoredPositions)
