/*
 * Fits an element to the safe area by first stretching it over its parent and then giving it a
 * negative size delta.
 */
#include "game/ui/NotchAdjuster.h"

#include "engine/app/Screen.h"

namespace Tarsk::Code::Notch::View {

void NotchAdjuster::Setup(Engine::Rect safeArena) {
    if (!_rectTransform) _rectTransform = GetComponent<Engine::RectTransform>();
    if (!_rectTransform) return;
    _rectTransform->SetPivot({safeArena.x() > 0 ? 1.0f : 0.0f, safeArena.y() > 0 ? 1.0f : 0.0f});
    _rectTransform->SetAnchorMin({0, 0});
    _rectTransform->SetAnchorMax({1, 1});
    _rectTransform->SetAnchoredPosition({0, 0});
    // Cleared before the size is read, or the shrink of an earlier Setup would distort the new
    // one.
    _rectTransform->SetSizeDelta({0, 0});
    const Engine::Vector2 size = _rectTransform->rect().size();
    const auto width = static_cast<float>(Engine::Screen::width());
    const auto height = static_cast<float>(Engine::Screen::height());
    // A 1200 unit element on a 2400 pixel screen with a safe width of 2300 gets 1200 / 2400 * 0.9
    // * -100 = -45.
    _rectTransform->SetSizeDelta({size.x / width * 0.9f * (safeArena.width() - width),
                                  size.y / height * 0.9f * (safeArena.height() - height)});
}

} // namespace Tarsk::Code::Notch::View

// The stored fields of NotchAdjuster's types.
ENGINE_DEFINE_DERIVED_FIELDS(::Tarsk::Code::Notch::View::NotchAdjuster, Engine::Behaviour)
