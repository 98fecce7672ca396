#pragma once
#include <ranges>

#include "core/base/BaseObservable.h"
#include "core/base/HashSet.h"

namespace ZEV::Base {

// A set without duplicates that announces through `update` after a change, and only when the
// operation changed something (see each). Reading never announces.
template <class T>
class ObservableSet : public BaseObservable, private HashSet<T> {
    using Inner = HashSet<T>;

public:
    using value_type = T;
    using const_iterator = typename Inner::const_iterator;
    using iterator = const_iterator;
    using typename Inner::Predicate;

    ObservableSet() = default;

    using Inner::begin;
    using Inner::end;
    using Inner::Count;
    using Inner::Contains;
    using Inner::CopyTo;
    using Inner::IsSubsetOf;
    using Inner::IsProperSubsetOf;
    using Inner::IsSupersetOf;
    using Inner::IsProperSupersetOf;
    using Inner::Overlaps;
    using Inner::SetEquals;
    using Inner::TrimExcess;
    bool IsReadOnly() const { return false; }

    // True (and announced) when the item was new.
    bool Add(const T& item) {
        bool added = Inner::Add(item);
        if (added) SignalUpdate();
        return added;
    }
    bool Remove(const T& item) {
        bool removed = Inner::Remove(item);
        if (removed) SignalUpdate();
        return removed;
    }
    int RemoveWhere(const Predicate& match) {
        int removed = Inner::RemoveWhere(match);
        if (removed != 0) SignalUpdate();
        return removed;
    }
    void Clear() {
        bool wasEmpty = Count() == 0;
        Inner::Clear();
        if (!wasEmpty) SignalUpdate();
    }
    // The sequence operations announce when the element count changed: a symmetric difference that
    // adds as many elements as it removes does not announce.
    template <std::ranges::input_range R>
    void UnionWith(const R& other) {
        AnnounceCountChange([&] { Inner::UnionWith(other); });
    }
    template <std::ranges::input_range R>
    void ExceptWith(const R& other) {
        AnnounceCountChange([&] { Inner::ExceptWith(other); });
    }
    template <std::ranges::input_range R>
    void IntersectWith(const R& other) {
        AnnounceCountChange([&] { Inner::IntersectWith(other); });
    }
    template <std::ranges::input_range R>
    void SymmetricExceptWith(const R& other) {
        AnnounceCountChange([&] { Inner::SymmetricExceptWith(other); });
    }

private:
    template <class F>
    void AnnounceCountChange(F&& change) {
        int before = Count();
        change();
        if (Count() != before) SignalUpdate();
    }
};

} // namespace ZEV::Base
