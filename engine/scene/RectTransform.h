#pragma once
// A transform with a rectangle, placed inside its parent's rectangle (a parent that is not a
// RectTransform counts as an empty rectangle at its origin):
//   size          = parent size * (anchorMax - anchorMin) + sizeDelta
//   rect          = (-pivot.x * width, -pivot.y * height, width, height), in its own space
//   localPosition = parent.rect.min + parent.rect.size * lerp(anchorMin, anchorMax, pivot)
//                   + anchoredPosition (z as set)
//   offsetMin     = anchoredPosition - sizeDelta * pivot         (lower-left edge from the anchors)
//   offsetMax     = anchoredPosition + sizeDelta * (1 - pivot)   (upper-right edge from the anchors)
// Everything is recomputed from the parent on each read, so a rectangle follows its parent at once.
// When a change (own size values, a parent's size, a new parent) gives a rectangle of this tree a new
// size, its active behaviours get OnRectTransformDimensionsChange, parents before children.
#include <array>

#include "engine/math/Rect.h"
#include "engine/scene/Transform.h"
#include "engine/math/Vector2.h"

namespace Engine {

// Which properties of a rectangle a layout component drives (bookkeeping for layout code).
enum class DrivenProperties : std::uint32_t {
    None = 0,
    AnchoredPositionX = 1u << 1,
    AnchoredPositionY = 1u << 2,
    AnchoredPositionZ = 1u << 3,
    Rotation = 1u << 4,
    ScaleX = 1u << 5,
    ScaleY = 1u << 6,
    ScaleZ = 1u << 7,
    AnchorMinX = 1u << 8,
    AnchorMinY = 1u << 9,
    AnchorMaxX = 1u << 10,
    AnchorMaxY = 1u << 11,
    SizeDeltaX = 1u << 12,
    SizeDeltaY = 1u << 13,
    PivotX = 1u << 14,
    PivotY = 1u << 15,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchoredPosition3D = AnchoredPosition | AnchoredPositionZ,
    Scale = ScaleX | ScaleY | ScaleZ,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
    All = 0xFFFFFFFFu,
};
constexpr DrivenProperties operator|(DrivenProperties a, DrivenProperties b) {
    return static_cast<DrivenProperties>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr DrivenProperties operator&(DrivenProperties a, DrivenProperties b) {
    return static_cast<DrivenProperties>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

class RectTransform : public Transform {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left = 0, Right = 1, Top = 2, Bottom = 3 };

    RectTransform() = default;

    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(const Vector2& value);
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(const Vector2& value);
    // The pivot moves the rectangle around a fixed anchored position.
    Vector2 pivot() const { return pivot_; }
    void SetPivot(const Vector2& value) { pivot_ = value; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(const Vector2& value);
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(const Vector2& value) { anchoredPosition_ = value; }
    Vector3 anchoredPosition3D() const { return {anchoredPosition_.x, anchoredPosition_.y, localPosition_.z}; }
    void SetAnchoredPosition3D(const Vector3& value);
    Vector2 offsetMin() const;
    void SetOffsetMin(const Vector2& value);
    Vector2 offsetMax() const;
    void SetOffsetMax(const Vector2& value);

    Rect rect() const;
    // The rect under a parent rect of that size: rect() asks the parent, and so on up, for it; a caller
    // reading many siblings' rects asks once.
    Rect RectFor(const Vector2& parentSize) const;
    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetLocalCorners(std::array<Vector3, 4>& corners) const { corners = GetLocalCorners(); }
    void GetWorldCorners(std::array<Vector3, 4>& corners) const { corners = GetWorldCorners(); }

    // Sets sizeDelta so that the rectangle has that size on the axis under the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors the rectangle to one edge of the parent, `inset` from it, with that size on the edge's axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    RectTransform* AsRectTransform() override { return this; }
    const RectTransform* AsRectTransform() const override { return this; }

    Vector3 localPosition() const override;
    void SetLocalPosition(const Vector3& position) override;

    // Reports size changes in this tree since the last report (the setters do it themselves).
    void ReapDimensionChanges();

    DrivenProperties drivenProperties() const { return driven_; }
    Ref<Object> drivenByObject() const { return drivenBy_; }

    ENGINE_DECLARE_FIELDS(RectTransform)

private:
    friend class DrivenRectTracker;
    friend class detail::SceneRuntime;
    Rect ParentRect() const;
    Vector2 AnchorReference(const Rect& parentRect) const;
    static void Reap(RectTransform* rect, const Vector2& parentSize);

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100, 100};
    Vector2 anchoredPosition_;
    Vector2 lastSize_{100, 100};
    DrivenProperties driven_ = DrivenProperties::None;
    Ref<Object> drivenBy_;
};

// Records which properties of which rectangles a component drives; Clear releases them.
class DrivenRectTracker {
public:
    void Add(Object* driver, const Ref<RectTransform>& rect, DrivenProperties properties);
    void Clear();
    std::size_t count() const { return rects_.size(); }

private:
    std::vector<Ref<RectTransform>> rects_;
};

} // namespace Engine
