/*
 * Checks that passing a change through the various watcher kinds to a few listeners allocates no
 * heap memory. Each case pairs a watcher with a function that changes its source, and a shared
 * helper adds the listeners, warms up, then counts allocations over 100 changes. Several cases
 * share the same flag or level, so they run one at a time, switched on before and off after.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "AllocationCounter.h"
#include "core/base/BaseObservable.h"
#include "mvvm/mvvm/ComplexListWatcher.h"
#include "mvvm/mvvm/FieldWatcher.h"
#include "mvvm/mvvm/ListWatcher.h"
#include "mvvm/mvvm/ModifiableDictionary.h"
#include "mvvm/mvvm/ModifiableList.h"
#include "mvvm/mvvm/ModifiableValue.h"
#include "mvvm/mvvm/MultiWatcher.h"
#include "mvvm/mvvm/ObservableDictionaryWatcher.h"
#include "mvvm/mvvm/ObservableListWatcher.h"

using namespace ZEV::MVVM;

namespace {

using Flag = ModifiableValue<bool>;

struct Ranked : ZEV::Base::BaseObservable {
    explicit Ranked(int rank) : rank(rank) {}
    int rank;
    // Ordering and equality look at the rank alone, so two distinct items of the same rank count
    // as equal.
    auto operator<=>(const Ranked& other) const { return rank <=> other.rank; }
    bool operator==(const Ranked& other) const { return rank == other.rank; }
};
using RankedPtr = std::shared_ptr<Ranked>;

// Runs the change 100 times with three listeners on the watcher and counts the allocations.
template <class T>
std::size_t AllocationsOfDispatching(IObservableValue<T>& watcher, const std::function<void(int)>& change, int& heard) {
    // The counter is captured by reference, so heard must exist for as long as the watcher can
    // still announce.
    for (int i = 0; i < 3; ++i) watcher.AddUpdateListener([&heard](const T&) { ++heard; });
    change(0); // the first run may grow reused buffers
    ZEV::MVVM::Testing::AllocationCounter counter;
    for (int i = 1; i <= 100; ++i) change(i);
    return counter.Count();
}

TEST(WatcherDispatch, ChangesReachingAFewListenersAllocateNothing) {
    auto flag = std::make_shared<Flag>(false);
    auto count = [](const auto& values) {
        int n = 0;
        for (bool set : values) n += set;
        return n;
    };
    // Odd steps set true and even steps false, so steps 1 to 100 all change the value. The run
    // ends on false, ready for the next case.
    auto toggle = [flag](int i) { flag->Setup(i % 2 == 1); };

    ListWatcher<bool, int> list(std::make_shared<ObservableItemList<bool>>(ObservableItemList<bool>{flag}), count);
    auto modifiableList = std::make_shared<ModifiableList<ObservableItem<bool>>>();
    modifiableList->Add(flag);
    ObservableListWatcher<bool, int> observableList(modifiableList, count);
    auto dictionary = std::make_shared<ModifiableDictionary<int, ObservableItem<bool>>>();
    dictionary->Set(1, flag);
    // The size stays 1 however the flag toggles, so this case also shows that an unchanged result
    // still reaches the listeners.
    ObservableDictionaryWatcher<int, bool, std::size_t> observableDictionary(dictionary, [](const auto& d) { return d.size(); });

    auto level = std::make_shared<ModifiableValue<int>>(0);
    // The long id does not fit a string's internal buffer, so building a std::string from it
    // during a dispatch would show up in the count.
    MultiWatcher<int> multi([](const IMultiWatcherState& s) { return s.GetValue<int>("a long id, longer than any short text"); }, false);
    multi.Add(level, "a long id, longer than any short text").Close();
    struct Model {
        std::shared_ptr<ModifiableValue<int>> level;
    };
    auto model = std::make_shared<ModifiableValue<std::shared_ptr<Model>>>(std::make_shared<Model>(Model{level}));
    // The watcher goes through two stages, the model value and the level inside it; the case
    // changes just the inner one.
    auto field = FieldWatcher<>::From(model)->WithField([](const std::shared_ptr<Model>& m) { return m->level; })->Build();
    auto setLevel = [level](int i) { level->Setup(i); };

    auto a = std::make_shared<Ranked>(1), b = std::make_shared<Ranked>(2);
    ComplexListWatcher<RankedPtr, int> complex([](std::span<const RankedPtr> items) { return items.front()->rank; },
                                               ZEV::Base::List<RankedPtr>{a, b});
    // A negative difference puts x first. The ranks used lie between 1 and 3, so the subtraction
    // cannot overflow.
    complex.SetSorter([](const RankedPtr& x, const RankedPtr& y) { return x->rank - y->rank; })
        .SetItemObservableGetter([](const RankedPtr& r) { return std::static_pointer_cast<ZEV::Base::IObservable>(r); })
        .Build();
    // Swaps the two items' order every time, so the converter runs and the result changes.
    auto reorder = [a, b](int i) {
        // The rank of b stays 2. An even step gives a rank 1 and puts it in front, for a result of
        // 1; an odd step gives it 3, so b leads and the result is 2.
        a->rank = i % 2 == 0 ? 1 : 3;
        a->SignalUpdate();
    };

    struct Case {
        const char* name;
        // Refers to the watcher declared above, so the table must not outlive those locals.
        ZEV::Base::ISwitchable& switchable;
        std::function<std::size_t(int&)> run;
    };
    const Case cases[] = {
        {"list", list, [&](int& heard) { return AllocationsOfDispatching<int>(list, toggle, heard); }},
        {"observable list", observableList, [&](int& heard) { return AllocationsOfDispatching<int>(observableList, toggle, heard); }},
        {"observable dictionary", observableDictionary,
         [&](int& heard) { return AllocationsOfDispatching<std::size_t>(observableDictionary, toggle, heard); }},
        {"multi", multi, [&](int& heard) { return AllocationsOfDispatching<int>(multi, setLevel, heard); }},
        {"field", *field, [&](int& heard) { return AllocationsOfDispatching<int>(*field, setLevel, heard); }},
        {"complex list", complex, [&](int& heard) { return AllocationsOfDispatching<int>(complex, reorder, heard); }},
    };
    for (const Case& c : cases) {
        c.switchable.On();
        int heard = 0;
        EXPECT_EQ(c.run(heard), 0u) << c.name;
        // Three listeners times 100 changes make 300. The warm-up may add three more, or none if
        // it sets the value already held, so this is a lower bound.
        EXPECT_GE(heard, 3 * 100) << c.name << ": every change reached the listeners";
        // Needed before heard goes out of scope: the listeners stay attached, and the next case
        // may change the same source.
        c.switchable.Off();
    }
}

} // namespace
