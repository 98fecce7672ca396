#pragma once
// Turns the scroll view on the same object into a paged carousel: lays the content's children out in
// a row or a column (autoLayout), snaps the content so that one item is centred in the view, wraps the
// items around for endless scrolling (infiniteScroll), scales and fades them by their distance from
// the centre, draws the centred item on top, and spins through whole turns to land on an item
// (Animate).
//
// Items are indexed in the content's child order at set-up. Each frame runs, in this order: selection
// and snapping, the wrap step, the distance effects, the drawing order, then the content's velocity.
// While a spin runs it alone moves the content (the snap step waits); its end counts as the end of the
// snap, so ItemChanged comes once, from the spin.
#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/base/Event.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/events/EventHandlers.h"
#include "ui/layouts/Padding.h"

namespace Tarsk::Views {

class ScrollSnap : public Engine::UIBehaviour,
                   public Engine::IBeginDragHandler,
                   public Engine::IDragHandler,
                   public Engine::IEndDragHandler,
                   public Engine::IPointerDownHandler,
                   public Engine::IPointerUpHandler {
public:
    enum class MovementPlane : int { None = 0, Vertical = 1, Horizontal = 2 };
    enum class SizeType : int { Override = 0, Default = 1 };

    ScrollSnap() = default;

    Engine::Ref<Engine::RectTransform> content() const;
    // The scroll view's viewport, or its own rectangle when it has none.
    Engine::Ref<Engine::RectTransform> viewport() const;
    int childCount() const;
    bool isHorizontal() const { return movementPlane == MovementPlane::Horizontal; }
    bool isVertical() const { return movementPlane == MovementPlane::Vertical; }

    // Finds the scroll view and collects every graphic (inactive ones too) of each content child.
    void Initialize();
    // Lays out (autoLayout), prepares the wrap (infiniteScroll) and centres `startingItem` (the last
    // child when there are fewer; with no child the content stays).
    void Setup();
    // One frame of the carousel, with the frame time of the current frame.
    void FrameStep();

    // Before set-up only sets the starting item; afterwards snaps to the item unless it is the current one.
    void GoToItem(int itemIndex);
    void AddVelocity(const Engine::Vector2& velocity, bool resetSelection);
    // Spins `loopCount` whole content lengths plus the way to the item, over `duration` seconds. Before
    // creation or set-up it only warns.
    void Animate(int itemIndex, int loopCount, float duration);

    Engine::Vector2 GetTargetPosition(int itemIndex) const;
    Engine::Vector2 GetDisplacementFromCenter(int index) const;
    // Ties go to the lower index; with no items the previous nearest item.
    int GetNearestItem();

    void OnBeginDrag(Engine::PointerEventData& eventData) override;
    void OnDrag(Engine::PointerEventData& eventData) override;
    void OnEndDrag(Engine::PointerEventData& eventData) override;
    void OnPointerDown(Engine::PointerEventData& eventData) override;
    void OnPointerUp(Engine::PointerEventData& eventData) override;

    bool IsInitialized() const { return isInitialized; }
    bool IsSetup() const { return isSetup; }
    int CurrentItem() const { return currentItem; }
    int TargetItem() const { return targetItem; }
    int NearestItem() const { return nearestItem; }
    bool IsItemSelected() const { return isItemSelected; }
    bool IsDragging() const { return isDragging; }
    bool IsPointerDown() const { return isPointerDown; }
    float ContentLength() const { return contentLength; }
    Engine::Vector2 ItemOffset() const { return itemOffset; }
    Engine::Vector2 Velocity() const { return velocity; }
    bool IsAnimating() const { return animationRoutine.running(); }
    const std::vector<Engine::Ref<Engine::RectTransform>>& ItemRectTransforms() const { return itemRectTransforms; }

    Engine::Event<int> ItemSelected;
    Engine::Event<int> ItemChanged;
    Engine::Event<> SetupComplete;

    // Serialised settings.
    int startingItem = 2;
    MovementPlane movementPlane = MovementPlane::Horizontal;
    SizeType sizeType = SizeType::Override;
    Engine::Vector2 size{0, 0};
    Engine::Vector2 pivot{0.5f, 0.5f};
    Engine::Vector2 anchorMin{0, 1};
    Engine::Vector2 anchorMax{0, 1};
    ZEV::Layouts::Padding padding;
    bool relativePadding = false;
    float spacing = 0;
    bool autoLayout = false;
    bool infiniteScroll = true;
    float snappingSpeedThreshold = -1;
    float snapDuration = 0.25f;
    bool hardSnap = true;
    bool useScaleXFunction = false;
    Engine::AnimationCurve scaleXFunction;
    bool useScaleYFunction = false;
    Engine::AnimationCurve scaleYFunction;
    bool useAlphaFunction = false;
    Engine::AnimationCurve alphaFunction;

    ENGINE_DECLARE_FIELDS(ScrollSnap)

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void SelectAndSnap(float deltaTime);
    void Wrap(bool force);
    void ApplyTransitionEffects();
    void ApplyDrawingOrder();
    void LayOut();
    Engine::Routine Spin(int loopCount, float duration);
    // Along the movement axis: x for horizontal, y for vertical, 0 for none.
    float AlongAxis(const Engine::Vector2& value) const;

    Engine::Ref<Engine::ScrollRect> scrollRect;
    std::vector<Engine::Ref<Engine::RectTransform>> itemRectTransforms;
    std::vector<Engine::Ref<Engine::SceneObject>> itemObjects;
    std::unordered_map<int, std::vector<Engine::Ref<Engine::Graphic>>> itemGraphics;
    bool isInitialized = false;
    bool isSetup = false;
    int currentItem = 0;
    int targetItem = 0;
    int nearestItem = 0;
    bool isItemSelected = true;
    bool isPointerDown = false;
    bool isDragging = false;
    float contentLength = 0;
    Engine::Vector2 itemOffset{0, 0};
    Engine::Vector2 previousContentAnchoredPosition{0, 0};
    Engine::Vector2 velocity{0, 0};
    float snapTime = std::numeric_limits<float>::max();
    Engine::Vector2 originPosition{0, 0};
    Engine::RoutineHandle animationRoutine;
};

} // namespace Tarsk::Views
