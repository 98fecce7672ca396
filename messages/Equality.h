#pragma once

#include <google/protobuf/message.h>
#include <google/protobuf/repeated_field.h>

#include <cstdint>
#include <type_traits>

// Value equality and hash of wire messages by the protocol's rules, which the runtime does not offer:
// fields compare in declaration order, floats and doubles numerically (NaN equals nothing, 0 equals
// negative zero), an absent record differs from an empty one, lists compare element by element in order,
// and fields the type does not declare play no part.
namespace Tarsk::Messages {

// True when `other` is a message of the very same type with equal fields, or is `message` itself.
bool Equals(const google::protobuf::Message& message, const google::protobuf::Message& other);

// Equal messages hash equally; nothing stores or sends the value.
std::int32_t Hash(const google::protobuf::Message& message);

// Index of the first element equal to `value`, or -1.
template <typename T> int IndexOf(const google::protobuf::RepeatedPtrField<T>& list, const T& value) {
    for (int i = 0; i < list.size(); ++i) {
        if constexpr (std::is_base_of_v<google::protobuf::Message, T>) {
            if (Equals(list.Get(i), value)) return i;
        } else {
            if (list.Get(i) == value) return i;
        }
    }
    return -1;
}

// Numbers and enumerations; an enumeration value is found by its number.
template <typename T, typename V> int IndexOf(const google::protobuf::RepeatedField<T>& list, V value) {
    for (int i = 0; i < list.size(); ++i) {
        if (list.Get(i) == static_cast<T>(value)) return i;
    }
    return -1;
}

// Removes the first element equal to `value`, keeping the order of the others; false when none is.
template <typename T> bool Remove(google::protobuf::RepeatedPtrField<T>& list, const T& value) {
    const int index = IndexOf(list, value);
    if (index < 0) return false;
    list.erase(list.begin() + index);
    return true;
}

template <typename T, typename V> bool Remove(google::protobuf::RepeatedField<T>& list, V value) {
    const int index = IndexOf(list, value);
    if (index < 0) return false;
    list.erase(list.begin() + index);
    return true;
}

} // namespace Tarsk::Messages
