#pragma once
#include <algorithm>
#include <cstddef>
#include <memory>
#include <ranges>
#include <span>
#include <utility>

#include "core/base/Ordering.h"
#include "engine/base/Exceptions.h"
#include "engine/base/OrderedMap.h"
#include "mvvm/mvvm/IObservableValue.h"

namespace ZEV::MVVM {

// A dictionary (in insertion order) that announces itself, its Value being the inner dictionary seen
// read-only: after a write that added or replaced, after a Remove that removed, and after every Clear.
// Add never announces. A change inside a stored object is no change of the dictionary.
template <class TKey, class TValue>
class ModifiableDictionary : public BaseObservableValue<Engine::OrderedMap<TKey, TValue>> {
public:
    using Dictionary = Engine::OrderedMap<TKey, TValue>;
    using KeyValuePair = std::pair<TKey, TValue>;

    // Uses the given dictionary itself (shared, not copied); none makes a new empty one.
    explicit ModifiableDictionary(std::shared_ptr<Dictionary> initialDictionary = nullptr)
        : dictionary(initialDictionary ? std::move(initialDictionary) : std::make_shared<Dictionary>()) {}

    const Dictionary& Value() const override { return *dictionary; }

    // The stored value, or the type's default when the key is absent.
    const TValue& operator[](const TKey& key) const {
        static const TValue missing{};
        const auto found = dictionary->find(key);
        return found == dictionary->end() ? missing : found->second;
    }
    // Adds or replaces and announces; a present key whose value CompareKey finds the same is left alone.
    void Set(const TKey& key, TValue value) {
        const auto found = dictionary->find(key);
        if (found != dictionary->end()) {
            if (CompareKey(key, value)) return;
            found->second = std::move(value);
        } else {
            dictionary->try_emplace(key, std::move(value));
        }
        Announce();
    }

    auto Keys() const { return std::views::keys(std::as_const(*dictionary)); }
    auto Values() const { return std::views::values(std::as_const(*dictionary)); }
    int Count() const { return static_cast<int>(dictionary->size()); }
    bool ContainsKey(const TKey& key) const { return dictionary->contains(key); }
    bool TryGetValue(const TKey& key, TValue& value) const { return dictionary->TryGetValue(key, value); }
    bool Contains(const KeyValuePair& pair) const {
        const auto found = dictionary->find(pair.first);
        return found != dictionary->end() && Base::DefaultEquals(found->second, pair.second);
    }

    // A flag for callers; no operation enforces it.
    bool IsReadOnly() const { return isReadOnly; }
    void SetIsReadOnly(bool readOnly) { isReadOnly = readOnly; }

    // A duplicate key fails as the inner dictionary does.
    void Add(const TKey& key, TValue value) { dictionary->Add(key, std::move(value)); }
    void Add(KeyValuePair pair) { Add(pair.first, std::move(pair.second)); }
    bool Remove(const TKey& key) {
        if (dictionary->erase(key) == 0) return false;
        Announce();
        return true;
    }
    // Removes the key only while it holds the pair's value.
    bool Remove(const KeyValuePair& pair) {
        if (!Contains(pair)) return false;
        return Remove(pair.first);
    }
    void Clear() {
        dictionary->clear();
        Announce();
    }

    void CopyTo(std::nullptr_t, int) const { throw Engine::ArgumentNullException("The array cannot be null."); }
    void CopyTo(std::span<KeyValuePair> array, int arrayIndex) const {
        if (arrayIndex < 0)
            throw Engine::ArgumentOutOfRangeException("The starting array index cannot be negative.");
        if (array.size() - std::min(array.size(), static_cast<std::size_t>(arrayIndex)) < dictionary->size())
            throw Engine::ArgumentException("The destination array has fewer elements than the collection.");
        std::size_t i = static_cast<std::size_t>(arrayIndex);
        for (const auto& [key, value] : *dictionary) array[i++] = KeyValuePair(key, value);
    }

    auto begin() const { return std::as_const(*dictionary).begin(); }
    auto end() const { return std::as_const(*dictionary).end(); }

    // Whether a new value for a present key counts as the stored one: equal by ordering when the value
    // type declares one, otherwise never.
    virtual bool CompareKey(const TKey& key, const TValue& newValue) const {
        return Base::SameByOrdering(dictionary->at(key), newValue);
    }

private:
    void Announce() { this->update.Invoke(*dictionary); }

    std::shared_ptr<Dictionary> dictionary;
    bool isReadOnly = false;
};

} // namespace ZEV::MVVM
