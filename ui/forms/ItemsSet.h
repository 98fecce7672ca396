#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/math/Random.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Ref.h"

namespace ZEV::Forms {

namespace detail {

// Items that can be empty (a handle to nothing or to a destroyed object, a null pointer, no value).
template <class T>
bool IsEmptyItem(const T&) {
    return false;
}
template <class T>
bool IsEmptyItem(const Engine::Ref<T>& item) {
    return !item;
}
template <class T>
bool IsEmptyItem(const std::shared_ptr<T>& item) {
    return !item;
}
template <class T>
bool IsEmptyItem(const std::optional<T>& item) {
    return !item;
}

// Two empty items are equal.
template <class T>
bool SameItem(const T& a, const T& b) {
    const bool aEmpty = IsEmptyItem(a), bEmpty = IsEmptyItem(b);
    if (aEmpty || bEmpty) return aEmpty && bEmpty;
    return a == b;
}

} // namespace detail

// A small collection of items under random ids, kept in the order they were added.
template <class T>
class ItemsSet {
public:
    struct ItemEntry {
        std::int32_t id = 0;
        T item{};

        ENGINE_FIELDS(ItemEntry, id, item)
    };

    std::vector<T> Items() const {
        std::vector<T> items;
        items.reserve(entries.size());
        for (const ItemEntry& entry : entries) items.push_back(entry.item);
        return items;
    }

    // The item of the first entry with that id; the empty value when there is none.
    T operator[](std::int32_t id) const {
        for (const ItemEntry& entry : entries)
            if (entry.id == id) return entry.item;
        return T{};
    }
    // Replaces the item of the first entry with that id, or appends a new entry.
    void Set(std::int32_t id, T item) {
        for (ItemEntry& entry : entries) {
            if (entry.id == id) {
                entry.item = std::move(item);
                return;
            }
        }
        entries.push_back({id, std::move(item)});
    }

    bool HasId(std::int32_t id) const {
        for (const ItemEntry& entry : entries)
            if (entry.id == id) return true;
        return false;
    }

    // An id no entry uses, drawn from Engine::Random's global generator; InvalidOperationException
    // "Unable to find unique id" after 100 draws that were all taken.
    std::int32_t GetNewId() const {
        for (int attempt = 0; attempt < 100; ++attempt) {
            const std::int32_t id = Engine::Random::Global()->RangeInclusive(100, 2147483646);
            if (!HasId(id)) return id;
        }
        throw Engine::InvalidOperationException("Unable to find unique id");
    }

    std::int32_t Add(T item) {
        const std::int32_t id = GetNewId();
        Set(id, std::move(item));
        return id;
    }

    void Remove(const T& item) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (detail::SameItem(it->item, item)) {
                entries.erase(it);
                return;
            }
        }
    }
    void Remove(std::int32_t id) {
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (it->id == id) {
                entries.erase(it);
                return;
            }
        }
    }

    // -1 when no entry holds the item.
    std::int32_t GetId(const T& item) const {
        for (const ItemEntry& entry : entries)
            if (detail::SameItem(entry.item, item)) return entry.id;
        return -1;
    }

    std::vector<ItemEntry> entries;

    using Self = ItemsSet<T>;
    ENGINE_FIELDS(Self, entries)
};

} // namespace ZEV::Forms
