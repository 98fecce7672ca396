#pragma once
// The hash set the observable set keeps inside: the set operations the game's code uses, with
// fail-fast enumeration. Elements are equal by operator== and hashed by std::hash; they enumerate in
// insertion order (a removed element leaves no gap). Every change bumps a version; an iterator whose
// set changed under it raises InvalidOperationException.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <iterator>
#include <ranges>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/base/CollectionErrors.h"

namespace ZEV::Base {

template <class T>
class HashSet {
public:
    using value_type = T;
    using Predicate = std::function<bool(const T&)>;

    class const_iterator {
    public:
        using iterator_concept = std::forward_iterator_tag;
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using reference = const T&;
        using pointer = const T*;

        const_iterator() = default;
        reference operator*() const {
            Check();
            return set_->items_[index_];
        }
        pointer operator->() const { return &**this; }
        const_iterator& operator++() {
            Check();
            ++index_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator previous = *this;
            ++*this;
            return previous;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) {
            return a.set_ == b.set_ && a.index_ == b.index_;
        }

    private:
        friend class HashSet;
        const_iterator(const HashSet* set, std::size_t index) : set_(set), index_(index), version_(set->version_) {}
        void Check() const {
            if (set_->version_ != version_) CollectionErrors::ThrowModified();
        }
        const HashSet* set_ = nullptr;
        std::size_t index_ = 0;
        std::uint64_t version_ = 0;
    };
    using iterator = const_iterator;

    HashSet() = default;
    HashSet(const HashSet& other) : items_(other.items_), index_(other.index_) {}
    HashSet& operator=(const HashSet& other) {
        if (this != &other) {
            items_ = other.items_;
            index_ = other.index_;
            ++version_;
        }
        return *this;
    }

    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, items_.size()); }

    int Count() const { return static_cast<int>(items_.size()); }
    bool Contains(const T& item) const { return index_.count(item) != 0; }

    // True when the item was new.
    bool Add(const T& item) {
        if (Contains(item)) return false;
        index_.emplace(item, items_.size());
        items_.push_back(item);
        ++version_;
        return true;
    }
    // True when the item was present.
    bool Remove(const T& item) {
        auto found = index_.find(item);
        if (found == index_.end()) return false;
        std::size_t at = found->second;
        index_.erase(found);
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(at));
        for (std::size_t i = at; i < items_.size(); ++i) index_[items_[i]] = i;
        ++version_;
        return true;
    }
    // Asks the predicate about every element before removing any.
    int RemoveWhere(const Predicate& match) {
        std::vector<T> doomed;
        for (const T& item : items_)
            if (match(item)) doomed.push_back(item);
        for (const T& item : doomed) Remove(item);
        return static_cast<int>(doomed.size());
    }
    void Clear() {
        items_.clear();
        index_.clear();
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
        for (const T& item : distinct.items_)
            if (!Remove(item)) Add(item);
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
        for (int i = 0; i < count && i < Count(); ++i)
            array[static_cast<std::size_t>(arrayIndex + i)] = items_[static_cast<std::size_t>(i)];
    }
    void TrimExcess() { items_.shrink_to_fit(); }

private:
    template <class R>
    static std::vector<T> Copy(const R& other) {
        return std::vector<T>(std::ranges::begin(other), std::ranges::end(other));
    }
    template <class R>
    static HashSet Distinct(const R& other) {
        HashSet distinct;
        for (const T& item : Copy(other)) distinct.Add(item);
        return distinct;
    }
    static bool AllIn(const HashSet& items, const HashSet& set) {
        for (const T& item : items.items_)
            if (!set.Contains(item)) return false;
        return true;
    }

    std::vector<T> items_;
    std::unordered_map<T, std::size_t> index_;
    std::uint64_t version_ = 0;
};

} // namespace ZEV::Base
