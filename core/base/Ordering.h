#pragma once
// The default comparisons of the base library: ordering (a three-way comparison, 0 meaning equal) and
// equality. Floats treat NaN as equal to NaN under both. An absent pointer or optional equals another
// absent one and sorts below any present value; present pointees compare by their own ordering.
// Text compares ordinally (by UTF-8 bytes, which is code-point order).
#include <cmath>
#include <compare>
#include <concepts>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

#include "engine/scene/Ref.h"

namespace ZEV::Base {

namespace detail {
template <class T>
struct IsSharedPtr : std::false_type {};
template <class T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
struct HasOrdering : std::bool_constant<std::three_way_comparable<T>> {};
template <class T>
struct HasOrdering<std::shared_ptr<T>> : HasOrdering<T> {};
template <class T>
struct HasOrdering<std::optional<T>> : HasOrdering<T> {};
} // namespace detail

// Whether T declares an ordering (itself, or as the pointee of a shared pointer or an optional).
template <class T>
concept Ordered = detail::HasOrdering<T>::value;

// Negative, 0 or positive as a is below, equal to or above b.
template <class T>
int CompareOrdering(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>) {
        // NaN sorts below every number and equals itself.
        const bool an = std::isnan(a), bn = std::isnan(b);
        if (an || bn) return an == bn ? 0 : (an ? -1 : 1);
        return a < b ? -1 : (b < a ? 1 : 0);
    } else if constexpr (detail::IsSharedPtr<T>::value || detail::IsOptional<T>::value) {
        if (!a || !b) return static_cast<bool>(a) == static_cast<bool>(b) ? 0 : (a ? 1 : -1);
        if constexpr (detail::IsSharedPtr<T>::value) {
            if (a.get() == b.get()) return 0;
        }
        return CompareOrdering(*a, *b);
    } else {
        static_assert(std::three_way_comparable<T>, "the type declares no ordering (operator<=>)");
        const auto order = a <=> b;
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
}

template <class T>
bool OrderingEquals(const T& a, const T& b) {
    return CompareOrdering(a, b) == 0;
}

// Default equality: operator== (identity for shared pointers), with NaN equal to NaN.
template <class T>
bool DefaultEquals(const T& a, const T& b) {
    if constexpr (std::is_floating_point_v<T>)
        return a == b || (std::isnan(a) && std::isnan(b));
    else
        return a == b;
}


// When a new value counts as the same as the old one, for observable values and watchers. What a
// type declares decides, at compile time:
//   value equality   operator== (numbers, flags, enumerations, text, records such as a colour)
//   ordering         operator<=> (numbers, flags, enumerations, text, models that declare one)
//   identity         objects: shared pointers, engine handles and plain pointers
// Missing values (empty pointers, handles and optionals) equal each other and no present value.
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
concept ObjectHandle = detail::IsSharedPtr<T>::value || detail::IsEngineRef<T>::value || std::is_pointer_v<T>;

// A three-way comparison of the value itself. Engine handles and plain pointers order by address,
// which is no ordering of what they show, so they count as declaring none.
template <class T>
concept DeclaresOrdering = Ordered<T> && !detail::IsEngineRef<T>::value && !std::is_pointer_v<T>;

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
        return DefaultEquals(a, b);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        if (a.get() == b.get()) return true;
        if constexpr (DeclaresEquality<T>)
            return a && b && SameValue(*a, *b);
        else
            return false;
    } else if constexpr (detail::IsOptional<T>::value) {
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
        return OrderingEquals(a, b);
    else
        return false;
}

// Whether a value counts as present: pointers, handles, optionals and functions may be missing;
// plain values always are present.
template <class T>
bool IsPresent(const T& value) {
    if constexpr (ObjectHandle<T> || detail::IsOptional<T>::value || detail::IsFunction<T>::value)
        return static_cast<bool>(value);
    else
        return true;
}

} // namespace ZEV::Base
