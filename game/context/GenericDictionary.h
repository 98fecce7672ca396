#pragma once
// A dictionary the engine can store: the stored form is the list of key/value pairs (what designers
// edit), beside a look-up map and each key's position in the list. The map holds the first entry of
// each distinct key of the list; a list that repeats a key sets keyCollision on load and the repeat
// stays in the list. Count and enumeration follow the map (insertion order).
//
// The map is rebuilt from the list by the Fields after-load hook, after a JSON load and after an
// Instantiate copy. Remove takes out every list entry of the key (so a repeat cannot come back with
// its own value at the next load), keeping the recorded positions in step.
#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/base/OrderedMap.h"
#include "engine/scene/Fields.h"

template <class TKey, class TValue> class GenericDictionary {
public:
    struct KeyValuePair {
        TKey Key{};
        TValue Value{};
        KeyValuePair() = default;
        KeyValuePair(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
        friend bool operator==(const KeyValuePair&, const KeyValuePair&) = default;
        ENGINE_FIELDS(KeyValuePair, Key, Value)
    };

    using Map = Engine::OrderedMap<TKey, TValue>;

    bool keyCollision = false;
    bool IsReadOnly = false;

    // The after-load hook: rebuilds the map and the positions from the list.
    void OnAfterDeserialize() {
        dict.clear();
        indexByKey.clear();
        keyCollision = false;
        for (std::size_t i = 0; i < list.size(); ++i) {
            const KeyValuePair& entry = list[i];
            if (dict.contains(entry.Key)) {
                keyCollision = true;
                continue;
            }
            dict.try_emplace(entry.Key, entry.Value);
            indexByKey[entry.Key] = static_cast<int>(i);
        }
    }
    void OnBeforeSerialize() {}

    // KeyNotFoundException for a missing key.
    const TValue& operator[](const TKey& key) const {
        auto found = dict.find(key);
        if (found == dict.end()) throw Engine::KeyNotFoundException();
        return found->second;
    }
    void Set(const TKey& key, TValue value) {
        dict[key] = value;
        auto position = indexByKey.find(key);
        if (position != indexByKey.end()) {
            list[static_cast<std::size_t>(position->second)] = KeyValuePair(key, std::move(value));
        } else {
            list.emplace_back(key, std::move(value));
            indexByKey[key] = static_cast<int>(list.size()) - 1;
        }
    }

    // ArgumentException for a key already present; nothing changes then.
    void Add(const TKey& key, TValue value) {
        dict.Add(key, value);
        list.emplace_back(key, std::move(value));
        indexByKey[key] = static_cast<int>(list.size()) - 1;
    }
    void Add(const KeyValuePair& pair) { Add(pair.Key, pair.Value); }

    bool Remove(const TKey& key) {
        if (!dict.contains(key)) return false;
        dict.erase(key);
        std::erase_if(list, [&](const KeyValuePair& entry) { return entry.Key == key; });
        indexByKey.clear();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (dict.contains(list[i].Key)) indexByKey.try_emplace(list[i].Key, static_cast<int>(i));
        return true;
    }
    bool Remove(const KeyValuePair& pair) { return Contains(pair) && Remove(pair.Key); }

    bool Contains(const KeyValuePair& pair) const {
        auto found = dict.find(pair.Key);
        return found != dict.end() && found->second == pair.Value;
    }
    bool ContainsKey(const TKey& key) const { return dict.contains(key); }
    bool TryGetValue(const TKey& key, TValue& value) const { return dict.TryGetValue(key, value); }
    std::vector<TKey> Keys() const { return dict.keys(); }
    std::vector<TValue> Values() const { return dict.values(); }
    int Count() const { return static_cast<int>(dict.size()); }
    auto begin() const { return dict.begin(); }
    auto end() const { return dict.end(); }

    // Empties the map, the list and the positions; keyCollision stays.
    void Clear() {
        dict.clear();
        list.clear();
        indexByKey.clear();
    }

    // Copies the map's pairs in enumeration order from arrayIndex on.
    void CopyTo(std::vector<KeyValuePair>* array, int arrayIndex) const {
        if (!array) throw Engine::ArgumentNullException("The array cannot be null.");
        if (arrayIndex < 0) throw Engine::ArgumentOutOfRangeException("The starting array index cannot be negative.");
        if (static_cast<long long>(array->size()) - arrayIndex < static_cast<long long>(dict.size()))
            throw Engine::ArgumentException("The destination array has fewer elements than the collection.");
        std::size_t at = static_cast<std::size_t>(arrayIndex);
        for (const auto& [key, value] : dict) (*array)[at++] = KeyValuePair(key, value);
    }

    // The stored form.
    const std::vector<KeyValuePair>& List() const { return list; }

    ENGINE_FIELDS(GenericDictionary, list)

private:
    std::vector<KeyValuePair> list;
    std::unordered_map<TKey, int> indexByKey;
    Map dict;
};
