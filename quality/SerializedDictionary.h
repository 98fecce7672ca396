#pragma once
// A dictionary the engine's serialisation can store: its entries in insertion order, plus two lists,
// m_Keys and m_Values, used only while it is written or read. Before it is written both lists are
// emptied and filled with every entry in enumeration order; after it is read each pair
// (m_Keys[i], m_Values[i]) is added (a key already present fails as Add does) and both lists are
// emptied. A copy (Instantiate) copies the entries, remapping references into the copied tree.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Fields.h"

namespace ZEV::Rendering::Quality {

template <class K, class V>
class SerializedDictionary : public Engine::OrderedMap<K, V> {
public:
    using Self = SerializedDictionary<K, V>;

    std::vector<K> m_Keys;
    std::vector<V> m_Values;

    void OnBeforeSerialize() {
        m_Keys.clear();
        m_Values.clear();
        for (const auto& [key, value] : *this) {
            m_Keys.push_back(key);
            m_Values.push_back(value);
        }
    }

    void OnAfterDeserialize() {
        if (m_Values.size() < m_Keys.size()) {
            std::string message = "SerializedDictionary: ";
            message += std::to_string(m_Keys.size());
            message += " keys but ";
            message += std::to_string(m_Values.size());
            message += " values";
            throw Engine::ArgumentOutOfRangeException(message);
        }
        for (std::size_t i = 0; i < m_Keys.size(); ++i) this->Add(m_Keys[i], m_Values[i]);
        m_Keys.clear();
        m_Values.clear();
    }

    ENGINE_FIELDS(Self, m_Keys, m_Values)
};

} // namespace ZEV::Rendering::Quality

namespace Engine {

// As a stored field: written and read through the two lists and the hooks above; copied entry by entry.
template <class K, class V>
struct FieldTraits<ZEV::Rendering::Quality::SerializedDictionary<K, V>> {
    using D = ZEV::Rendering::Quality::SerializedDictionary<K, V>;
    static constexpr FieldKind kind = FieldKind::Record;
    static void Copy(D& dst, const D& src, const CloneMap* map) {
        D copy;
        for (const auto& [key, value] : src) {
            K k{};
            V v{};
            FieldTraits<K>::Copy(k, key, map);
            FieldTraits<V>::Copy(v, value, map);
            copy.Add(k, std::move(v));
        }
        dst = std::move(copy);
    }
    static Json ToJson(const D& v) { return FieldTable::Of<D>().ToJson(&v); }
    static void FromJson(D& v, const Json& j, std::string_view path) { FieldTable::Of<D>().ReadJson(&v, j, path); }
};

} // namespace Engine
