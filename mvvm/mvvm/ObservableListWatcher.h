#pragma once
#include <functional>
#include <memory>
#include <utility>

#include "mvvm/mvvm/ListWatcher.h"
#include "mvvm/mvvm/ObservableCollectionWatcher.h"

namespace ZEV::MVVM {

// A switchable value converted from the item values of the sequence an observable holds: it follows
// a new sequence from the source and, while on, the updates of every item in it, converting again and
// announcing at each. Switching on neither converts nor announces: Value stays what it was until the
// next update. Without a source Value keeps what it held.
template <class TItem, class T, class TList = ObservableItemList<TItem>>
class ObservableListWatcher : public ObservableCollectionWatcher<TList, TItem, TList, T> {
    using Base = ObservableCollectionWatcher<TList, TItem, TList, T>;

public:
    using Source = typename Base::Source;
    using Values = ItemValues<TItem, TList>;
    using Converter = std::function<T(const Values&)>;

    ObservableListWatcher(Source list, Converter converter) : Base(std::move(list), false), converter(std::move(converter)) {
        this->Start();
    }

protected:
    void Recompute() override { this->value = converter ? converter(Values(this->source->Value())) : T{}; }
    std::shared_ptr<const TList> ItemsOf(const Source& list) const override {
        return std::shared_ptr<const TList>(list, &list->Value());
    }

private:
    Converter converter;
};

} // namespace ZEV::MVVM
