#pragma once
// Conversions between interface rectangles and fractions of the screen (0 to 1 from the bottom left).
#include <array>

#include "engine/math/Vector2.h"
#include "engine/scene/RectTransform.h"

namespace ZevCommon::Crosspromo {

class UIUtils {
public:
    // The rectangle's corners in screen pixels (bottom-left, top-left, top-right, bottom-right), seen
    // through its canvas's camera (none for an overlay).
    static std::array<Engine::Vector2, 4> GetScreenCorners(const Engine::Ref<Engine::RectTransform>& rect);
    // The average of the four corners in screen pixels, divided by the screen width and height.
    static Engine::Vector2 GetPercentPosOnScreen(const Engine::Ref<Engine::RectTransform>& rect);
    // At most maxFitTries times: both anchors to pos and the anchored position to zero; then pos moves
    // by step into the screen along the first side that sticks out (left, bottom, right, top in that
    // order), or the loop stops once the rectangle lies inside. Returns the last anchor set.
    static Engine::Vector2 FitOnScreen(const Engine::Ref<Engine::RectTransform>& rect, Engine::Vector2 percentPosOnScreen,
                                       int maxFitTries, float alignToFitPercentStep);
};

} // namespace ZevCommon::Crosspromo
