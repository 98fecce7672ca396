#pragma once
// The default comparisons of the base library: ordering (a three-way comparison, 0 meaning equal) and
// equality. Floats treat NaN as equal to NaN under both. An absent pointer or optional equals another
// absent one and sorts below any present value; present pointees compare by their own ordering.
// Text compares ordinally (by UTF-8 bytes, which is code-point order).
#include <cmath>
#include <compare>
#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>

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

} // namespace ZEV::Base
