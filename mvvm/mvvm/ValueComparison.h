#pragma once
// When a new value counts as the same as the old one. What a type declares decides, at compile time:
//   value equality   operator== (numbers, flags, enumerations, text, records such as a colour)
//   ordering         operator<=> (numbers, flags, enumerations, text, models that declare one)
//   identity         objects: shared pointers, engine handles and plain pointers
// Missing values (empty pointers, handles and optionals) equal each other and no present value; a
// floating-point NaN equals NaN under equality and ordering.
#include <compare>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "core/base/Ordering.h"
#include "engine/scene/Ref.h"

namespace ZEV::MVVM {

namespace detail {
template <class T>
struct IsEngineRef : std::false_type {};
template <class T>
struct IsEngineRef<Engine::Ref<T>> : std::true_type {};

template <class T>
struct IsFunction : std::false_type {};
template <class R, class... A>
struct IsFunction<std::function<R(A...)>> : std::true_type {};
} // namespace detail

// An object held by reference: compared by identity unless its class declares equality.
template <class T>
concept ObjectHandle = Base::detail::IsSharedPtr<T>::value || detail::IsEngineRef<T>::value || std::is_pointer_v<T>;

// A three-way comparison of the value itself. Engine handles and plain pointers order by address,
// which is no ordering of what they show, so they count as declaring none.
template <class T>
concept DeclaresOrdering = Base::Ordered<T> && !detail::IsEngineRef<T>::value && !std::is_pointer_v<T>;

namespace detail {
template <class T>
struct HasEquality : std::bool_constant<std::equality_comparable<T>> {};
template <class T>
struct HasEquality<std::shared_ptr<T>> : std::bool_constant<std::equality_comparable<T>> {};
template <class T>
struct HasEquality<std::optional<T>> : HasEquality<T> {};
} // namespace detail

// Equality of the value itself (for a shared pointer: of the object it points to).
template <class T>
concept DeclaresEquality = detail::HasEquality<T>::value;

// The rule of a settable value: value equality when declared; otherwise objects by identity and
// plain value records never the same.
template <class T>
bool SameValue(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        return Base::DefaultEquals(a, b);
    } else if constexpr (Base::detail::IsSharedPtr<T>::value) {
        if (a.get() == b.get()) return true;
        if constexpr (DeclaresEquality<T>)
            return a && b && SameValue(*a, *b);
        else
            return false;
    } else if constexpr (Base::detail::IsOptional<T>::value) {
        if (!a || !b) return !a && !b;
        return SameValue(*a, *b);
    } else if constexpr (detail::IsEngineRef<T>::value) {
        // A destroyed object reads as none.
        if (!a || !b) return !a && !b;
        return a == b;
    } else if constexpr (std::is_pointer_v<T>) {
        return a == b;
    } else if constexpr (std::equality_comparable<T>) {
        return a == b;
    } else {
        return false;
    }
}

// Equal by ordering when the type declares one; otherwise never the same.
template <class T>
bool SameByOrdering(const T& a, const T& b) {
    if constexpr (DeclaresOrdering<T>)
        return Base::OrderingEquals(a, b);
    else
        return false;
}

// Whether a value counts as present: pointers, handles, optionals and functions may be missing;
// plain values always are present.
template <class T>
bool IsPresent(const T& value) {
    if constexpr (ObjectHandle<T> || Base::detail::IsOptional<T>::value || detail::IsFunction<T>::value)
        return static_cast<bool>(value);
    else
        return true;
}

} // namespace ZEV::MVVM
