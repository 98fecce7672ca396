#pragma once
// A mutable pair with an untyped setter, for editor tools. Set stores the key, then the value: an
// empty std::any stores the type's default, a value of another type is InvalidCastException (the key
// is checked and stored before the value is checked).
#include <any>

#include "engine/base/Exceptions.h"
#include "game/context/IKeyValue.h"

namespace Assets::Code::Model {

template <class K, class V> class KeyValue : public IKeyValue {
public:
    K key{};
    V value{};

    KeyValue() = default;
    KeyValue(K key, V value) : key(std::move(key)), value(std::move(value)) {}

    void Set(const std::any& newKey, const std::any& newValue) override {
        key = Cast<K>(newKey);
        value = Cast<V>(newValue);
    }

private:
    template <class T> static T Cast(const std::any& v) {
        if (!v.has_value()) return T{};
        if (const T* typed = std::any_cast<T>(&v)) return *typed;
        throw Engine::InvalidCastException();
    }
};

} // namespace Assets::Code::Model
