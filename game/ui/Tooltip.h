#pragma once
// Detects a long press on one element: a press held holdDuration seconds of scaled game time, with the
// primary pointer still down and less than MaxDelta pixels from where it pressed, invokes onLongPress.
// Releasing does not end the wait; the hold is tested when it runs out. A new press replaces the
// pending one, and destroying the element cancels it.
#include <memory>

#include "engine/base/Event.h"
#include "engine/math/Vector3.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"

namespace Tarsk::Views {

class Tooltip : public Engine::UIBehaviour, public Engine::IPointerDownHandler {
public:
    using ElementPressedEvent = Engine::Event<>;
    static constexpr float MaxDelta = 70;

    Tooltip() = default;

    // Seconds of scaled game time; serialised.
    float holdDuration = 0.5f;

    ElementPressedEvent& onLongPress() { return m_OnLongPress; }

    void OnPointerDown(Engine::PointerEventData& eventData) override;

    ENGINE_DECLARE_FIELDS(Tooltip)

protected:
    void OnDestroy() override;

private:
    static Engine::Task<> WaitForLongPress(Engine::Ref<Tooltip> self, float duration, Engine::CancellationToken token);
    static Engine::Vector3 PointerPosition();
    static bool PointerHeld();

    ElementPressedEvent m_OnLongPress;
    std::unique_ptr<Engine::CancellationTokenSource> pointerExitOrUpCancellation;
    Engine::Vector3 origin;
};

} // namespace Tarsk::Views
