#pragma once
// Position, rotation and scale of a scene object relative to its parent, and its place in the
// hierarchy. World values are computed through the parents on each read (left-handed, y up, degrees).
// Local Euler angles read back as set (each in [0, 360)) until the rotation is set another way.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace Engine {

enum class Space { World, Self };

class Transform : public Component {
public:
    Transform() = default;

    // ---- hierarchy
    Ref<Transform> parent() const;
    // worldPositionStays keeps the world position, rotation and (as far as it can) scale; otherwise the
    // local values stay. A new parent under this object is refused (ArgumentException). The object
    // joins its parent's scene; with no parent it stays at the top of its own scene.
    void SetParent(const Ref<Transform>& parent, bool worldPositionStays = true);
    Ref<Transform> root() const;
    int childCount() const;
    // ArgumentOutOfRangeException outside 0..childCount-1.
    Ref<Transform> GetChild(int index) const;
    std::vector<Ref<Transform>> children() const;
    int GetSiblingIndex() const;
    // Clamped to the sibling range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling();
    void SetAsLastSibling();
    // The descendant at a "/"-separated path of child names ("Panel/Title"), none when missing.
    Ref<Transform> Find(std::string_view path) const;
    bool IsChildOf(const Ref<Transform>& ancestor) const;

    // ---- local values
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(const Vector3& position);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& rotation);
    Vector3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vector3& angles);
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& scale) {
        localScale_ = scale;
        MarkChanged();
    }
    void SetLocalPositionAndRotation(const Vector3& position, const Quaternion& rotation);

    // ---- world values
    Vector3 position() const;
    void SetPosition(const Vector3& position);
    Quaternion rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(const Vector3& angles) { SetRotation(Quaternion::Euler(angles)); }
    void SetPositionAndRotation(const Vector3& position, const Quaternion& rotation);
    // The world scale read off the world matrix in the object's own axes (exact without skew).
    Vector3 lossyScale() const;

    Matrix4x4 localToWorldMatrix() const;
    Matrix4x4 worldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const;
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only.
    Vector3 TransformDirection(const Vector3& direction) const;
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Rotation and scale.
    Vector3 TransformVector(const Vector3& vector) const;
    Vector3 InverseTransformVector(const Vector3& vector) const;

    Vector3 forward() const { return rotation() * Vector3::forward(); }
    Vector3 right() const { return rotation() * Vector3::right(); }
    Vector3 up() const { return rotation() * Vector3::up(); }

    void Translate(const Vector3& translation, Space relativeTo = Space::Self);
    void Rotate(const Vector3& eulers, Space relativeTo = Space::Self);
    void Rotate(float x, float y, float z, Space relativeTo = Space::Self) { Rotate(Vector3(x, y, z), relativeTo); }
    void Rotate(const Vector3& axis, float angle, Space relativeTo = Space::Self);
    void RotateAround(const Vector3& point, const Vector3& axis, float angle);
    void LookAt(const Vector3& worldPosition, const Vector3& worldUp = Vector3::up());
    void LookAt(const Ref<Transform>& target, const Vector3& worldUp = Vector3::up());

    // Engine use (the physics scene re-reads only what moved). The local count advances with every change
    // of this transform's local values or parent; the world count with that of it or of any ancestor.
    std::uint64_t localChangeCount() const { return changeStamp_; }
    std::uint64_t worldChangeCount() const;
    // Advances with every change of any transform.
    static std::uint64_t changeClock() { return changeClock_; }
    // Advances whenever any object gets a new parent.
    static std::uint64_t parentChangeClock() { return parentClock_; }
    // The parent's transform without making a handle (the physics scene's world walk).
    const Transform* ParentForPhysics() const { return ParentTransform(); }
    // A child's transform without making a handle, for walks that look at many children and hold few
    // (the layout rebuild's look for marked children). Null outside 0..childCount-1.
    const Transform* ChildForWalk(int index) const;

    virtual RectTransform* AsRectTransform() { return nullptr; }
    virtual const RectTransform* AsRectTransform() const { return nullptr; }

    ENGINE_DECLARE_FIELDS(Transform)

protected:
    void MarkChanged() { changeStamp_ = ++changeClock_; }

    Vector3 localPosition_;

private:
    friend class detail::SceneRuntime;
    friend class RectTransform;
    const Transform* ParentTransform() const;

    Quaternion localRotation_;
    Vector3 localScale_ = Vector3::one();
    std::optional<Vector3> eulerHint_;
    // Stamps from one clock, so the largest stamp along the parent chain is the world count.
    static inline std::uint64_t changeClock_ = 0;
    static inline std::uint64_t parentClock_ = 0;
    std::uint64_t changeStamp_ = ++changeClock_;
};

} // namespace Engine

#include "engine/scene/RectTransform.h"
