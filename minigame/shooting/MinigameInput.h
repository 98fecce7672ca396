/*
 * Splits an on-screen stick into a base that reports and subclasses that hold the state. The base
 * polls the two virtual getters once per late update, so several pointer events within one frame
 * lead to at most one call per listener. AnalogInput measures the pointer itself;
 * DynamicAnalogInput wraps such a stick, answers from it and adds the movement of the stick under
 * the finger.
 */
#pragma once
// On-screen sticks of the hunt: each publishes a pressed flag and a stick vector to listeners that
// scene data registers; listeners hear only changes (late update).
#include <functional>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/PointerEventData.h"

namespace Assets::Code::Minigame::Gameplay::AlternativeInputs {

class MinigameInput : public Engine::Behaviour {
public:
    using OnPressedChangedEvent = std::function<void(bool)>;
    using OnVectorChangedEvent = std::function<void(Engine::Vector2)>;

    // Both sticks here return a length of at most 1, and (0, 0) when released.
    virtual Engine::Vector2 GetInputVector() const = 0;
    virtual bool IsInputPressed() const = 0;

    // Each listener only when given.
    void RegisterListener(OnPressedChangedEvent ev1, OnVectorChangedEvent ev2);
    void ClearListeners();

    ENGINE_DECLARE_FIELDS(MinigameInput)

protected:
    // A subclass with its own LateUpdate has to call this one, or its listeners hear nothing.
    void LateUpdate() override;

private:
    std::vector<OnPressedChangedEvent> pressedEvents;
    std::vector<OnVectorChangedEvent> vectorEvents;
    // The last reported state; it starts centred and released, so a stick at rest reports nothing.
    Engine::Vector2 lastVector;
    bool lastInputPressed = false;
};

} // namespace Assets::Code::Minigame::Gameplay::AlternativeInputs

namespace WQ::Scripts::Input {

using Assets::Code::Minigame::Gameplay::AlternativeInputs::MinigameInput;

// A stick that stays in place. The pointer's offset in its rectangle drives both the published
// vector and the knob, which merely trails behind it.
class AnalogInput : public MinigameInput,
                    public virtual Engine::IPointerDownHandler,
                    public virtual Engine::IDragHandler,
                    public virtual Engine::IPointerUpHandler {
public:
    Engine::Ref<Engine::RectTransform> centralImage;
    // The farthest pointer offset, multiplied by the stick's world x scale: 50 at a scale of 2
    // allows 100.
    float range = 50;
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::Canvas> rootPanel;
    Engine::Ref<Engine::Transform> gaugeAnimation;
    Engine::Ref<Engine::Image> gaugeSpriteGlow;

    Engine::Vector2 GetInputVector() const override;
    bool IsInputPressed() const override { return isPressed; }
    const Engine::Vector2& Pointer() const { return pointer; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;
    // Released: the knob goes home and the stick is no longer pressed.
    void Release();
    // The stick's own rectangle.
    Engine::Ref<Engine::RectTransform> Rect() const;

    ENGINE_DECLARE_FIELDS(AnalogInput)

protected:
    void Awake() override;
    void Update() override;

private:
    void PointTo(const Engine::PointerEventData& eventData);

    // Already limited to the scaled range when stored.
    Engine::Vector2 pointer;
    bool isPressed = false;
    Engine::Vector3 baseScale = Engine::Vector3::one();
};

// A stick that shifts its inner stick after a pointer leaving its reach and brings it home on
// release. Without an inner stick it reads as centred and released.
class DynamicAnalogInput : public MinigameInput,
                           public virtual Engine::IPointerDownHandler,
                           public virtual Engine::IDragHandler,
                           public virtual Engine::IPointerUpHandler {
public:
    Engine::Ref<AnalogInput> innerAnalog;
    // The area pointer positions are measured in; the object's own rectangle when not set.
    Engine::Ref<Engine::RectTransform> rect;
    Engine::Ref<Engine::Canvas> rootPanel;

    Engine::Vector2 GetInputVector() const override;
    bool IsInputPressed() const override;
    const Engine::Vector3& TargetPos() const { return targetPos; }
    const Engine::Vector3& BasePos() const { return basePos; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    ENGINE_DECLARE_FIELDS(DynamicAnalogInput)

protected:
    void Start() override;
    void Update() override;

private:
    Engine::Vector3 basePos;
    // Where Update moves the inner stick; it equals basePos until a drag goes beyond the stick's
    // edge.
    Engine::Vector3 targetPos;
};

} // namespace WQ::Scripts::Input
