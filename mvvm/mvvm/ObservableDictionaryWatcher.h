#pragma once
#include <functional>
#include <memory>
#include <ranges>
#include <utility>

#include "engine/base/OrderedMap.h"
#include "mvvm/mvvm/ListWatcher.h"
#include "mvvm/mvvm/ObservableCollectionWatcher.h"

namespace ZEV::MVVM {

namespace detail {
// The values of the dictionary an observable holds, seen live; keeps the observable alive.
template <class TDictionary>
class DictionaryValues {
public:
    explicit DictionaryValues(std::shared_ptr<IObservableValue<TDictionary>> source) : source(std::move(source)) {}
    auto begin() const { return std::ranges::begin(Items()); }
    auto end() const { return std::ranges::end(Items()); }

private:
    auto Items() const { return std::views::values(source->Value()); }
    std::shared_ptr<IObservableValue<TDictionary>> source;
};
} // namespace detail

// A switchable value converted from the dictionary of observable items an observable holds (the
// converter gets the dictionary itself): it follows a new dictionary from the source and, while on,
// the updates of every item in it, converting again and announcing at each. Switching on converts
// without announcing. Without a source Value keeps what it held.
template <class TKey, class TItem, class T>
class ObservableDictionaryWatcher
    : public ObservableCollectionWatcher<Engine::OrderedMap<TKey, ObservableItem<TItem>>, TItem,
                                         detail::DictionaryValues<Engine::OrderedMap<TKey, ObservableItem<TItem>>>, T> {
public:
    using Dictionary = Engine::OrderedMap<TKey, ObservableItem<TItem>>;

private:
    using Items = detail::DictionaryValues<Dictionary>;
    using Base = ObservableCollectionWatcher<Dictionary, TItem, Items, T>;

public:
    using Source = typename Base::Source;
    using Converter = std::function<T(const Dictionary&)>;

    ObservableDictionaryWatcher(Source observableDictionary, Converter converter)
        : Base(std::move(observableDictionary), true), converter(std::move(converter)) {
        this->Start();
    }

protected:
    void Recompute() override { this->value = converter ? converter(this->source->Value()) : T{}; }
    std::shared_ptr<const Items> ItemsOf(const Source& dictionary) const override {
        return std::make_shared<const Items>(dictionary);
    }

private:
    Converter converter;
};

} // namespace ZEV::MVVM
