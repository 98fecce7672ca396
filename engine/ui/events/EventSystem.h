#pragma once
// Pointer input for the UI. Tests and the runner inject presses, moves, releases and wheel scrolls;
// they are queued and handled in order in the input phase of the next frame. Each event raycasts
// every active GraphicRaycaster (higher canvas sortingOrder first, then topmost graphic, then nearer)
// and delivers to the handler roles of EventHandlers.h, on the object hit or its nearest ancestor
// with a handler:
//   press:   enter/exit as the pointer moved, pointer down (the object that took it, or else the
//            nearest click handler, becomes the pressed object; selection moves to it or is
//            cleared), then initialize-potential-drag on the nearest drag handler
//   move:    enter/exit; while pressed, begin-drag once the pointer has moved pixelDragThreshold
//            from the press (at once when the handler cleared useDragThreshold), then drag; a drag
//            takes the press away (pointer up on the pressed object, no click)
//   release: pointer up on the pressed object, click when released over it and still eligible, drop
//            on the object under the pointer and end-drag after a drag
//   scroll:  scroll on the nearest scroll handler under the pointer
//   submit:  submit on the selected object
// The last enabled event system is the current one.
#include <deque>
#include <map>
#include <vector>

#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class EventSystem : public UIBehaviour {
public:
    EventSystem() = default;

    static Ref<EventSystem> current();

    Ref<SceneObject> currentSelectedGameObject() const { return selected_; }
    // Deselects the old object (IDeselectHandler) and selects the new one (ISelectHandler), handing
    // them the event that caused it (a fresh one without).
    void SetSelectedGameObject(const Ref<SceneObject>& selected);
    void SetSelectedGameObject(const Ref<SceneObject>& selected, BaseEventData& eventData);
    int pixelDragThreshold() const { return pixelDragThreshold_; }
    void SetPixelDragThreshold(int pixels) { pixelDragThreshold_ = pixels; }

    using InputButton = PointerEventData::InputButton;
    void InjectPointerDown(const Vector2& position, int pointerId = 0, InputButton button = InputButton::Left);
    void InjectPointerMove(const Vector2& position, int pointerId = 0);
    void InjectPointerUp(const Vector2& position, int pointerId = 0);
    void InjectScroll(const Vector2& position, const Vector2& scrollDelta);
    // The submit key: ISubmitHandler on the selected object.
    void InjectSubmit();
    // A press and a release at one point.
    void InjectClick(const Vector2& position, int pointerId = 0);
    // A press, `steps` even moves to `to` and a release there.
    void InjectDrag(const Vector2& from, const Vector2& to, int steps = 4, int pointerId = 0);

    // The hits under a pointer, in delivery order.
    std::vector<RaycastResult> RaycastAll(const PointerEventData& eventData) const;
    // Whether the pointer is over an object that raycasts hit.
    bool IsPointerOverGameObject(int pointerId = 0) const;

    // Engine use: handles the queued input (input phase).
    static void ProcessInjectedInput();

    ENGINE_DECLARE_FIELDS(EventSystem)

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    enum class Kind { Down, Move, Up, Scroll, Submit };
    struct Injected {
        Kind kind;
        Vector2 position;
        int pointerId;
        InputButton button;
        Vector2 scrollDelta;
    };

    struct PointerState {
        PointerEventData data;
        bool down = false;
    };

    void Process(const Injected& input);
    PointerState& Pointer(int id);
    void UpdatePointer(PointerEventData& data, const Vector2& position);
    void HandleEnterExit(PointerEventData& data, const Ref<SceneObject>& newEnter);
    void Press(PointerEventData& data);
    void Drag(PointerEventData& data);
    void Release(PointerEventData& data);
    void Scroll(PointerEventData& data, const Vector2& delta);

    int pixelDragThreshold_ = 10;
    Ref<SceneObject> selected_;
    std::deque<Injected> queue_;
    std::map<int, PointerState> pointers_;
};

} // namespace Engine
