#pragma once
#include <span>
#include <utility>

#include "core/base/List.h"
#include "engine/base/Exceptions.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "core/base/Ordering.h"

namespace ZEV::MVVM {

// A list that announces itself (its Value, the live inner list) after changes: always after Insert,
// RemoveAt and Add; after a write, Clear or Remove only when it changed something. Reads forward to the
// inner list and never announce.
template <class T>
class ModifiableList : public BaseObservableValue<Base::List<T>> {
public:
    using value_type = T;
    using const_iterator = typename Base::List<T>::const_iterator;

    ModifiableList() = default;

    const Base::List<T>& Value() const override { return list; }

    const T& operator[](int index) const { return list[index]; }
    // Replaces the item unless it equals the new one by ordering. For an element type without an
    // ordering only the very same object counts as equal; any other value is refused.
    void Set(int index, T value) {
        const T& old = list[index];
        if constexpr (Base::DeclaresOrdering<T>) {
            if (Base::OrderingEquals(old, value)) return;
        } else {
            if constexpr (Base::ObjectHandle<T>) {
                if (old == value) return;
            }
            throw Engine::ArgumentException("At least one object must declare an ordering.");
        }
        list.Set(index, std::move(value));
        Announce();
    }

    int IndexOf(const T& item) const { return list.IndexOf(item); }
    bool Contains(const T& item) const { return list.Contains(item); }
    void CopyTo(std::span<T> array, int arrayIndex) const { list.CopyTo(array, arrayIndex); }
    int Count() const { return list.Count(); }
    // Reported as read-only although every change works, as callers have always seen it.
    bool IsReadOnly() const { return true; }

    void Insert(int index, T item) {
        list.Insert(index, std::move(item));
        Announce();
    }
    void RemoveAt(int index) {
        list.RemoveAt(index);
        Announce();
    }
    void Add(T item) {
        list.Add(std::move(item));
        Announce();
    }
    void Clear() {
        if (list.Count() == 0) return;
        list.Clear();
        Announce();
    }
    bool Remove(const T& item) {
        if (!list.Remove(item)) return false;
        Announce();
        return true;
    }

    const_iterator begin() const { return list.begin(); }
    const_iterator end() const { return list.end(); }

private:
    void Announce() { this->update.Invoke(list); }

    Base::List<T> list;
};

} // namespace ZEV::MVVM
