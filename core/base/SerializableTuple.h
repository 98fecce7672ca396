#pragma once
#include <utility>

namespace ZEV::Base {

// A stored key and value record.
template <class TKey, class TValue>
class SerializableTuple {
public:
    SerializableTuple() = default;
    SerializableTuple(TKey key, TValue value) : key(std::move(key)), value(std::move(value)) {}

    const TKey& Key() const { return key; }
    void SetKey(TKey k) { key = std::move(k); }
    const TValue& Value() const { return value; }
    void SetValue(TValue v) { value = std::move(v); }

    TKey key{};
    TValue value{};
};

} // namespace ZEV::Base
