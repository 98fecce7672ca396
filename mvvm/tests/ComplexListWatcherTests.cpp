/*
 * Tests how ComplexListWatcher turns a list of items into a result: it filters and sorts the
 * items, runs the converter if they differ from the previous ones, and announces the result. Most
 * tests use a small shop whose offers become a vector of ids. ToIds counts converter runs and
 * Announced records the events, so a test can tell a skipped conversion from a suppressed event.
 * Watchers work only when both built and switched on, in either order.
 */
#include <gtest/gtest.h>

#include <compare>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Announced.h"
#include "core/base/BaseObservable.h"
#include "core/base/ObservableList.h"
#include "mvvm/mvvm/ComplexListWatcher.h"
#include "mvvm/mvvm/ModifiableList.h"
#include "mvvm/mvvm/ModifiableValue.h"

using namespace ZEV::MVVM;
using Testing::Announced;

namespace {

// A shop offer that signals its own changes; offers are ordered by id.
struct Offer : ZEV::Base::BaseObservable {
    // Price and availability can change later through Change, but the id is what identifies the
    // offer.
    Offer(int id, int price, bool available = true) : id(id), price(price), available(available) {}
    int id, price;
    bool available;
    // Both fields are written before the signal, so a listener that examines the offer sees its
    // new state.
    void Change(int newPrice, bool nowAvailable = true) {
        price = newPrice;
        available = nowAvailable;
        SignalUpdate();
    }
    // Price and availability take no part in the comparison. An offer with a new price is
    // therefore still the same item, and the watcher notices the change only if it alters the
    // filtering or the order.
    std::strong_ordering operator<=>(const Offer& other) const { return id <=> other.id; }
    bool operator==(const Offer& other) const { return id == other.id; }
};
using OfferPtr = std::shared_ptr<Offer>;
using Ids = std::vector<int>;
using Watcher = ComplexListWatcher<OfferPtr, Ids>;

// The offers' ids, counting the calls.
struct ToIds {
    // A pointer to the test's own counter, so the count can be read there however the watcher
    // stores this functor. The counter has to outlive the watcher.
    int* calls;
    Ids operator()(std::span<const OfferPtr> offers) const {
        ++*calls;
        Ids ids;
        for (const OfferPtr& offer : offers) ids.push_back(offer->id);
        return ids;
    }
};

std::shared_ptr<ModifiableList<OfferPtr>> ListOf(const std::vector<OfferPtr>& offers) {
    auto list = std::make_shared<ModifiableList<OfferPtr>>();
    for (const OfferPtr& offer : offers) list->Add(offer);
    return list;
}

// The shop's set-up: available offers, cheapest first, each offer signalling its changes.
void SetUpShop(Watcher& watcher) {
    // The sorter's sign gives the order: prices 5 and 10 give -5, so the cheaper offer comes
    // first. The cast hands out the offer itself as the observable, sharing its ownership.
    watcher.SetItemFilter([](const OfferPtr& o) { return o->available; })
        .SetSorter([](const OfferPtr& a, const OfferPtr& b) { return a->price - b->price; })
        .SetItemObservableGetter([](const OfferPtr& o) { return std::static_pointer_cast<ZEV::Base::IObservable>(o); });
}

// Build and On are both needed before anything is computed. The test tries each one alone, and the
// value appears only at the last On, sorted by price: offer 2 at 5 before offer 1 at 10.
TEST(ComplexListWatcher, ComputesNothingBeforeBuildOrWhileOff) {
    auto list = ListOf({std::make_shared<Offer>(1, 10)});
    int calls = 0;
    Watcher watcher(ToIds{&calls}, list);
    SetUpShop(watcher);
    watcher.On();
    list->Add(std::make_shared<Offer>(2, 5));
    EXPECT_EQ(calls, 0) << "not built";
    watcher.Off();
    watcher.Build();
    EXPECT_EQ(calls, 0) << "built but off";
    EXPECT_TRUE(watcher.Value().empty());
    watcher.On();
    EXPECT_EQ(watcher.Value(), (Ids{2, 1}));
}

// The first check after Build is silent; every later change is announced, also the first one after an
// empty initial list (the list filled later, with data from the server).
TEST(ComplexListWatcher, TheInitialCheckIsSilentAndEveryLaterChangeIsAnnounced) {
    // callsAtBuild is 0 for the empty list, because no items are the same as the none known
    // before, so the converter has nothing to do.
    struct Case {
        std::vector<int> initialIds;
        int callsAtBuild;
    };
    for (const Case& c : {Case{{}, 0}, Case{{1}, 1}}) {
        std::vector<OfferPtr> initial;
        for (int id : c.initialIds) initial.push_back(std::make_shared<Offer>(id, 10));
        auto list = ListOf(initial);
        int calls = 0;
        Watcher watcher(ToIds{&calls}, list);
        // The recorder is attached before the first check, so an event raised by that check would
        // be caught.
        Announced<Ids> announced(watcher);
        watcher.On();
        watcher.Build();
        EXPECT_EQ(calls, c.callsAtBuild) << c.initialIds.size() << " initial items";
        EXPECT_EQ(watcher.Value(), Ids(c.initialIds.begin(), c.initialIds.end()));
        EXPECT_TRUE(announced.values.empty()) << "the initial check is silent";

        // No filter or sorter is set here, so the items keep the order of the list and the added
        // offer is the last id.
        list->Add(std::make_shared<Offer>(7, 10));
        ASSERT_EQ(announced.values.size(), 1u) << c.initialIds.size() << " initial items: the first change is announced";
        EXPECT_EQ(announced.values.back().back(), 7);
        list->Add(std::make_shared<Offer>(8, 10));
        EXPECT_EQ(announced.values.size(), 2u);
    }
}

// Starts from ids 1 and 2 at prices 10 and 50, with offer 3 filtered out. Each step then changes
// one offer and checks whether the visible sequence of ids, and with it the converter count,
// moves.
TEST(ComplexListWatcher, ConvertsOnlyWhenTheFilteredSortedItemsChange) {
    auto cheap = std::make_shared<Offer>(1, 10), dear = std::make_shared<Offer>(2, 50), hidden = std::make_shared<Offer>(3, 1, false);
    auto list = ListOf({dear, cheap, hidden});
    int calls = 0;
    Watcher watcher(ToIds{&calls}, list);
    SetUpShop(watcher);
    Announced<Ids> announced(watcher);
    watcher.On();
    watcher.Build();
    EXPECT_EQ(watcher.Value(), (Ids{1, 2}));
    ASSERT_EQ(calls, 1);

    // 20 is still below 50, so the sequence stays 1, 2 and the converter is not run.
    cheap->Change(20);
    EXPECT_EQ(calls, 1) << "the order did not change";
    hidden->Change(1, false);
    EXPECT_EQ(calls, 1) << "a rejected item changed, still rejected";
    EXPECT_TRUE(announced.values.empty());

    // 60 is above 50, so the two offers swap places: the second conversion.
    cheap->Change(60);
    EXPECT_EQ(announced.values, (std::vector<Ids>{{2, 1}})) << "a change of the order";
    // At price 1 offer 3 comes in ahead of 50 and 60. This shows that rejected items are listened
    // to as well; otherwise its return would go unnoticed.
    hidden->Change(1, true);
    EXPECT_EQ(announced.values.back(), (Ids{3, 2, 1})) << "a rejected item that comes in";
    EXPECT_EQ(calls, 3);

    // Index 0 refers to the unsorted source list, where dear was put first, and not to the sorted
    // result.
    list->RemoveAt(0);
    dear->Change(0);
    EXPECT_EQ(announced.values.back(), (Ids{3, 1})) << "a removed item is no longer listened to";
    EXPECT_EQ(dear->update.Count(), 0u);
}

// There are two comparisons in turn: the items decide whether the converter runs, then the result
// comparer decides whether its result replaces the value and is announced.
TEST(ComplexListWatcher, AResultComparerThatFindsTheResultsTheSameSuppressesTheEvent) {
    auto list = ListOf({std::make_shared<Offer>(1, 10)});
    int calls = 0;
    Watcher watcher(ToIds{&calls}, list);
    // This comparer looks at sizes only, so {1} and {2} count as the same result while {1} and {2,
    // 3} do not.
    watcher.SetResultComparer([](const Ids& a, const Ids& b) { return a.size() == b.size(); }).Build();
    Announced<Ids> announced(watcher);
    watcher.On();
    list->Set(0, std::make_shared<Offer>(2, 10));
    EXPECT_EQ(calls, 2) << "the items changed, so the converter ran";
    EXPECT_EQ(watcher.Value(), Ids{1}) << "the old value is kept";
    EXPECT_TRUE(announced.values.empty());
    // The event carries {2, 3}, the full new result, although the value kept until now was {1}.
    list->Add(std::make_shared<Offer>(3, 10));
    EXPECT_EQ(announced.values, (std::vector<Ids>{{2, 3}}));
}

// A result list is always a change, also one equal to the value; a text result is a value and is
// compared.
TEST(ComplexListWatcher, AnEqualResultListIsAnnouncedAnEqualTextIsNot) {
    // Two watchers share one list and differ only in the result type, a vector of prices and a
    // text with the first price.
    auto list = ListOf({std::make_shared<Offer>(1, 10)});
    ComplexListWatcher<OfferPtr, Ids> prices(
        [](std::span<const OfferPtr> offers) {
            Ids result;
            for (const OfferPtr& offer : offers) result.push_back(offer->price);
            return result;
        },
        list);
    ComplexListWatcher<OfferPtr, std::string> cheapest(
        [](std::span<const OfferPtr> offers) { return offers.empty() ? "" : std::to_string(offers[0]->price); }, list);
    Announced<Ids> announcedPrices(prices);
    Announced<std::string> announcedText(cheapest);
    prices.Build().On();
    cheapest.Build().On();

    // The new id makes the items differ, so both converters run and give the same as before: {10}
    // and "10". Only the vector is announced.
    list->Set(0, std::make_shared<Offer>(2, 10)); // other items, the same price
    EXPECT_EQ(announcedPrices.values, (std::vector<Ids>{{10}}));
    EXPECT_TRUE(announcedText.values.empty());
}

TEST(ComplexListWatcher, SetUpErrorsAndItemsWithoutOrdering) {
    auto list = ListOf({std::make_shared<Offer>(1, 10)});
    int calls = 0, otherCalls = 0;
    Watcher watcher(ToIds{&calls}, list);
    // This switch-on makes the first conversion, which is why the Add further down brings the
    // count to 2.
    watcher.Build().On();
    try {
        watcher.SetConverter(nullptr);
        FAIL() << "a missing converter was taken";
    } catch (const Engine::ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Converted cannot be null");
    }
    list->Add(std::make_shared<Offer>(2, 10));
    EXPECT_EQ(calls, 2) << "the previous converter is kept";
    // A new converter alone does not start a conversion; the watcher would use it at the next
    // change of the items.
    watcher.SetConverter(ToIds{&otherCalls});
    EXPECT_EQ(otherCalls, 0) << "the same items: nothing to convert";

    // Plain has no comparison operators, so without an item comparer the watcher can only tell
    // whether two pointers refer to the same object.
    struct Plain {};
    using Plains = ZEV::Base::List<std::shared_ptr<Plain>>;
    auto same = std::make_shared<Plain>(), other = std::make_shared<Plain>();
    auto plain = std::make_shared<ModifiableValue<Plains>>(Plains{same});
    int plainCalls = 0;
    ComplexListWatcher<std::shared_ptr<Plain>, int> unordered(
        [&](std::span<const std::shared_ptr<Plain>> p) { return ++plainCalls, int(p.size()); }, plain);
    unordered.Build().On();
    // Going from one item to two is a change, the second conversion. The next Setup brings the
    // same two pointers and converts nothing.
    plain->Setup(Plains{same, same});
    plain->Setup(Plains{same, same});
    EXPECT_EQ(plainCalls, 2) << "the very same objects count as the same items";
    // The exception comes out of Setup itself, because the watcher examines the new list during
    // that call.
    EXPECT_THROW(plain->Setup(Plains{same, other}), Engine::ArgumentException)
        << "two different items without ordering cannot be compared";
    // Setting the comparer examines the items again at once. With it, {same, other} can be told
    // from {same, same}, which gives the third conversion.
    unordered.SetItemComparer([](const std::shared_ptr<Plain>& a, const std::shared_ptr<Plain>& b) { return a == b; });
    EXPECT_EQ(plainCalls, 3);
}

// The source here is a value that holds a list object, so the watcher has two things to follow:
// the value, which may switch to another list, and the signals of the list it holds now.
TEST(ComplexListWatcher, FollowsAnObservableListObjectAndExaminesAFixedListOnSignals) {
    auto first = std::make_shared<ZEV::Base::ObservableList<OfferPtr>>();
    auto second = std::make_shared<ZEV::Base::ObservableList<OfferPtr>>();
    auto current = std::make_shared<ModifiableValue<std::shared_ptr<ZEV::Base::ObservableList<OfferPtr>>>>(first);
    int calls = 0;
    Watcher watcher(ToIds{&calls}, current);
    Announced<Ids> announced(watcher);
    watcher.Build().On();
    first->Add(std::make_shared<Offer>(1, 10));
    EXPECT_EQ(announced.values, (std::vector<Ids>{{1}})) << "the list object's own signal";
    // The second list is empty, and moving to it from {1} is announced as an empty result.
    current->Setup(second);
    EXPECT_EQ(announced.values.back(), Ids{});
    first->Add(std::make_shared<Offer>(2, 10));
    second->Add(std::make_shared<Offer>(3, 10));
    EXPECT_EQ(announced.values.back(), Ids{3});
    EXPECT_EQ(first->update.Count(), 0u) << "the old list is no longer followed";

    // Switching off has to release both subscriptions, the one on the current list and the one on
    // the value holding it.
    watcher.Off();
    EXPECT_EQ(second->update.Count(), 0u);
    EXPECT_EQ(current->update.Count(), 0u) << "nothing is listened to while off";
    second->Add(std::make_shared<Offer>(4, 10));
    // Unlike the first check after Build, a later switch-on announces what it finds changed.
    watcher.On();
    EXPECT_EQ(announced.values.back(), (Ids{3, 4})) << "what changed while off is one announced change";

    // A fixed list is examined again only on a signal of an item or an added observable.
    auto refresh = std::make_shared<ZEV::Base::BaseObservable>();
    auto offer = std::make_shared<Offer>(5, 10);
    ZEV::Base::List<OfferPtr> fixed{offer};
    Watcher fixedWatcher(ToIds{&calls}, fixed);
    // No item observable getter is set, so the added refresh object is this watcher's only signal.
    fixedWatcher.SetItemFilter([](const OfferPtr& o) { return o->available; }).AddObservable(refresh).Build().On();
    EXPECT_EQ(fixedWatcher.Value(), Ids{5});
    // The field is written directly, without Change, so the offer sends no signal. The watcher
    // learns of it only through refresh on the next line.
    offer->available = false;
    refresh->SignalUpdate();
    EXPECT_EQ(fixedWatcher.Value(), Ids{});
}

} // namespace
