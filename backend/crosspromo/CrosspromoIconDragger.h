#pragma once
// Lets the player drag the icon and turns a short press into a tap (all times in real seconds since
// start-up):
//   pointer down  only inside the screen rectangle of the icon's first child (the tap area), at the
//                 touch with the event's pointer id (the current anchor without one): "hold" true
//   every GUI pass  while held the icon follows the finger (factor 0.15), and until 1 s after release;
//                 then it glides back to where it started (factor 0.2); a step runs only once more
//                 than 0.01 s passed since the last one
//   pointer up    within 0.25 s of the press: the trigger "open", and onClick 0.5 s later (not when
//                 the icon is gone by then); later: "hold" false
// destPercentPos starts at the icon's place, so an icon nobody touched does not move.
#include "backend/crosspromo/CrosspromoCallbacks.h"
#include "engine/animation/Animator.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/events/EventHandlers.h"

namespace ZevCommon::Crosspromo {

class CrosspromoIconDragger : public Engine::Behaviour, public Engine::IPointerDownHandler, public Engine::IPointerUpHandler {
public:
    CrosspromoIconDragger() = default;

    CrosspromoClickCallback onClick;
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::Animator> animation;
    bool pointerDown = false;
    bool treatLikeAClick = false;
    int fingerId = -1;
    float downTime = 0;
    float upTime = 0;
    Engine::Vector2 basePercentPos;
    Engine::Vector2 destPercentPos;
    static constexpr float MOVE_AFTER_DURATION = 0.25f;
    static constexpr float SMOOTH_MOVE_FACTOR = 0.15f;
    static constexpr float SMOOTH_RETURN_FACTOR = 0.2f;
    static constexpr float MOVE_UPDATE_INTERVALS = 0.01f;
    static constexpr float RETURN_AFTER_DURATION = 1.0f;
    static constexpr float CLICK_CALLBACK_DELAY = 0.5f;
    float lastUpdateTime = 0;

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    ENGINE_DECLARE_FIELDS(CrosspromoIconDragger)

protected:
    void Start() override;
    void OnGUI() override;

private:
    Engine::Vector2 PointerPercentPos(int pointerId) const;
    void MoveTowards(const Engine::Vector2& target, float factor);
    void SetUp();
    bool setUp_ = false;
};

} // namespace ZevCommon::Crosspromo
