#pragma once
// Ref<T>: the weak handle through which code holds engine objects (see engine/scene/Object.h).
//
// - Reads as none once its object is destroyed: `ref == nullptr`, `!ref`, `!ref.alive()`.
// - `->` and `*` on none throw NullReferenceException; `get()` gives the raw pointer or nullptr. A raw
//   pointer is valid only within the current call.
// - T may be an engine class or an interface implemented by a component (Ref<IWindow>).
// - Ref<Derived> converts to Ref<Base>; `Cast<U>()` is the checked dynamic cast (none if not a U).
// - Two Refs are equal when they name the same object, also after its destruction, and hash by it, so
//   they serve as map keys; liveness is a separate test.
// - `Lock()` gives shared ownership of the object's memory (not of its life: it still reads as
//   destroyed), for asynchronous work that must touch members after an await.
#include <compare>
#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/scene/KnownCast.h"
#include "engine/scene/Object.h"

namespace Engine {

namespace detail {
struct RefAccess;
}

template <class T>
class Ref {
public:
    using element_type = T;

    Ref() noexcept = default;
    Ref(std::nullptr_t) noexcept {}
    // From a raw pointer to a live engine object (typically `this`).
    Ref(T* pointer) : ptr_(pointer), obj_(ToObject(pointer)) {
        if (obj_) life_ = obj_->weak_from_this();
    }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) : ptr_(other.ptr_), obj_(other.obj_), life_(other.life_) {}
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(Ref<U>&& other) noexcept : ptr_(other.ptr_), obj_(other.obj_), life_(std::move(other.life_)) {}

    bool alive() const noexcept { return obj_ && !life_.expired() && !obj_->IsDestroyed(); }
    explicit operator bool() const noexcept { return alive(); }
    T* get() const noexcept { return alive() ? ptr_ : nullptr; }
    T* operator->() const { return &Checked(); }
    T& operator*() const { return Checked(); }
    // The engine object behind the handle, or nullptr when none.
    Object* object() const noexcept { return alive() ? obj_ : nullptr; }
    std::shared_ptr<T> Lock() const {
        if (!alive()) return {};
        return std::shared_ptr<T>(life_.lock(), ptr_);
    }
    void reset() noexcept { *this = Ref(); }

    template <class U>
    Ref<U> Cast() const {
        if (!alive()) return {};
        U* u = detail::KnownCast<U>(obj_);
        if (!u) return {};
        return Ref<U>(u, obj_, life_);
    }

    // A handle to `object` as a T, none when it is not one.
    static Ref FromObject(Object* object) {
        if (!object) return {};
        T* t = detail::KnownCast<T>(object);
        if (!t) return {};
        return Ref(t, object, object->weak_from_this());
    }

    friend bool operator==(const Ref& r, std::nullptr_t) noexcept { return !r.alive(); }
    template <class U>
    friend bool operator==(const Ref& a, const Ref<U>& b) noexcept {
        return a.obj_ == b.identity();
    }
    template <class U>
    friend std::strong_ordering operator<=>(const Ref& a, const Ref<U>& b) noexcept {
        return std::compare_three_way{}(static_cast<const void*>(a.obj_), b.identity());
    }
    // The object's identity: its address, also after destruction (never dereferenced).
    const void* identity() const noexcept { return obj_; }

private:
    template <class U>
    friend class Ref;
    friend struct detail::RefAccess;

    Ref(T* pointer, Object* object, std::weak_ptr<Object> life) noexcept
        : ptr_(pointer), obj_(object), life_(std::move(life)) {}

    static Object* ToObject(T* pointer) {
        if (!pointer) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>) {
            return static_cast<Object*>(pointer);
        } else {
            static_assert(std::is_polymorphic_v<T>, "Ref<T> of a non-engine type needs a polymorphic interface");
            return dynamic_cast<Object*>(pointer);
        }
    }

    T& Checked() const {
        if (!alive()) detail::ThrowDeadRef(obj_, obj_ && !life_.expired());
        return *ptr_;
    }

    T* ptr_ = nullptr;
    Object* obj_ = nullptr;
    std::weak_ptr<Object> life_;
};

namespace detail {
struct RefAccess {
    template <class T>
    static Ref<T> Make(T* pointer, const std::shared_ptr<Object>& owner) {
        return Ref<T>(pointer, owner.get(), owner);
    }
    template <class T>
    static Ref<T> Make(T* pointer, Object* object) {
        return Ref<T>(pointer, object, object->weak_from_this());
    }
};
} // namespace detail

template <class T>
bool Object::IsAlive(const Ref<T>& ref) {
    return ref.alive();
}

template <class T, class... Args>
Ref<T> Object::Create(Args&&... args) {
    static_assert(std::is_base_of_v<Object, T>, "Object::Create makes engine objects");
    Type::Of<T>();
    auto object = detail::MakeObject<T>(std::forward<Args>(args)...);
    detail::AdoptObject(object);
    return detail::RefAccess::Make<T>(object.get(), object);
}

} // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& r) const noexcept { return std::hash<const void*>()(r.identity()); }
};
