/*
 * Animates an image's fill amount or colour by giving the tween library a getter and a setter. A
 * zero duration bypasses the library and writes the target directly.
 */
#include "game/ui/TweenImage.h"

#include "engine/tween/Tweens.h"

namespace Tarsk::Utils::TweenImage {

Engine::Tween TweenFillAmount(const Engine::Ref<Engine::Image>& image, float target, float duration) {
    if (duration == 0) {
        image->SetFillAmount(target);
        return {};
    }
    // Copied because the parameter is a reference, and the tween's callbacks run after this call
    // has returned.
    Engine::Ref<Engine::Image> held = image;
    // The image may be destroyed while the tween runs, so both callbacks test it; the getter then
    // gives 0.
    return Engine::Tweens::To([held] { return held ? held->fillAmount() : 0.0f; },
                              [held](float value) {
                                  if (held) held->SetFillAmount(value);
                              },
                              target, duration);
}

Engine::Tween TweenColor(const Engine::Ref<Engine::Image>& image, const Engine::Color& target, float duration) {
    if (duration == 0) {
        image->SetColor(target);
        return {};
    }
    // Held by value and tested in each callback, as in TweenFillAmount.
    Engine::Ref<Engine::Image> held = image;
    return Engine::Tweens::To([held] { return held ? held->color() : Engine::Color(); },
                              [held](const Engine::Color& value) {
                                  if (held) held->SetColor(value);
                              },
                              target, duration);
}

void TweenKill(const Engine::Ref<Engine::Image>& image) { Engine::Tweens::Kill(image, false); }

} // namespace Tarsk::Utils::TweenImage
