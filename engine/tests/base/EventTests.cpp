/*
 * Pins down the rules of Event, Delegate and Subscription: who is called in a dispatch while
 * handlers add, remove, clear or nest, which delegates count as equal, and who owns captured
 * state. The dispatch rules form a table of cases, each acting on a new event with two listeners,
 * whose handlers write into one log that is compared with the expected order. The tests after it
 * cover exceptions, lifetime, long lists and storage of callables.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"

using namespace Engine;

namespace {

// The log is borrowed and may be null as long as no handler runs. The two handlers share a
// signature but write different text, so a removal that took the wrong method would show.
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(int v) { log->push_back(name + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "-other" + std::to_string(v)); }
};

// A free function cannot capture a log, so it writes through this pointer; a test has to set it
// before FreeHandler is invoked.
std::vector<std::string>* freeLog = nullptr;
void FreeHandler(int v) { freeLog->push_back("free" + std::to_string(v)); }

struct EventCase {
    const char* name;
    // Does the adding as well as the invoking, so that a case can interleave them; it gets the
    // event, the log and listeners a and b.
    std::function<void(Event<int>&, std::vector<std::string>&, Listener&, Listener&)> act;
    std::vector<std::string> expected;
};

class EventRules : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventRules, Dispatch) {
    std::vector<std::string> log;
    freeLog = &log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> ev;
    // Handlers may hold references to locals of the case, so they may run only inside this call.
    // Afterwards just the log is looked at.
    GetParam().act(ev, log, a, b);
    EXPECT_EQ(log, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventRules,
    ::testing::Values(
        EventCase{"TwiceAddedRunsTwice",
                  [](Event<int>& ev, auto&, Listener& a, Listener&) {
                      ev.Add(&a, &Listener::OnEvent);
                      ev.Add(&a, &Listener::OnEvent);
                      ev.Invoke(1);
                  },
                  {"a1", "a1"}},
        EventCase{"RemoveTakesTheLastEqual",
                  [](Event<int>& ev, auto&, Listener& a, Listener& b) {
                      ev.Add(&a, &Listener::OnEvent);
                      ev.Add(&b, &Listener::OnEvent);
                      ev.Add(&a, &Listener::OnEvent);
                      ev.Add(&a, &Listener::Other);
                      // The list is a, b, a, a-other, and the second a goes. Taking the first
                      // instead would log b2 before a2.
                      ev.Remove(&a, &Listener::OnEvent);
                      ev.Invoke(2);
                  },
                  {"a2", "b2", "a-other2"}},
        EventCase{"FreeFunctionsCompareByFunction",
                  [](Event<int>& ev, auto&, Listener& a, Listener&) {
                      ev.Add(&FreeHandler);
                      ev.Add(&a, &Listener::OnEvent);
                      // A delegate built anew from the same function equals the one in the list.
                      ev.Remove(Delegate<int>(&FreeHandler));
                      ev.Invoke(3);
                  },
                  {"a3"}},
        EventCase{"AddedDuringDispatchRunsNextTime",
                  [](Event<int>& ev, auto& log, Listener& a, Listener&) {
                      // Lives outside the handler, so the second dispatch does not add a again.
                      bool added = false;
                      ev.Add([&ev, &a, &added, &log](int v) {
                          log.push_back("adder" + std::to_string(v));
                          if (!added) {
                              added = true;
                              ev.Add(&a, &Listener::OnEvent);
                          }
                      });
                      // Logs adder1 alone: a joined after this dispatch had begun and waits for
                      // the next.
                      ev.Invoke(1);
                      ev.Invoke(2);
                  },
                  {"adder1", "adder2", "a2"}},
        // A dispatch calls what was listed when it began and is still listed when its turn comes.
        EventCase{"RemovedSelfRunsOnce",
                  [](Event<int>& ev, auto& log, Listener&, Listener& b) {
                      EventHandle self = 0;
                      // Captured by reference because the handle exists only once Add has
                      // returned, before the first dispatch.
                      self = ev.Add([&ev, &log, &self](int v) {
                          log.push_back("self" + std::to_string(v));
                          ev.Remove(self);
                      });
                      ev.Add(&b, &Listener::OnEvent);
                      ev.Invoke(1);
                      ev.Invoke(2);
                  },
                  {"self1", "b1", "b2"}},
        EventCase{"RemovedLaterHandlerIsSkipped",
                  [](Event<int>& ev, auto& log, Listener&, Listener& b) {
                      ev.Add([&ev, &b, &log](int v) {
                          log.push_back("remover" + std::to_string(v));
                          // b was listed when the first dispatch began but is gone when its turn
                          // comes, so b1 is missing. In the second dispatch this removal finds
                          // nothing and does no harm.
                          ev.Remove(&b, &Listener::OnEvent);
                      });
                      ev.Add(&b, &Listener::OnEvent);
                      ev.Invoke(1);
                      ev.Invoke(2);
                  },
                  {"remover1", "remover2"}},
        EventCase{"RemovedEarlierHandlerRanAlready",
                  [](Event<int>& ev, auto& log, Listener& a, Listener&) {
                      ev.Add(&a, &Listener::OnEvent);
                      ev.Add([&ev, &a, &log](int v) {
                          log.push_back("remover" + std::to_string(v));
                          // By now a has had its turn, so a1 stays in the log and only the second
                          // dispatch lacks it.
                          ev.Remove(&a, &Listener::OnEvent);
                      });
                      ev.Invoke(1);
                      ev.Invoke(2);
                  },
                  {"a1", "remover1", "remover2"}},
        EventCase{"ReaddedAfterRemovalWaitsForTheNextDispatch",
                  [](Event<int>& ev, auto& log, Listener&, Listener& b) {
                      bool done = false;
                      ev.Add([&ev, &b, &log, &done](int v) {
                          log.push_back("mover" + std::to_string(v));
                          if (done) return;
                          done = true;
                          // Adding b back makes a new entry that counts as added during this
                          // dispatch. Hence b1 is never logged, though an equal handler was listed
                          // at the start.
                          ev.Remove(&b, &Listener::OnEvent);
                          ev.Add(&b, &Listener::OnEvent);
                      });
                      ev.Add(&b, &Listener::OnEvent);
                      ev.Invoke(1);
                      ev.Invoke(2);
                  },
                  {"mover1", "mover2", "b2"}},
        EventCase{"NestedDispatchRunsTheListAsItStandsThen",
                  [](Event<int>& ev, auto& log, Listener& a, Listener& b) {
                      bool nested = false;
                      ev.Add([&ev, &a, &log, &nested](int v) {
                          log.push_back("outer" + std::to_string(v));
                          if (nested) return;
                          // Set before the nested Invoke, which runs this same handler again and
                          // would otherwise nest without end.
                          nested = true;
                          ev.Add(&a, &Listener::OnEvent);
                          // The nested dispatch begins after a was added, so it logs outer11, b11,
                          // a11. The outer one then goes on with b1 only, since a and a-other both
                          // joined after it began; they run in the second dispatch.
                          ev.Invoke(v + 10);
                          ev.Add(&a, &Listener::Other);
                      });
                      ev.Add(&b, &Listener::OnEvent);
                      ev.Invoke(1);
                      ev.Invoke(2);
                  },
                  {"outer1", "outer11", "b11", "a11", "b1", "outer2", "b2", "a2", "a-other2"}},
        EventCase{"RemovedInANestedDispatchIsSkippedByTheOuter",
                  [](Event<int>& ev, auto& log, Listener& a, Listener& b) {
                      bool nested = false;
                      ev.Add([&ev, &log, &nested](int v) {
                          log.push_back("outer" + std::to_string(v));
                          if (nested) return;
                          nested = true;
                          // The nested dispatch logs outer11, remover11, a11 and skips b, which
                          // has just been removed. The outer one resumes with remover1 and a1 and
                          // has to skip b too, although b was listed when it began.
                          ev.Invoke(v + 10);
                      });
                      ev.Add([&ev, &b, &log](int v) {
                          log.push_back("remover" + std::to_string(v));
                          ev.Remove(&b, &Listener::OnEvent);
                      });
                      ev.Add(&a, &Listener::OnEvent);
                      ev.Add(&b, &Listener::OnEvent);
                      ev.Invoke(1);
                  },
                  {"outer1", "outer11", "remover11", "a11", "remover1", "a1"}},
        EventCase{"ClearedDuringDispatchSkipsTheRest",
                  [](Event<int>& ev, auto&, Listener& a, Listener& b) {
                      // Clear also takes the handler that is running. The event stays usable: b,
                      // added afterwards, is all that the second dispatch finds.
                      ev.Add([&ev](int) { ev.Clear(); });
                      ev.Add(&a, &Listener::OnEvent);
                      ev.Invoke(1);
                      ev.Add(&b, &Listener::OnEvent);
                      ev.Invoke(2);
                  },
                  {"b2"}},
        EventCase{"LambdaRemovedByHandle",
                  [](Event<int>& ev, auto& log, Listener&, Listener&) {
                      auto h = ev.Add([&log](int v) { log.push_back("l" + std::to_string(v)); });
                      ev.Add([&log](int v) { log.push_back("m" + std::to_string(v)); });
                      ev.Invoke(1);
                      EXPECT_TRUE(ev.Remove(h));
                      // A handle is good for one removal; the second try reports false and leaves
                      // the other lambda alone.
                      EXPECT_FALSE(ev.Remove(h));
                      ev.Invoke(2);
                  },
                  {"l1", "m1", "m2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EventTest, ThrowingHandlerStopsTheDispatchAndReachesTheCaller) {
    Event<> ev;
    std::vector<int> ran;
    ev.Add([&] { ran.push_back(1); });
    ev.Add([] { throw std::runtime_error("handler failed"); });
    ev.Add([&] { ran.push_back(3); });
    EXPECT_THROW(ev.Invoke(), std::runtime_error);
    // The third handler never ran: the exception leaves Invoke at once, with no attempt at the
    // remaining handlers.
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST(EventTest, AHandlerThatGrowsTheListDuringItsCallKeepsItsState) {
    // The running handler's captures stay where they are while the list moves to a larger buffer.
    Event<> ev;
    std::vector<std::string> seen;
    ev.Add([&ev, &seen, name = std::string(40, 'x')] {
        // A hundred additions make the list outgrow its buffer while this handler runs. The name
        // is read only afterwards, so it comes out wrong if the captures moved or were freed.
        for (int i = 0; i < 100; ++i) ev.Add([] {});
        seen.push_back(name);
    });
    ev.Invoke();
    EXPECT_EQ(seen, std::vector<std::string>{std::string(40, 'x')});
    // The handler itself and the 100 it added.
    EXPECT_EQ(ev.Count(), 101u);
}

TEST(EventTest, AddingAndRemovingMemberHandlersKeepsTheirEquality) {
    // Held inline: a copy made for a removal finds the entry, also among lambdas and free functions.
    std::vector<std::string> log;
    freeLog = &log;
    Listener a{&log, "a"};
    Event<int> ev;
    ev.Add([](int) {});
    ev.Add(&FreeHandler);
    ev.Add(&a, &Listener::OnEvent);
    // Equality takes in both object and method: the same listener with its other method is not
    // found.
    EXPECT_TRUE(ev.Contains(Delegate<int>(&a, &Listener::OnEvent)));
    EXPECT_FALSE(ev.Contains(Delegate<int>(&a, &Listener::Other)));
    EXPECT_TRUE(ev.Remove(&a, &Listener::OnEvent));
    EXPECT_FALSE(ev.Remove(&a, &Listener::OnEvent));
    ev.Invoke(4);
    EXPECT_EQ(log, std::vector<std::string>{"free4"});
}

TEST(EventTest, AnEventDestroyedByItsHandlerEndsTheDispatch) {
    auto ev = std::make_unique<Event<>>();
    std::vector<int> ran;
    ev->Add([&] {
        ran.push_back(1);
        // Destroys the event, and with it this handler's entry, while Invoke is still running on
        // it. Invoke must therefore touch nothing of the event once the handler returns, and the
        // second handler is never reached.
        ev.reset();
    });
    ev->Add([&] { ran.push_back(2); });
    Event<>& event = *ev;
    event.Invoke();
    EXPECT_EQ(ran, std::vector<int>{1});
    EXPECT_EQ(ev, nullptr);
}

TEST(SubscriptionTest, RemovesItsEntryWhenDestroyedResetOrReassigned) {
    Event<> ev;
    std::vector<int> ran;
    {
        Subscription first = ev.Subscribe([&] { ran.push_back(1); });
        // Moving hands the entry over: the source turns false, and the entry is not removed when
        // the source is destroyed.
        Subscription moved = std::move(first);
        EXPECT_FALSE(first);
        EXPECT_TRUE(moved);
        ev.Invoke();
        moved = ev.Subscribe([&] { ran.push_back(2); }); // the first entry goes
        ev.Invoke();
        EXPECT_EQ(ev.Count(), 1u);
    }
    EXPECT_EQ(ev.Count(), 0u);
    // Had the reassignment left the old entry in place, this would read 1, 1, 2.
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));

    // Reset during a dispatch: the entry is skipped by it.
    ran.clear();
    // Declared before the handler that resets it and filled after that handler was added, so the
    // reset comes first in the dispatch.
    Subscription later;
    ev.Add([&] { later.Reset(); });
    later = ev.Subscribe([&] { ran.push_back(3); });
    ev.Invoke();
    EXPECT_TRUE(ran.empty());
}

TEST(SubscriptionTest, OutlivesItsEvent) {
    std::vector<Subscription> subscriptions;
    {
        Event<int> ev;
        // No log is needed, as this event is never invoked.
        Listener a{nullptr, "a"};
        for (int i = 0; i < 3; ++i) subscriptions.push_back(ev.Subscribe(&a, &Listener::OnEvent));
        // Erasing from the middle moves the third subscription onto the second: the second's entry
        // goes and the third's survives the move, which leaves 2.
        subscriptions.erase(subscriptions.begin() + 1);
        EXPECT_EQ(ev.Count(), 2u);
    }
    // The event is gone here, and its subscriptions have noticed, so destroying them reaches for
    // nothing.
    for (const Subscription& s : subscriptions) EXPECT_FALSE(s);
    subscriptions.clear(); // nothing to remove from
}

TEST(EventTest, DelegateEquality) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    EXPECT_EQ(Delegate<int>(&a, &Listener::OnEvent), Delegate<int>(&a, &Listener::OnEvent));
    EXPECT_FALSE(Delegate<int>(&a, &Listener::OnEvent) == Delegate<int>(&b, &Listener::OnEvent));
    EXPECT_FALSE(Delegate<int>(&a, &Listener::OnEvent) == Delegate<int>(&a, &Listener::Other));
    auto lambda = [](int) {};
    Delegate<int> l1(lambda), l2(lambda);
    // Lambdas cannot be compared, so two delegates made separately from one lambda differ, while a
    // copy of a delegate equals its source.
    EXPECT_FALSE(l1 == l2);
    Delegate<int> copy = l1;
    EXPECT_TRUE(copy == l1);
}

} // namespace

namespace {

TEST(EventTest, RemovalsByHandleInAnyOrderKeepTheRestInOrder) {
    // Watchers come and go in no particular order from long lists.
    std::vector<int> ran;
    Event<> ev;
    std::vector<EventHandle> handles;
    for (int i = 0; i < 1000; ++i) handles.push_back(ev.Add([&ran, i] { ran.push_back(i); }));
    std::vector<int> kept;
    for (int i = 0; i < 1000; ++i) {
        // 7919 shares no factor with 1000, so the products run through all 1000 indexes: 0, 919,
        // 838 and so on.
        const int index = (i * 7919) % 1000; // every index once, scattered
        // Keeps 3, 13, up to 993, which is 100 entries spread over the list.
        if (index % 10 == 3) continue;
        EXPECT_TRUE(ev.Remove(handles[static_cast<std::size_t>(index)])) << index;
        EXPECT_FALSE(ev.Remove(handles[static_cast<std::size_t>(index)])) << "twice " << index;
    }
    for (int i = 3; i < 1000; i += 10) kept.push_back(i);
    EXPECT_EQ(ev.Count(), kept.size());
    ev.Invoke();
    EXPECT_EQ(ran, kept);

    // A removal during a dispatch of an entry the dispatch has run already: the next one skips it.
    ran.clear();
    bool removed = false;
    ev.Add([&] {
        if (removed) return;
        removed = true;
        // This handler was added last, so entry 993 has already run when it is removed. The
        // current dispatch still shows the full list, and only the next one lacks it.
        EXPECT_TRUE(ev.Remove(handles[993]));
        EXPECT_FALSE(ev.Remove(handles[993]));
    });
    ev.Invoke();
    EXPECT_EQ(ran, kept);
    ran.clear();
    ev.Invoke();
    // 993 is the last number kept.
    kept.pop_back();
    EXPECT_EQ(ran, kept);
    // The remaining 99 watchers and the removing handler itself.
    EXPECT_EQ(ev.Count(), kept.size() + 1);
}

} // namespace

namespace {

TEST(EventTest, DelegatesOwnWhatTheirCallablesCapture) {
    // Small trivially copyable callables sit in the delegate, larger ones in a recycled block: both
    // behave like a std::function's copy of the callable.
    auto token = std::make_shared<int>(7);
    std::vector<int> seen;
    {
        // Large, with a capture that counts its owners and a mutable counter of its own.
        Delegate<int> big([token, &seen, count = 0, pad = std::string(40, 'p')](int v) mutable {
            seen.push_back(*token + v + ++count);
        });
        Delegate<int> copy = big;
        // The owners are the local token, the capture in big and the one in copy.
        EXPECT_EQ(token.use_count(), 3);
        big(0);
        big(0);
        copy(0); // a copy counts on its own
        // big counts on between its calls, giving 7 + 0 + 1 and 7 + 0 + 2. The copy was made
        // before them and has its own counter, so it gives 8 again.
        EXPECT_EQ(seen, (std::vector<int>{8, 9, 8}));
        Delegate<int> moved = std::move(big);
        EXPECT_FALSE(big);
        // Still equal, although the counters inside have gone apart: equality goes by the shared
        // origin, not by the captured state.
        EXPECT_TRUE(moved == copy);
        // Assigning an empty delegate frees the old captures right away, leaving the token and the
        // capture in moved.
        copy = Delegate<int>();
        EXPECT_EQ(token.use_count(), 2);
    }
    EXPECT_EQ(token.use_count(), 1);

    // A block given back and taken again carries nothing of its former callable.
    seen.clear();
    {
        Event<int> ev;
        auto other = std::make_shared<int>(100);
        const EventHandle first = ev.Add([token, &seen, pad = std::string(40, 'p')](int v) { seen.push_back(*token + v); });
        EXPECT_TRUE(ev.Remove(first));
        // The removal destroyed the capture at once, while the event still lives.
        EXPECT_EQ(token.use_count(), 1);
        // Captures the same types as the removed lambda, so it fits the same block. 100 + 1 = 101
        // shows the new capture; the old one would give 7 + 1 = 8.
        ev.Add([other, &seen, pad = std::string(40, 'q')](int v) { seen.push_back(*other + v); });
        ev.Invoke(1);
        EXPECT_EQ(seen, std::vector<int>{101});
    }

    // Small and over-aligned callables; empty callables make empty delegates.
    seen.clear();
    int local = 5;
    // An alignment of 64 is above what plain allocation usually guarantees, so the storage has to
    // respect it explicitly.
    struct alignas(64) Aligned {
        std::vector<int>* out;
        void operator()(int v) const { out->push_back(v * 2); }
    };
    Delegate<int> small([&local, &seen](int v) { seen.push_back(local + v); });
    Delegate<int> aligned(Aligned{&seen});
    Delegate<int> smallCopy = small;
    small(1);
    smallCopy(2);
    aligned(3);
    EXPECT_EQ(seen, (std::vector<int>{6, 7, 6}));
    // Wrapped as they are, an empty std::function or a null pointer would make a delegate that
    // looks callable and fails when called.
    EXPECT_FALSE(Delegate<int>(std::function<void(int)>()));
    // The parameter is long where the delegate passes int, so null is recognised for convertible
    // signatures too.
    EXPECT_FALSE(Delegate<int>(static_cast<void (*)(long)>(nullptr)));
    EXPECT_TRUE(Delegate<int>(std::function<void(int)>([](int) {})));

    // A pointer to a member is called on its first argument, as std::function calls it.
    struct Counter {
        int total = 0;
        void Add(int v) { total += v; }
    } counter;
    Delegate<Counter*, int> member(&Counter::Add);
    member(&counter, 4);
    member(&counter, 5);
    EXPECT_EQ(counter.total, 9);
    // A null member pointer also gives an empty delegate.
    EXPECT_FALSE((Delegate<Counter*, int>(static_cast<void (Counter::*)(int)>(nullptr))));
}

} // namespace
