#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <ranges>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/base/BaseSwitchable.h"
#include "core/base/IObservable.h"
#include "core/base/List.h"
#include "core/base/ObservableList.h"
#include "core/base/Ordering.h"
#include "engine/base/Exceptions.h"
#include "engine/base/RunMergeSort.h"
#include "mvvm/mvvm/IObservableValue.h"
#include "mvvm/mvvm/ListenerLife.h"
#include "mvvm/mvvm/ModifiableValue.h"

namespace ZEV::MVVM {

// Turns a list of model items into one value (typically the item view models a screen shows): the
// items that pass the filter, sorted, go to the converter. It checks again whenever the source holds
// another list, the list object itself signals (an observable list), any item's observable signals
// (also of items the filter rejects, so a change can bring one in) or an added observable signals;
// and at every set-up call once built. The converter runs only when the filtered, sorted items differ
// from those it was last given, and the result is taken and announced only when it differs from the
// value. The first check after Build while on computes silently; every later change is announced.
//
// Set it up fluently and Build it; nothing is computed before Build, nor while off. Items are the same
// by the item comparer, else by ordering (an item type without one: only the very same object, any
// other raises ArgumentException); results by the result comparer, else by ordering, else never (a
// result that is a container, text aside, is always a change).
// The source must hold a list whenever the watcher checks while on (a missing one raises
// NullReferenceException).
template <class TItem, class T>
class ComplexListWatcher : public Base::BaseSwitchable, public BaseObservableValue<T> {
public:
    // The converter gets the watcher's list of the checked items, which a later check refills: copy
    // what you keep.
    using Converter = std::function<T(std::span<const TItem>)>;
    using Filter = std::function<bool(const TItem&)>;
    // Negative, 0 or positive as the first item sorts before, with or after the second.
    using Sorter = std::function<int(const TItem&, const TItem&)>;
    using ResultComparer = std::function<bool(const T&, const T&)>;
    using ItemComparer = std::function<bool(const TItem&, const TItem&)>;
    using ItemObservableGetter = std::function<std::shared_ptr<Base::IObservable>(const TItem&)>;

    // Over an observable value holding a list (a ModifiableList, a ModifiableValue of a list).
    ComplexListWatcher(Converter converter, std::shared_ptr<IObservableValue<Base::List<TItem>>> list)
        : ComplexListWatcher(std::move(converter), std::make_unique<Source<Base::List<TItem>>>(*this, std::move(list))) {}
    // Over an observable value holding an observable list, which is followed too.
    ComplexListWatcher(Converter converter,
                       std::shared_ptr<IObservableValue<std::shared_ptr<Base::ObservableList<TItem>>>> list)
        : ComplexListWatcher(std::move(converter),
                             std::make_unique<Source<std::shared_ptr<Base::ObservableList<TItem>>>>(*this, std::move(list))) {}
    // Over a fixed list, examined again only when an item or an added observable signals.
    ComplexListWatcher(Converter converter, Base::List<TItem> list)
        : ComplexListWatcher(std::move(converter), std::make_shared<ModifiableValue<Base::List<TItem>>>(std::move(list))) {}
    // Over a fixed observable list, examined again when it signals.
    ComplexListWatcher(Converter converter, std::shared_ptr<Base::ObservableList<TItem>> list)
        : ComplexListWatcher(std::move(converter),
                             std::make_shared<ModifiableValue<std::shared_ptr<Base::ObservableList<TItem>>>>(std::move(list))) {}

    ComplexListWatcher(const ComplexListWatcher&) = delete;
    ComplexListWatcher& operator=(const ComplexListWatcher&) = delete;
    ~ComplexListWatcher() override { StopListening(); }

    const T& Value() const override { return value; }

    ComplexListWatcher& SetItemFilter(Filter filter) {
        itemFilter = std::move(filter);
        return Check();
    }
    ComplexListWatcher& SetSorter(Sorter newSorter) {
        sorter = std::move(newSorter);
        return Check();
    }
    ComplexListWatcher& SetResultComparer(ResultComparer comparer) {
        resultComparer = std::move(comparer);
        return Check();
    }
    ComplexListWatcher& SetItemComparer(ItemComparer comparer) {
        itemComparer = std::move(comparer);
        return Check();
    }
    // A missing converter raises ArgumentException and keeps the previous one.
    ComplexListWatcher& SetConverter(Converter newConverter) {
        if (!newConverter) throw Engine::ArgumentException("Converted cannot be null");
        converter = std::move(newConverter);
        return Check();
    }
    // Another observable whose signal makes the watcher check; there is no removal.
    ComplexListWatcher& AddObservable(std::shared_ptr<Base::IObservable> observable) {
        observables.push_back({std::move(observable), 0});
        if (this->IsOn()) Listen(observables.back());
        return *this;
    }
    ComplexListWatcher& SetItemObservableGetter(ItemObservableGetter getter) {
        itemObservableGetter = std::move(getter);
        RefreshItemObservables();
        return *this;
    }
    // The first call makes the watcher compute (when on); later calls do nothing.
    ComplexListWatcher& Build() {
        if (isBuilt) return *this;
        isBuilt = true;
        return Check();
    }

protected:
    void OnSwitchOn() override {
        for (Listening& extra : observables) Listen(extra);
        source->Listen();
        RefreshListObservable();
        if (isBuilt) Check();
    }
    void OnSwitchOff() override { StopListening(); }

private:
    // An observable listened to, with the handle that stops it.
    struct Listening {
        std::shared_ptr<Base::IObservable> observable;
        Engine::EventHandle handle;
    };

    // The source as the watcher reads it: the current list, the list object when it signals itself,
    // and the source's own announcements of another list.
    struct ListSource {
        virtual ~ListSource() = default;
        virtual int Count() const = 0;
        virtual const TItem& At(int index) const = 0;
        virtual std::shared_ptr<Base::IObservable> ListObject() const = 0;
        virtual void Listen() = 0;
        virtual void StopListening() = 0;
    };

    template <class TList>
    struct Source final : ListSource {
        Source(ComplexListWatcher& owner, std::shared_ptr<IObservableValue<TList>> list)
            : owner(owner), list(std::move(list)) {}
        ~Source() override { StopListening(); }

        int Count() const override { return Items().Count(); }
        const TItem& At(int index) const override { return Items()[index]; }
        std::shared_ptr<Base::IObservable> ListObject() const override {
            if constexpr (Base::detail::IsSharedPtr<TList>::value)
                return list ? list->Value() : nullptr;
            else
                return nullptr;
        }
        void Listen() override {
            if (list && !handle) handle = list->AddUpdateListener(life.Bind(this, &Source::OnListChanged));
        }
        void StopListening() override {
            if (handle) list->RemoveUpdateListener(handle);
            handle = 0;
        }

        const auto& Items() const {
            if (!list) throw Engine::NullReferenceException();
            if constexpr (Base::detail::IsSharedPtr<TList>::value) {
                if (!list->Value()) throw Engine::NullReferenceException();
                return *list->Value();
            } else {
                return list->Value();
            }
        }
        void OnListChanged(const TList&) { owner.OnListChanged(); }

        ComplexListWatcher& owner;
        std::shared_ptr<IObservableValue<TList>> list;
        Engine::EventHandle handle = 0;
        ListenerLife life;
    };

    ComplexListWatcher(Converter converter, std::unique_ptr<ListSource> list)
        : converter(std::move(converter)), source(std::move(list)) {
        RefreshListObservable();
    }

    ComplexListWatcher& Check() {
        if (!isBuilt || !this->IsOn()) return *this;
        const bool announce = initialCheckDone;
        initialCheckDone = true;
        RefreshItemObservables();

        FilterAndSort();
        if (SameItems()) return *this;
        // The checked items become the remembered ones by trading buffers instead of copying them; the
        // converter gets them there, and the next check refills the other buffer.
        std::swap(convertedList, previousConvertedList);

        T result = converter(std::span<const TItem>(previousConvertedList));
        if (SameResult(result)) return *this;
        value = std::move(result);
        if (announce) this->update.Invoke(value);
        return *this;
    }

    // Fills convertedList with the items that pass the filter, sorted. The sort starts from the order
    // the last check found (items the list gained come last, in list order), so one item that moved
    // costs about a linear pass instead of a full sort.
    void FilterAndSort() {
        if constexpr (!std::is_copy_assignable_v<TItem>) convertedList.clear();
        std::size_t kept = 0;
        const int count = source->Count();
        if (!sorter) {
            for (int i = 0; i < count; ++i) {
                const TItem& item = source->At(i);
                if (!itemFilter || itemFilter(item)) Put(kept++, item);
            }
            EndPut(kept);
            sortedOrder.clear();
            return;
        }
        // The filter runs in list order (one pass over the items as they lie); the entries then follow
        // the remembered order, which touches no item.
        sortEntries.clear();
        sortPassing.assign(static_cast<std::size_t>(count), nullptr);
        for (int i = 0; i < count; ++i)
            if (const TItem& item = source->At(i); !itemFilter || itemFilter(item))
                sortPassing[static_cast<std::size_t>(i)] = &item;
        const auto take = [this](int index) {
            if (const TItem*& item = sortPassing[static_cast<std::size_t>(index)]) {
                sortEntries.push_back({item, index});
                item = nullptr;
            }
        };
        if (sortedOrderCount == count)
            for (int index : sortedOrder) take(index);
        for (int i = 0; i < count; ++i) take(i);
        sort.Sort(sortEntries, [this](const SortEntry& a, const SortEntry& b) { return sorter(*a.item, *b.item) < 0; });
        sortedOrder.clear();
        for (const SortEntry& entry : sortEntries) {
            Put(kept++, *entry.item);
            sortedOrder.push_back(entry.index);
        }
        EndPut(kept);
        sortedOrderCount = count;
    }
    // Writes convertedList in place: an item the same as the one already there costs nothing (for
    // shared items, no count to change in memory the list may not have touched for a while).
    void Put(std::size_t at, const TItem& item) {
        if constexpr (std::is_copy_assignable_v<TItem>) {
            if (at < convertedList.size()) {
                convertedList[at] = item;
                return;
            }
        }
        convertedList.push_back(item);
    }
    void EndPut(std::size_t count) {
        convertedList.erase(convertedList.begin() + static_cast<std::ptrdiff_t>(count), convertedList.end());
    }
    // Another list object: the remembered order says nothing about it.
    void ForgetSortedOrder() {
        sortedOrder.clear();
        sortedOrderCount = -1;
    }

    bool SameItems() const {
        if (convertedList.size() != previousConvertedList.size()) return false;
        for (std::size_t i = 0; i < convertedList.size(); ++i)
            if (!SameItem(convertedList[i], previousConvertedList[i])) return false;
        return true;
    }
    bool SameItem(const TItem& a, const TItem& b) const {
        if (itemComparer) return itemComparer(a, b);
        if constexpr (Base::DeclaresOrdering<TItem>) {
            // The very same object is equal by its ordering; the shortcut spares reading it.
            if constexpr (Base::ObjectHandle<TItem>)
                if (a == b) return true;
            return Base::OrderingEquals(a, b);
        } else {
            if constexpr (Base::ObjectHandle<TItem>) {
                if (a == b) return true;
            }
            throw Engine::ArgumentException("At least one object must declare an ordering.");
        }
    }
    // A result list is always a change: a list is an object to the screens that get it, even though a
    // C++ container compares by content. Text is a value.
    bool SameResult(const T& result) const {
        if (resultComparer) return resultComparer(result, value);
        if constexpr (std::ranges::range<T> && !std::is_convertible_v<const T&, std::string_view>)
            return false;
        else
            return Base::SameByOrdering(result, value);
    }

    void OnListChanged() {
        ForgetSortedOrder();
        RefreshListObservable();
        if (this->IsOn()) Check();
    }
    void OnSignal() { Check(); }

    // Listens to the list object while on.
    void RefreshListObservable() {
        Stop(listObservable);
        listObservable.observable = source->ListObject();
        if (this->IsOn() && listObservable.observable) Listen(listObservable);
    }

    // Listens, while on, to the observable of every item of the list (also those the filter rejects).
    // When the items give the same observables as before, in the same order, it keeps listening.
    void RefreshItemObservables() {
        if (!this->IsOn() || !itemObservableGetter) {
            StopItemObservables();
            return;
        }
        // Compared as they come; collected only from the first that differs.
        const int count = source->Count();
        std::size_t matched = 0;
        int i = 0;
        scratchObservables.clear();
        for (; i < count; ++i) {
            auto observable = itemObservableGetter(source->At(i));
            if (!observable) continue;
            if (matched < itemObservables.size() && itemObservables[matched].observable == observable) {
                ++matched;
                continue;
            }
            scratchObservables.push_back(std::move(observable));
            ++i;
            break;
        }
        if (scratchObservables.empty() && matched == itemObservables.size()) return;
        for (; i < count; ++i)
            if (auto observable = itemObservableGetter(source->At(i))) scratchObservables.push_back(std::move(observable));
        scratchObservables.insert(scratchObservables.begin(), matched, nullptr);
        for (std::size_t k = 0; k < matched; ++k) scratchObservables[k] = itemObservables[k].observable;
        StopItemObservables();
        for (auto& observable : scratchObservables) {
            itemObservables.push_back({std::move(observable), 0});
            Listen(itemObservables.back());
        }
    }
    void StopItemObservables() {
        for (Listening& item : itemObservables) Stop(item);
        itemObservables.clear();
    }

    void Listen(Listening& listening) {
        listening.handle = listening.observable->AddUpdateListener(life.Bind(this, &ComplexListWatcher::OnSignal));
    }
    static void Stop(Listening& listening) {
        if (listening.handle) listening.observable->RemoveUpdateListener(listening.handle);
        listening.handle = 0;
    }
    void StopListening() {
        for (Listening& extra : observables) Stop(extra);
        source->StopListening();
        Stop(listObservable);
        StopItemObservables();
    }

    T value{};
    bool isBuilt = false;
    // Set by the first check after Build while on, which computes silently.
    bool initialCheckDone = false;
    std::vector<TItem> convertedList;
    std::vector<TItem> previousConvertedList;
    // The sort's kept state: the source indices of the last sorted items, in sorted order, and the
    // source's length then.
    struct SortEntry {
        const TItem* item;
        int index;
    };
    std::vector<SortEntry> sortEntries;
    std::vector<int> sortedOrder;
    int sortedOrderCount = -1;
    // Per list index: the item when it passed the filter.
    std::vector<const TItem*> sortPassing;
    Engine::RunMergeSort<SortEntry> sort;
    Filter itemFilter;
    Converter converter;
    Sorter sorter;
    ResultComparer resultComparer;
    ItemComparer itemComparer;
    ItemObservableGetter itemObservableGetter;
    Listening listObservable{};
    std::vector<Listening> observables;
    std::vector<Listening> itemObservables;
    std::vector<std::shared_ptr<Base::IObservable>> scratchObservables;
    std::unique_ptr<ListSource> source;
    ListenerLife life;
};

} // namespace ZEV::MVVM
