#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Event.h"

using namespace Engine;

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnEvent(int v) { log->push_back(name + std::to_string(v)); }
    void Other(int v) { log->push_back(name + "-other" + std::to_string(v)); }
};

std::vector<std::string>* freeLog = nullptr;
void FreeHandler(int v) { freeLog->push_back("free" + std::to_string(v)); }

struct EventCase {
    const char* name;
    std::function<void(Event<int>&, std::vector<std::string>&, Listener&, Listener&)> act;
    std::vector<std::string> expected;
};

class EventRules : public ::testing::TestWithParam<EventCase> {};

TEST_P(EventRules, Dispatch) {
    std::vector<std::string> log;
    freeLog = &log;
    Listener a{&log, "a"}, b{&log, "b"};
    Event<int> ev;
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
                      ev.Remove(&a, &Listener::OnEvent);
                      ev.Invoke(2);
                  },
                  {"a2", "b2", "a-other2"}},
        EventCase{"FreeFunctionsCompareByFunction",
                  [](Event<int>& ev, auto&, Listener& a, Listener&) {
                      ev.Add(&FreeHandler);
                      ev.Add(&a, &Listener::OnEvent);
                      ev.Remove(Delegate<int>(&FreeHandler));
                      ev.Invoke(3);
                  },
                  {"a3"}},
        EventCase{"AddedDuringDispatchRunsNextTime",
                  [](Event<int>& ev, auto& log, Listener& a, Listener&) {
                      bool added = false;
                      ev.Add([&ev, &a, &added, &log](int v) {
                          log.push_back("adder" + std::to_string(v));
                          if (!added) {
                              added = true;
                              ev.Add(&a, &Listener::OnEvent);
                          }
                      });
                      ev.Invoke(1);
                      ev.Invoke(2);
                  },
                  {"adder1", "adder2", "a2"}},
        EventCase{"RemovedDuringDispatchStillRunsInIt",
                  [](Event<int>& ev, auto& log, Listener&, Listener& b) {
                      ev.Add([&ev, &b, &log](int v) {
                          log.push_back("remover" + std::to_string(v));
                          ev.Remove(&b, &Listener::OnEvent);
                      });
                      ev.Add(&b, &Listener::OnEvent);
                      ev.Invoke(1);
                      ev.Invoke(2);
                  },
                  {"remover1", "b1", "remover2"}},
        EventCase{"LambdaRemovedByHandle",
                  [](Event<int>& ev, auto& log, Listener&, Listener&) {
                      auto h = ev.Add([&log](int v) { log.push_back("l" + std::to_string(v)); });
                      ev.Add([&log](int v) { log.push_back("m" + std::to_string(v)); });
                      ev.Invoke(1);
                      EXPECT_TRUE(ev.Remove(h));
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
    EXPECT_EQ(ran, std::vector<int>{1});
}

TEST(EventTest, DelegateEquality) {
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    EXPECT_EQ(Delegate<int>(&a, &Listener::OnEvent), Delegate<int>(&a, &Listener::OnEvent));
    EXPECT_FALSE(Delegate<int>(&a, &Listener::OnEvent) == Delegate<int>(&b, &Listener::OnEvent));
    EXPECT_FALSE(Delegate<int>(&a, &Listener::OnEvent) == Delegate<int>(&a, &Listener::Other));
    auto lambda = [](int) {};
    Delegate<int> l1(lambda), l2(lambda);
    EXPECT_FALSE(l1 == l2);
    Delegate<int> copy = l1;
    EXPECT_TRUE(copy == l1);
}

} // namespace
