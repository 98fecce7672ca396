/*
 * Turns a rectangle's world corners into screen pixels, and builds on that to express its centre
 * as a screen fraction or to nudge its anchors until it fits. The other two methods go through
 * GetScreenCorners, so they agree on camera and corner order.
 */
#include "backend/crosspromo/UIUtils.h"

#include "engine/app/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"

namespace ZevCommon::Crosspromo {

std::array<Engine::Vector2, 4> UIUtils::GetScreenCorners(const Engine::Ref<Engine::RectTransform>& rect) {
    // Stays null when there is no canvas or root canvas, and the conversion then runs without a
    // camera.
    Engine::Ref<Engine::Camera> camera;
    if (auto canvas = rect->GetComponentInParent<Engine::Canvas>(true))
        if (auto root = canvas->rootCanvas()) camera = root->eventCamera();
    const auto world = rect->GetWorldCorners();
    std::array<Engine::Vector2, 4> screen;
    for (int i = 0; i < 4; ++i) screen[i] = Engine::RectTransformUtility::WorldToScreenPoint(camera, world[i]);
    return screen;
}

Engine::Vector2 UIUtils::GetPercentPosOnScreen(const Engine::Ref<Engine::RectTransform>& rect) {
    const auto corners = GetScreenCorners(rect);
    Engine::Vector2 sum;
    for (const auto& c : corners) sum += c;
    // For example, corner x values 100, 100, 300 and 300 on a screen 1000 wide sum to 800, average
    // 200 and give 0.2.
    return Engine::Vector2(sum.x / 4 / static_cast<float>(Engine::Screen::width()),
                           sum.y / 4 / static_cast<float>(Engine::Screen::height()));
}

Engine::Vector2 UIUtils::FitOnScreen(const Engine::Ref<Engine::RectTransform>& rect, Engine::Vector2 pos,
                                     int maxFitTries, float step) {
    // The result when maxFitTries is zero or less, as the loop then leaves the rectangle
    // untouched.
    Engine::Vector2 placed = rect->anchorMin();
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    for (int i = 0; i < maxFitTries; ++i) {
        rect->SetAnchorMin(pos);
        rect->SetAnchorMax(pos);
        rect->SetAnchoredPosition(Engine::Vector2());
        // Recorded before pos is stepped, so the returned value is the anchor the rectangle really
        // has even when the tries run out.
        placed = pos;
        const auto corners = GetScreenCorners(rect);
        const auto& bottomLeft = corners[0];
        const auto& topRight = corners[2];
        if (bottomLeft.x < 0)
            pos.x += step;
        else if (bottomLeft.y < 0)
            pos.y += step;
        else if (topRight.x >= width)
            pos.x -= step;
        else if (topRight.y >= height)
            pos.y -= step;
        else
            break;
    }
    return placed;
}

} // namespace ZevCommon::Crosspromo
