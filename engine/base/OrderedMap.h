#pragma once
// A map that iterates in insertion order. Entries live in a list (stable references and iterators,
// order kept on erase); a hash index over the entries' keys gives average O(1) lookup. Inserting an
// existing key keeps its place; erasing and adding again moves a key to the end.
#include "engine/base/Exceptions.h"
#include "engine/base/Format.h"

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <list>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Engine {

template <typename K, typename V, typename Hash = std::hash<K>, typename KeyEqual = std::equal_to<K>>
class OrderedMap {
public:
    using key_type = K;
    using mapped_type = V;
    using value_type = std::pair<const K, V>;
    using size_type = std::size_t;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& entry : entries) insert(entry);
    }
    OrderedMap(const OrderedMap& other) {
        for (const auto& entry : other) insert(entry);
    }
    OrderedMap(OrderedMap&& other) noexcept { swap(other); }
    OrderedMap& operator=(OrderedMap other) noexcept {
        swap(other);
        return *this;
    }

    // The index refers to keys inside list nodes, which move with the list.
    void swap(OrderedMap& other) noexcept {
        entries_.swap(other.entries_);
        index_.swap(other.index_);
    }

    iterator begin() { return entries_.begin(); }
    iterator end() { return entries_.end(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    const_iterator cbegin() const { return entries_.cbegin(); }
    const_iterator cend() const { return entries_.cend(); }

    size_type size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    iterator find(const K& key) {
        const auto found = index_.find(std::cref(key));
        return found == index_.end() ? entries_.end() : found->second;
    }
    const_iterator find(const K& key) const {
        const auto found = index_.find(std::cref(key));
        return found == index_.end() ? entries_.cend() : const_iterator(found->second);
    }
    bool contains(const K& key) const { return index_.count(std::cref(key)) != 0; }
    size_type count(const K& key) const { return index_.count(std::cref(key)); }

    // Adds a default value at the end when the key is missing.
    V& operator[](const K& key) { return try_emplace(key).first->second; }
    V& operator[](K&& key) { return try_emplace(std::move(key)).first->second; }

    V& at(const K& key) {
        const auto found = find(key);
        if (found == end()) ThrowKeyNotFound(key);
        return found->second;
    }
    const V& at(const K& key) const {
        const auto found = find(key);
        if (found == end()) ThrowKeyNotFound(key);
        return found->second;
    }

    bool TryGetValue(const K& key, V& value) const {
        const auto found = find(key);
        if (found == end()) return false;
        value = found->second;
        return true;
    }

    // Throws ArgumentException when the key is present, leaving the map unchanged.
    void Add(const K& key, V value) {
        if (contains(key)) {
            if constexpr (kPrintableKey)
                throw ArgumentException("An item with the same key has already been added. Key: " + KeyText(key));
            else
                throw ArgumentException("An item with the same key has already been added.");
        }
        try_emplace(key, std::move(value));
    }

    std::pair<iterator, bool> insert(const value_type& entry) { return try_emplace(entry.first, entry.second); }
    std::pair<iterator, bool> insert(value_type&& entry) { return emplace(std::move(entry)); }

    // Builds the entry first (the key may come from the arguments), keeps it only when the key is new.
    template <typename... Args> std::pair<iterator, bool> emplace(Args&&... args) {
        std::list<value_type> node;
        node.emplace_back(std::forward<Args>(args)...);
        const auto found = find(node.front().first);
        if (found != end()) return {found, false};
        return {Link(node), true};
    }

    // Leaves the arguments untouched when the key is present.
    template <typename... Args> std::pair<iterator, bool> try_emplace(const K& key, Args&&... args) {
        const auto found = find(key);
        if (found != end()) return {found, false};
        std::list<value_type> node;
        node.emplace_back(std::piecewise_construct, std::forward_as_tuple(key),
                          std::forward_as_tuple(std::forward<Args>(args)...));
        return {Link(node), true};
    }
    template <typename... Args> std::pair<iterator, bool> try_emplace(K&& key, Args&&... args) {
        const auto found = find(key);
        if (found != end()) return {found, false};
        std::list<value_type> node;
        node.emplace_back(std::piecewise_construct, std::forward_as_tuple(std::move(key)),
                          std::forward_as_tuple(std::forward<Args>(args)...));
        return {Link(node), true};
    }

    // The rest keep their order.
    size_type erase(const K& key) {
        const auto found = index_.find(std::cref(key));
        if (found == index_.end()) return 0;
        const iterator entry = found->second;
        index_.erase(found);
        entries_.erase(entry);
        return 1;
    }
    iterator erase(const_iterator position) {
        index_.erase(std::cref(position->first));
        return entries_.erase(position);
    }

    void clear() {
        index_.clear();
        entries_.clear();
    }

    std::vector<K> keys() const {
        std::vector<K> out;
        out.reserve(size());
        for (const auto& entry : entries_) out.push_back(entry.first);
        return out;
    }
    std::vector<V> values() const {
        std::vector<V> out;
        out.reserve(size());
        for (const auto& entry : entries_) out.push_back(entry.second);
        return out;
    }

private:
    using KeyRef = std::reference_wrapper<const K>;
    struct RefHash {
        std::size_t operator()(KeyRef key) const { return Hash{}(key.get()); }
    };
    struct RefEqual {
        bool operator()(KeyRef a, KeyRef b) const { return KeyEqual{}(a.get(), b.get()); }
    };

    // Moves a one-entry list to the end and indexes it.
    iterator Link(std::list<value_type>& node) {
        const iterator entry = node.begin();
        index_.emplace(std::cref(entry->first), entry);
        entries_.splice(entries_.end(), node);
        return entry;
    }

    // Failure texts name the key when it is a text, a number or an enumeration (by its number).
    static constexpr bool kPrintableKey = std::is_constructible_v<FormatArg, const K&> || std::is_enum_v<K>;

    static std::string KeyText(const K& key) {
        if constexpr (std::is_enum_v<K>)
            return ToString(static_cast<std::underlying_type_t<K>>(key));
        else
            return ToString(key);
    }

    [[noreturn]] static void ThrowKeyNotFound(const K& key) {
        if constexpr (kPrintableKey)
            throw KeyNotFoundException("The given key '" + KeyText(key) + "' was not present in the dictionary.");
        else
            throw KeyNotFoundException();
    }

    std::list<value_type> entries_;
    std::unordered_map<KeyRef, iterator, RefHash, RefEqual> index_;
};

} // namespace Engine
