#pragma once
// A value of any type, or none: what the untyped operations of the base library take where the
// game's code passes a plain object (a command's argument, an element given through an untyped list
// operation). A null shared pointer and an empty optional box as none; a text literal boxes as a
// string; an optional with a value boxes its value.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "core/base/Ordering.h"
#include "core/base/TypeName.h"

namespace ZEV::Base {

class Boxed {
public:
    Boxed() noexcept = default;
    explicit Boxed(std::nullptr_t) noexcept {}
    explicit Boxed(const char* text) : Boxed(std::string(text)) {}

    template <class T>
        requires(!std::is_same_v<std::remove_cvref_t<T>, Boxed> &&
                 !std::is_same_v<std::remove_cvref_t<T>, std::nullptr_t> &&
                 !std::is_same_v<std::decay_t<T>, const char*> && !std::is_same_v<std::decay_t<T>, char*>)
    explicit Boxed(T&& value) {
        using V = std::remove_cvref_t<T>;
        if constexpr (detail::IsSharedPtr<V>::value) {
            if (value) holder_ = std::make_shared<PointerHolder<typename V::element_type>>(std::forward<T>(value));
        } else if constexpr (detail::IsOptional<V>::value) {
            if (value) *this = Boxed(*std::forward<T>(value));
        } else {
            holder_ = std::make_shared<ValueHolder<V>>(std::forward<T>(value));
        }
    }

    bool HasValue() const { return holder_ != nullptr; }

    // The held value's run-time type name, "null" for none.
    std::string TypeName() const { return holder_ ? holder_->TypeName() : "null"; }

    // The held value when it is exactly a T (not a pointer).
    template <class T>
    const T* TryGet() const {
        if (!holder_ || holder_->Type() != typeid(T) || holder_->IsPointer()) return nullptr;
        return &static_cast<const ValueHolder<T>&>(*holder_).value;
    }

    // The held object as an E when it is one: the box holds a pointer to E or to a class derived
    // from E (through the pointer type it was boxed with, so a base pointer does not cast down).
    template <class E>
    std::shared_ptr<E> TryGetShared() const {
        if (!holder_ || !holder_->IsPointer()) return nullptr;
        // Exception matching is the one generic derived-to-base conversion between types known on
        // different sides; commands are fired per tap, so its cost does not matter.
        try {
            holder_->ThrowPointer();
        } catch (E* object) {
            return std::shared_ptr<E>(holder_->Owner(), object);
        } catch (...) {
        }
        return nullptr;
    }

private:
    struct Holder {
        virtual ~Holder() = default;
        virtual const std::type_info& Type() const = 0;
        virtual std::string TypeName() const = 0;
        virtual bool IsPointer() const { return false; }
        virtual void ThrowPointer() const {}
        virtual std::shared_ptr<const void> Owner() const { return nullptr; }
    };
    template <class V>
    struct ValueHolder final : Holder {
        template <class U>
        explicit ValueHolder(U&& v) : value(std::forward<U>(v)) {}
        const std::type_info& Type() const override { return typeid(V); }
        std::string TypeName() const override { return ZEV::Base::TypeName::Of<V>(); }
        V value;
    };
    template <class E>
    struct PointerHolder final : Holder {
        explicit PointerHolder(std::shared_ptr<E> p) : pointer(std::move(p)) {}
        const std::type_info& Type() const override { return typeid(E); }
        std::string TypeName() const override { return ZEV::Base::TypeName::OfObject(*pointer); }
        bool IsPointer() const override { return true; }
        void ThrowPointer() const override { throw pointer.get(); }
        std::shared_ptr<const void> Owner() const override { return pointer; }
        std::shared_ptr<E> pointer;
    };

    std::shared_ptr<const Holder> holder_;
};

// How a boxed value converts to T, as a cast from a plain object does.
enum class UnboxResult { Converted, WrongType, NoneToValue };

// Pointers (shared_ptr<E>) take none as the null pointer and any object of E or of a derived class;
// optionals take none as empty and a boxed value of their type; text takes none as the empty text;
// every other type (numbers, flags, enumerations, value records) needs a boxed value of exactly
// that type and refuses none.
template <class T>
UnboxResult Unbox(const Boxed& box, T& out) {
    if constexpr (detail::IsSharedPtr<T>::value) {
        if (!box.HasValue()) {
            out = nullptr;
            return UnboxResult::Converted;
        }
        auto object = box.TryGetShared<typename T::element_type>();
        if (!object) return UnboxResult::WrongType;
        out = std::move(object);
        return UnboxResult::Converted;
    } else if constexpr (detail::IsOptional<T>::value) {
        if (!box.HasValue()) {
            out.reset();
            return UnboxResult::Converted;
        }
        const auto* value = box.TryGet<typename T::value_type>();
        if (!value) return UnboxResult::WrongType;
        out = *value;
        return UnboxResult::Converted;
    } else {
        if (!box.HasValue()) {
            if constexpr (std::is_same_v<T, std::string>) {
                out.clear();
                return UnboxResult::Converted;
            } else {
                return UnboxResult::NoneToValue;
            }
        }
        const T* value = box.TryGet<T>();
        if (!value) return UnboxResult::WrongType;
        out = *value;
        return UnboxResult::Converted;
    }
}

} // namespace ZEV::Base
