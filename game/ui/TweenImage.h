#pragma once
// Tween shortcuts for images. The fill and colour tweens are not registered with the image as their
// target, so TweenKill(image) does not stop them; keep the returned tween to stop one.
#include "engine/math/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

namespace Tarsk::Utils::TweenImage {

// A duration of exactly 0 sets the value at once and gives no tween.
Engine::Tween TweenFillAmount(const Engine::Ref<Engine::Image>& image, float target, float duration);
Engine::Tween TweenColor(const Engine::Ref<Engine::Image>& image, const Engine::Color& target, float duration);
// Stops, without completing, every tween whose target is the image.
void TweenKill(const Engine::Ref<Engine::Image>& image);

} // namespace Tarsk::Utils::TweenImage
