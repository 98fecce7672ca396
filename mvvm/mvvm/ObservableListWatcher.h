#pragma once
#include <functional>
#include <iterator>
#include <memory>
#include <utility>

#include "mvvm/mvvm/ListWatcher.h"
#include "mvvm/mvvm/ObservableCollectionWatcher.h"

namespace ZEV::MVVM {

namespace detail {
// The sequence an observable holds, read from it at each enumeration (so it needs no lasting address
// of the observable's value); keeps the observable alive.
template <class TList>
class SourceSequence {
public:
    explicit SourceSequence(std::shared_ptr<IObservableValue<TList>> source) : source(std::move(source)) {}
    auto begin() const { return std::begin(source->Value()); }
    auto end() const { return std::end(source->Value()); }

private:
    std::shared_ptr<IObservableValue<TList>> source;
};
} // namespace detail

// A switchable value converted from the item values of the sequence an observable holds: it follows
// a new sequence from the source and, while on, the updates of every item in it, converting again and
// announcing at each. Switching on neither converts nor announces: Value stays what it was until the
// next update. Without a source Value keeps what it held.
template <class TItem, class T, class TList = ObservableItemList<TItem>>
class ObservableListWatcher
    : public ObservableCollectionWatcher<TList, TItem, detail::SourceSequence<TList>, T> {
    using Items = detail::SourceSequence<TList>;
    using Base = ObservableCollectionWatcher<TList, TItem, Items, T>;

public:
    using Source = typename Base::Source;
    using Values = ItemValues<TItem, TList>;
    using Converter = std::function<T(const Values&)>;

    ObservableListWatcher(Source list, Converter converter) : Base(std::move(list), false), converter(std::move(converter)) {
        this->Start();
    }

protected:
    void Recompute() override { this->value = converter ? converter(Values(this->source->Value())) : T{}; }
    std::shared_ptr<const Items> ItemsOf(const Source& list) const override {
        return std::make_shared<const Items>(list);
    }

private:
    Converter converter;
};

} // namespace ZEV::MVVM
