#pragma once
#include <ranges>
#include <utility>

#include "core/base/BaseObservable.h"
#include "core/base/List.h"

namespace ZEV::Base {

// A list that announces its changes through `update`, after the change, so listeners read the new
// contents. Some changing operations announce every time; the others only when they changed
// something (see each). Reading never announces. A refused change (a bad index or range, a value of
// the wrong type) raises before anything changes and does not announce.
template <class T>
class ObservableList : public BaseObservable, private List<T> {
    using Inner = List<T>;

public:
    using value_type = T;
    using const_iterator = typename Inner::const_iterator;
    using iterator = const_iterator;
    using typename Inner::Comparison;
    using typename Inner::Predicate;

    ObservableList() = default;
    template <std::ranges::input_range R>
        requires(!std::is_same_v<std::remove_cvref_t<R>, ObservableList>)
    explicit ObservableList(R&& items) : Inner(std::forward<R>(items)) {}
    ObservableList(std::initializer_list<T> items) : Inner(items) {}
    explicit ObservableList(int capacity) : Inner(capacity) {}

    using Inner::begin;
    using Inner::end;
    using Inner::Count;
    using Inner::Capacity;
    using Inner::SetCapacity;
    using Inner::TrimExcess;
    using Inner::IsReadOnly;
    using Inner::IsFixedSize;
    using Inner::IsSynchronized;
    using Inner::operator[];
    using Inner::GetBoxed;
    using Inner::Contains;
    using Inner::IndexOf;
    using Inner::LastIndexOf;
    using Inner::CopyTo;
    using Inner::BinarySearch;
    using Inner::Exists;
    using Inner::TrueForAll;
    using Inner::Find;
    using Inner::FindAll;
    using Inner::FindIndex;
    using Inner::FindLast;
    using Inner::FindLastIndex;
    using Inner::ForEach;
    using Inner::GetRange;
    using Inner::ToArray;
    using Inner::AsReadOnly;
    using Inner::ConvertAll;

    // Always announce.
    void Add(T item) {
        Inner::Add(std::move(item));
        SignalUpdate();
    }
    int Add(const Boxed& value) {
        int index = Inner::Add(value);
        SignalUpdate();
        return index;
    }
    void Insert(int index, T item) {
        Inner::Insert(index, std::move(item));
        SignalUpdate();
    }
    void Insert(int index, const Boxed& value) {
        Inner::Insert(index, value);
        SignalUpdate();
    }
    // Also when the new value equals the old one.
    void Set(int index, T value) {
        Inner::Set(index, std::move(value));
        SignalUpdate();
    }
    // A value of another type raises InvalidCastException.
    void Set(int index, const Boxed& value) {
        Inner::Set(index, value);
        SignalUpdate();
    }
    void RemoveAt(int index) {
        Inner::RemoveAt(index);
        SignalUpdate();
    }
    // Also when the order did not change.
    void Sort() {
        Inner::Sort();
        SignalUpdate();
    }
    void Sort(const Comparison& comparison) {
        Inner::Sort(comparison);
        SignalUpdate();
    }
    void Sort(int index, int count, const Comparison& comparison) {
        Inner::Sort(index, count, comparison);
        SignalUpdate();
    }

    // Announce only on a change.
    bool Remove(const T& item) {
        bool removed = Inner::Remove(item);
        if (removed) SignalUpdate();
        return removed;
    }
    void Remove(const Boxed& value) {
        int before = Count();
        Inner::Remove(value);
        if (Count() != before) SignalUpdate();
    }
    template <std::ranges::input_range R>
    void AddRange(const R& items) {
        int before = Count();
        Inner::AddRange(items);
        if (Count() != before) SignalUpdate();
    }
    template <std::ranges::input_range R>
    void InsertRange(int index, const R& items) {
        int before = Count();
        Inner::InsertRange(index, items);
        if (Count() != before) SignalUpdate();
    }
    int RemoveAll(const Predicate& match) {
        int removed = Inner::RemoveAll(match);
        if (removed != 0) SignalUpdate();
        return removed;
    }
    void RemoveRange(int index, int count) {
        Inner::RemoveRange(index, count);
        if (count > 0) SignalUpdate();
    }
    void Clear() {
        bool wasEmpty = Count() == 0;
        Inner::Clear();
        if (!wasEmpty) SignalUpdate();
    }
    void Reverse() {
        Inner::Reverse();
        if (Count() > 1) SignalUpdate();
    }
    void Reverse(int index, int count) {
        Inner::Reverse(index, count);
        if (count > 1) SignalUpdate();
    }
};

} // namespace ZEV::Base
