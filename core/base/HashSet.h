#pragma once
// The hash set the observable set keeps inside: the set operations the game's code uses, with
// fail-fast enumeration. Elements are equal by operator== and hashed by std::hash; they enumerate in
// insertion order (a removed element leaves no gap). Every change bumps a version; an iterator whose
// set changed under it raises InvalidOperationException before it touches the set.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <variant>
#include <utility>
#include <vector>

#include "core/base/CheckedIterator.h"
#include "core/base/CollectionErrors.h"
#include "engine/base/OrderedMap.h"

namespace ZEV::Base {

template <class T>
class HashSet {
public:
    using value_type = T;
    using Predicate = std::function<bool(const T&)>;

    using const_iterator = CheckedIterator<HashSet, T, typename Engine::OrderedMap<T, std::monostate>::const_iterator>;
    using iterator = const_iterator;

    HashSet() = default;
    HashSet(const HashSet& other) : items_(other.items_) {}
    HashSet& operator=(const HashSet& other) {
        if (this != &other) {
            items_ = other.items_;
            ++version_;
        }
        return *this;
    }

    const_iterator begin() const { return const_iterator(this, items_.begin()); }
    const_iterator end() const { return const_iterator(this, items_.end()); }

    int Count() const { return static_cast<int>(items_.size()); }
    bool Contains(const T& item) const { return items_.contains(item); }

    // True when the item was new.
    bool Add(const T& item) {
        if (!items_.try_emplace(item).second) return false;
        ++version_;
        return true;
    }
    // True when the item was present.
    bool Remove(const T& item) {
        if (items_.erase(item) == 0) return false;
        ++version_;
        return true;
    }
    // Asks the predicate about every element before removing any.
    int RemoveWhere(const Predicate& match) {
        std::vector<T> doomed;
        for (const auto& entry : items_)
            if (match(entry.first)) doomed.push_back(entry.first);
        for (const T& item : doomed) Remove(item);
        return static_cast<int>(doomed.size());
    }
    void Clear() {
        items_.clear();
        ++version_;
    }

    // The sequence operations take a copy of the sequence first, so a set may be given itself.
    template <std::ranges::input_range R>
    void UnionWith(const R& other) {
        for (const T& item : Copy(other)) Add(item);
    }
    template <std::ranges::input_range R>
    void ExceptWith(const R& other) {
        for (const T& item : Copy(other)) Remove(item);
    }
    template <std::ranges::input_range R>
    void IntersectWith(const R& other) {
        HashSet keep = Distinct(other);
        RemoveWhere([&](const T& item) { return !keep.Contains(item); });
    }
    // Elements of the sequence that were in the set leave it, the others join it.
    template <std::ranges::input_range R>
    void SymmetricExceptWith(const R& other) {
        HashSet distinct = Distinct(other);
        for (const auto& entry : distinct.items_)
            if (!Remove(entry.first)) Add(entry.first);
    }

    template <std::ranges::input_range R>
    bool IsSubsetOf(const R& other) const {
        HashSet distinct = Distinct(other);
        return AllIn(*this, distinct);
    }
    template <std::ranges::input_range R>
    bool IsProperSubsetOf(const R& other) const {
        HashSet distinct = Distinct(other);
        return distinct.Count() > Count() && AllIn(*this, distinct);
    }
    template <std::ranges::input_range R>
    bool IsSupersetOf(const R& other) const {
        return AllIn(Distinct(other), *this);
    }
    template <std::ranges::input_range R>
    bool IsProperSupersetOf(const R& other) const {
        HashSet distinct = Distinct(other);
        return Count() > distinct.Count() && AllIn(distinct, *this);
    }
    template <std::ranges::input_range R>
    bool Overlaps(const R& other) const {
        for (const T& item : Copy(other))
            if (Contains(item)) return true;
        return false;
    }
    template <std::ranges::input_range R>
    bool SetEquals(const R& other) const {
        HashSet distinct = Distinct(other);
        return distinct.Count() == Count() && AllIn(distinct, *this);
    }

    void CopyTo(std::span<T> array) const { CopyTo(array, 0, Count()); }
    void CopyTo(std::span<T> array, int arrayIndex) const { CopyTo(array, arrayIndex, Count()); }
    void CopyTo(std::span<T> array, int arrayIndex, int count) const {
        if (arrayIndex < 0) CollectionErrors::ThrowRange("arrayIndex");
        if (count < 0) CollectionErrors::ThrowRange("count");
        if (static_cast<std::size_t>(arrayIndex) + static_cast<std::size_t>(count) > array.size())
            CollectionErrors::ThrowArrayTooSmall();
        int i = 0;
        for (const auto& entry : items_) {
            if (i == count) break;
            array[static_cast<std::size_t>(arrayIndex + i++)] = entry.first;
        }
    }
    // Entries are kept node by node, so there is no spare capacity to give back.
    void TrimExcess() {}

    // Bumped by every change; iterators compare it to see whether the set changed under them.
    std::uint64_t Version() const { return version_; }

private:
    friend const_iterator;
    using Position = typename Engine::OrderedMap<T, std::monostate>::const_iterator;
    const T& ElementAt(Position at) const { return at->first; }

    template <class R>
    static std::vector<T> Copy(const R& other) {
        std::vector<T> copy;
        for (const auto& item : other) copy.push_back(item);
        return copy;
    }
    template <class R>
    static HashSet Distinct(const R& other) {
        HashSet distinct;
        for (const T& item : Copy(other)) distinct.Add(item);
        return distinct;
    }
    static bool AllIn(const HashSet& items, const HashSet& set) {
        for (const auto& entry : items.items_)
            if (!set.Contains(entry.first)) return false;
        return true;
    }

    Engine::OrderedMap<T, std::monostate> items_;
    std::uint64_t version_ = 0;
};

} // namespace ZEV::Base
