#pragma once
// A dictionary the asset serialiser can store: an ordered list of key and value records. Lookups scan
// the list from the front by the key type's ordering (text keys compare ordinally); the order is the
// authored order and stored data may hold a key twice, in which case the first entry wins.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "core/base/CheckedIterator.h"
#include "core/base/List.h"
#include "core/base/Ordering.h"
#include "core/base/SerializableTuple.h"
#include "engine/scene/Fields.h"

namespace ZEV::Base {

template <class... T>
class SerializableDictionary;

// The common non-generic type of all stored dictionaries.
template <>
class SerializableDictionary<> {
public:
    SerializableDictionary() = default;
    virtual ~SerializableDictionary() = default;

protected:
    SerializableDictionary(const SerializableDictionary&) = default;
    SerializableDictionary& operator=(const SerializableDictionary&) = default;
};

template <class TKey, class TValue>
class SerializableDictionary<TKey, TValue> : public SerializableDictionary<> {
public:
    class Tuple : public SerializableTuple<TKey, TValue> {
    public:
        using SerializableTuple<TKey, TValue>::SerializableTuple;
    };
    using const_iterator = typename List<Tuple>::const_iterator;
    using key_type = TKey;
    using mapped_type = TValue;

    // The keys of the entries in stored order, duplicates included; read when enumerated.
    class KeysView {
    public:
        using const_iterator = CheckedIterator<SerializableDictionary, TKey, std::size_t>;
        explicit KeysView(const SerializableDictionary& dictionary) : dictionary_(&dictionary) {}
        const_iterator begin() const { return const_iterator(dictionary_, std::size_t{0}); }
        const_iterator end() const {
            return const_iterator(dictionary_, static_cast<std::size_t>(dictionary_->Count()));
        }

    private:
        const SerializableDictionary* dictionary_;
    };

    SerializableDictionary() = default;

    int Count() const { return data.Count(); }

    // A missing key gives the default value, never an error.
    TValue operator[](const TKey& key) const { return GetValueForKey(key, TValue{}); }
    // Replaces the value of the first matching entry, or appends a new entry at the end.
    void Set(const TKey& key, TValue value) {
        int index = GetIndex(key);
        if (index < 0) {
            data.Add(Tuple(key, std::move(value)));
            return;
        }
        Tuple entry = data[index];
        entry.value = std::move(value);
        data.Set(index, std::move(entry));
    }

    TValue GetValueForKey(const TKey& key, TValue defaultValue) const {
        int index = GetIndex(key);
        return index < 0 ? std::move(defaultValue) : data[index].value;
    }
    bool ContainsKey(const TKey& key) const { return GetIndex(key) >= 0; }
    // Removes every matching entry; the others keep their order.
    void RemoveKey(const TKey& key) { data.RemoveAll(KeyPredicate(key)); }
    int GetIndex(const TKey& key) const { return data.FindIndex(KeyPredicate(key)); }

    static bool CompareKeys(const TKey& key1, const TKey& key2) { return OrderingEquals(key1, key2); }
    static std::function<bool(const Tuple&)> KeyPredicate(TKey key) {
        return [key = std::move(key)](const Tuple& entry) { return CompareKeys(entry.key, key); };
    }

    const_iterator begin() const { return data.begin(); }
    const_iterator end() const { return data.end(); }
    KeysView Keys() const { return KeysView(*this); }

    // The stored entries in authored order.
    List<Tuple> data;

private:
    friend typename KeysView::const_iterator;
    std::uint64_t Version() const { return data.Version(); }
    const TKey& ElementAt(std::size_t index) const { return data[static_cast<int>(index)].key; }
};

} // namespace ZEV::Base

// Stored form: {"data": [{"key": ..., "value": ...}, ...]}. Loading replaces the entries when the
// member is present; a record without "key" or "value" keeps that field's default. Declared for every
// class derived from a stored dictionary.
template <class D>
struct nlohmann::adl_serializer<D, std::enable_if_t<std::is_base_of_v<ZEV::Base::SerializableDictionary<>, D>>> {
    using Tuple = typename ZEV::Base::SerializableDictionary<typename D::key_type, typename D::mapped_type>::Tuple;
    template <class BasicJsonType>
    static void to_json(BasicJsonType& json, const D& dictionary) {
        BasicJsonType entries = BasicJsonType::array();
        for (const auto& entry : dictionary) {
            BasicJsonType record = BasicJsonType::object();
            record["key"] = entry.key;
            record["value"] = entry.value;
            entries.push_back(std::move(record));
        }
        json = BasicJsonType::object();
        json["data"] = std::move(entries);
    }
    template <class BasicJsonType>
    static void from_json(const BasicJsonType& json, D& dictionary) {
        if (!json.contains("data")) return;
        ZEV::Base::List<Tuple> entries;
        for (const auto& record : json.at("data")) {
            Tuple entry;
            if (record.contains("key")) entry.key = record.at("key").template get<typename D::key_type>();
            if (record.contains("value")) entry.value = record.at("value").template get<typename D::mapped_type>();
            entries.Add(std::move(entry));
        }
        dictionary.data = std::move(entries);
    }
};

// As a stored field of components, assets and records (engine/scene/Fields.h): the same stored form, with
// keys and values in their own field forms, so dictionaries of vectors, colours and curves load too.
// Loading replaces the entries when "data" is present; a record without "key" or "value" keeps that
// field's default. Copies remap references.
namespace Engine {

template <class D>
    requires std::is_base_of_v<ZEV::Base::SerializableDictionary<>, D>
struct FieldTraits<D> {
    using Key = typename D::key_type;
    using Mapped = typename D::mapped_type;
    using Tuple = typename ZEV::Base::SerializableDictionary<Key, Mapped>::Tuple;

    static constexpr FieldKind kind = FieldKind::Other;

    static void Copy(D& dst, const D& src, const CloneMap* map) {
        ZEV::Base::List<Tuple> entries;
        for (const Tuple& entry : src) {
            Tuple copy;
            FieldTraits<Key>::Copy(copy.key, entry.key, map);
            FieldTraits<Mapped>::Copy(copy.value, entry.value, map);
            entries.Add(std::move(copy));
        }
        dst.data = std::move(entries);
    }
    static Json ToJson(const D& dictionary) {
        Json entries = Json::array();
        for (const Tuple& entry : dictionary)
            entries.push_back(Json{{"key", FieldTraits<Key>::ToJson(entry.key)},
                                   {"value", FieldTraits<Mapped>::ToJson(entry.value)}});
        return Json{{"data", std::move(entries)}};
    }
    static void FromJson(D& dictionary, const Json& json, std::string_view path) {
        if (!json.is_object()) detail::ThrowJsonType(path, "an object");
        const auto data = json.find("data");
        if (data == json.end()) return;
        const std::string dataPath = detail::JoinPath(path, "data");
        if (!data->is_array()) detail::ThrowJsonType(dataPath, "an array");
        ZEV::Base::List<Tuple> entries;
        for (std::size_t i = 0; i < data->size(); ++i) {
            const Json& record = (*data)[i];
            const std::string recordPath = detail::IndexPath(dataPath, i);
            if (!record.is_object()) detail::ThrowJsonType(recordPath, "an object");
            Tuple entry;
            if (const auto key = record.find("key"); key != record.end())
                FieldTraits<Key>::FromJson(entry.key, *key, detail::JoinPath(recordPath, "key"));
            if (const auto value = record.find("value"); value != record.end())
                FieldTraits<Mapped>::FromJson(entry.value, *value, detail::JoinPath(recordPath, "value"));
            entries.Add(std::move(entry));
        }
        dictionary.data = std::move(entries);
    }
};

} // namespace Engine
