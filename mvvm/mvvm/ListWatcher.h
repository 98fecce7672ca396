#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "core/base/BaseSwitchable.h"
#include "core/base/ISetupable.h"
#include "core/base/List.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ListenerLife.h"

namespace ZEV::MVVM {

template <class TItem>
using ObservableItem = std::shared_ptr<IObservableValue<TItem>>;

// The usual sequence of observable items.
template <class TItem>
using ObservableItemList = Base::List<ObservableItem<TItem>>;

// The values of a sequence of observable items, in sequence order, each read from its item when it is
// reached (a live view, not a copy); missing entries are left out.
template <class TItem, class TSequence>
class ItemValues {
    using Inner = decltype(std::begin(std::declval<const TSequence&>()));

public:
    class iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = TItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const TItem*;
        using reference = const TItem&;

        iterator() = default;
        iterator(Inner at, Inner end) : at(std::move(at)), end(std::move(end)) { SkipMissing(); }

        const TItem& operator*() const { return (*at)->Value(); }
        const TItem* operator->() const { return &**this; }
        iterator& operator++() {
            ++at;
            SkipMissing();
            return *this;
        }
        iterator operator++(int) {
            iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const iterator& a, const iterator& b) { return a.at == b.at; }

    private:
        void SkipMissing() {
            while (at != end && !*at) ++at;
        }

        Inner at{}, end{};
    };

    explicit ItemValues(const TSequence& sequence) : sequence(&sequence) {}

    iterator begin() const { return iterator(std::begin(*sequence), std::end(*sequence)); }
    iterator end() const { return iterator(std::end(*sequence), std::end(*sequence)); }

private:
    const TSequence* sequence;
};

// A switchable value converted from the values of a sequence of observable items (for instance the
// number of unlocked locations from their unlocked flags). While on it listens to every item and, at
// an update of any, converts again and announces without comparing. Switching on converts but
// announces nothing. Without a converter the value stays the default; the watcher still announces.
//
// The sequence is shared, not copied: the converter sees it as it is now. The watcher stops listening
// to exactly the items it started listening to, also when the sequence changed in between.
template <class TItem, class T, class TSequence = ObservableItemList<TItem>>
class ListWatcher : public Base::BaseSwitchable,
                    public BaseObservableValue<T>,
                    public virtual Base::ISetupable<std::shared_ptr<const TSequence>> {
public:
    using Sequence = std::shared_ptr<const TSequence>;
    using Values = ItemValues<TItem, TSequence>;
    using Converter = std::function<T(const Values&)>;

    ListWatcher(Sequence list, Converter converter) : list(std::move(list)), converter(std::move(converter)) {
        Recompute();
    }
    ~ListWatcher() override { StopListening(); }

    const T& Value() const override { return value; }

    // Moves to the new sequence, converts it and announces once when on and the sequence is present.
    void Setup(Sequence newList) override {
        const bool wasOn = this->IsOn();
        this->Off();
        list = std::move(newList);
        Recompute();
        if (wasOn) this->On();
        if (this->IsOn() && list) this->update.Invoke(value);
    }

protected:
    void OnSwitchOn() override {
        if (!list) return;
        for (const ObservableItem<TItem>& item : *list)
            if (item) listening.emplace_back(item, item->AddUpdateListener(life.Bind(this, &ListWatcher::OnItemUpdate)));
        Recompute();
    }
    void OnSwitchOff() override { StopListening(); }

private:
    void Recompute() { value = list && converter ? converter(Values(*list)) : T{}; }
    void OnItemUpdate(const TItem&) {
        Recompute();
        this->update.Invoke(value);
    }
    void StopListening() {
        for (const auto& [item, handle] : listening) item->RemoveUpdateListener(handle);
        listening.clear();
    }

    Sequence list;
    Converter converter;
    T value{};
    std::vector<std::pair<ObservableItem<TItem>, Engine::EventHandle>> listening;
    ListenerLife life;
};

} // namespace ZEV::MVVM
