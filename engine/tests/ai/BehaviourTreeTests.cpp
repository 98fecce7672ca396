/*
 * Checks behaviour tree nodes, the builder that assembles them and the tree's reset, mostly
 * through a string the test nodes write to. Scripted leaves add an entry when they start, update
 * and exit, so the trace of a tick tells which nodes ran, in what order, and which ones were
 * ended. The table test runs small trees tick by tick against expected traces. The other tests
 * cover waiting, reset, nested ticks and exceptions, random chance, splicing and builder misuse.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/ai/BehaviourTreeBuilder.h"
#include "engine/ai/CompositeNodes.h"
#include "engine/base/Exceptions.h"
#include "engine/math/Random.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class BehaviourTreeTest : public Testing::EngineTest {};

const char* Letter(NodeStatus s) { return s == NodeStatus::Success ? "S" : s == NodeStatus::Failure ? "F" : "C"; }

// A leaf answering the given statuses in turn (the last one repeats), tracing "+A", "A:S" and "-A".
class Scripted : public BehaviourNode {
public:
    // The trace is kept by reference, so the string has to outlive the node; the tests declare it
    // before the builder and the tree.
    Scripted(std::string name, std::vector<NodeStatus> script, std::string& trace)
        : BehaviourNode(std::move(name)), script_(std::move(script)), trace_(trace) {}

protected:
    void OnStart() override { Write("+" + name()); }
    NodeStatus OnUpdate() override {
        // next_ is not set back in OnStart, so the script runs on across restarts: {F, F, S}
        // answers F in the first run, F in the second and S in the third. Past the end the index
        // stays at size - 1, which is why a script needs at least one status.
        NodeStatus s = script_[std::min(next_++, script_.size() - 1)];
        Write(name() + ":" + Letter(s));
        return s;
    }
    void OnExit() override { Write("-" + name()); }

private:
    void Write(const std::string& entry) { trace_ += (trace_.empty() ? "" : " ") + entry; }
    std::vector<NodeStatus> script_;
    std::size_t next_ = 0;
    std::string& trace_;
};

// A sequence that traces its own exit.
class TracedSequence : public SequenceNode {
public:
    TracedSequence(std::string name, std::string& trace) : SequenceNode(std::move(name)), trace_(trace) {}

protected:
    // The space is added without a check, so the expected texts rely on another entry having been
    // written first, as in "-A -seq".
    void OnExit() override { trace_ += " -" + name(); }

private:
    std::string& trace_;
};

constexpr NodeStatus S = NodeStatus::Success, F = NodeStatus::Failure, C = NodeStatus::Continue;

// What one call of Tick() should write and return.
struct Tick {
    std::string trace;
    NodeStatus status;
};

struct Row {
    const char* name;
    // The guard flag comes by reference because a decorator built here reads it again at each
    // update, long after build has returned.
    std::function<void(BehaviourTreeBuilder&, std::string&, bool& guardOpen)> build;
    std::vector<Tick> ticks;
    // After the last tick, guardOpen is closed at this tick index (1-based, 0: never).
    int closeGuardAt = 0;
};

TEST_F(BehaviourTreeTest, NodeSemanticsTable) {
    auto leaf = [](BehaviourTreeBuilder& b, const char* name, std::vector<NodeStatus> script, std::string& trace) {
        b.AddNode(std::make_unique<Scripted>(name, std::move(script), trace));
    };
    const Row rows[] = {
        {"sequence resumes at the running child",
         [&](auto& b, auto& t, bool&) {
             // Tick 2 has no "+B" since B is still running, and no A entry since A is done. Tick 3
             // begins again at A, and B, its script used up, repeats S and succeeds at once.
             b.Sequence();
             leaf(b, "A", {S}, t);
             leaf(b, "B", {C, S}, t);
             b.End();
         },
         {{"+A A:S -A +B B:C", C}, {"B:S -B", S}, {"+A A:S -A +B B:S -B", S}}},
        {"sequence stops at a failure",
         [&](auto& b, auto& t, bool&) {
             // A's failure ends the sequence before B starts, so B never shows up; the second tick
             // starts A anew.
             b.Sequence();
             leaf(b, "A", {F}, t);
             leaf(b, "B", {S}, t);
             b.End();
         },
         {{"+A A:F -A", F}, {"+A A:F -A", F}}},
        {"selector resumes without updating the failed child",
         [&](auto& b, auto& t, bool&) {
             // B's Continue makes the selector remember its place: tick 2 goes straight to B
             // although A might now answer differently.
             b.Selector();
             leaf(b, "A", {F}, t);
             leaf(b, "B", {C, S}, t);
             b.End();
         },
         {{"+A A:F -A +B B:C", C}, {"B:S -B", S}}},
        {"parallel skips children that succeeded",
         [&](auto& b, auto& t, bool&) {
             // A succeeds in tick 2 and is left out of tick 3, while the parallel itself goes on
             // answering Continue until B has succeeded too.
             b.Parallel();
             leaf(b, "A", {C, S}, t);
             leaf(b, "B", {C, C, S}, t);
             b.End();
         },
         {{"+A A:C +B B:C", C}, {"A:S -A B:C", C}, {"B:S -B", S}}},
        {"parallel failure updates the siblings and the reset ends them",
         [&](auto& b, auto& t, bool&) {
             // In tick 2 B is still updated after A has failed. B answers Continue, so its "-B"
             // comes from the reset that follows the finished tick, not from B's own result.
             b.Parallel();
             leaf(b, "A", {C, F}, t);
             leaf(b, "B", {C, C}, t);
             b.End();
         },
         {{"+A A:C +B B:C", C}, {"A:F -A B:C -B", F}}},
        {"a guard keeps a skipped child running until the reset",
         [&](auto& b, auto& t, bool& open) {
             // Tick 1 leaves seq and A running. Before tick 2 the guard shuts and answers Failure
             // without touching its child, so the selector moves on to B. Tick 3 finishes the tree
             // through B, and only then does the reset end A and, after it, the sequence around
             // it.
             b.Selector();
             b.Decorator("guard", [&open](BehaviourNode& child) { return open ? child.Update() : NodeStatus::Failure; });
             b.AddNode(std::make_unique<TracedSequence>("seq", t));
             leaf(b, "A", {C}, t);
             // The first End closes the sequence, the second the guard, so B becomes a child of
             // the selector.
             b.End().End();
             leaf(b, "B", {C, S}, t);
             b.End();
         },
         {{"+A A:C", C}, {"+B B:C", C}, {"B:S -B -A -seq", S}},
         2},
        {"return success",
         [&](auto& b, auto& t, bool&) {
             // Continue passes through unchanged; only the final Failure is turned into Success.
             b.ReturnSuccess();
             leaf(b, "A", {C, F}, t);
             b.End();
         },
         {{"+A A:C", C}, {"A:F -A", S}}},
        {"return failure",
         [&](auto& b, auto& t, bool&) {
             b.ReturnFailure();
             leaf(b, "A", {S}, t);
             b.End();
         },
         {{"+A A:S -A", F}}},
        {"repeat until success restarts its child",
         [&](auto& b, auto& t, bool&) {
             // A failed child is reported as Continue, so the tree is not finished and the next
             // tick starts the child again.
             b.RepeatUntilSuccess("repeat");
             leaf(b, "A", {F, F, S}, t);
             b.End();
         },
         {{"+A A:F -A", C}, {"+A A:F -A", C}, {"+A A:S -A", S}}},
        {"empty sequence and parallel succeed",
         [&](auto& b, auto&, bool&) { b.Selector().Sequence().End().Parallel().End().End(); },
         {{"", S}}},
        {"empty selector fails",
         [&](auto& b, auto&, bool&) { b.Sequence().Selector().End().End(); },
         {{"", F}}},
    };
    for (const Row& row : rows) {
        std::string trace;
        // Lives outside the tree because the guard holds a reference to it.
        bool guardOpen = true;
        BehaviourTreeBuilder builder({});
        row.build(builder, trace, guardOpen);
        auto tree = builder.Build();
        for (std::size_t i = 0; i < row.ticks.size(); ++i) {
            // The flag changes before the tick runs: with closeGuardAt 2, tick 1 sees an open
            // guard and tick 2 a shut one.
            if (row.closeGuardAt == static_cast<int>(i) + 1) guardOpen = false;
            trace.clear();
            NodeStatus status = tree->Tick();
            EXPECT_EQ(trace, row.ticks[i].trace) << row.name << ", tick " << i + 1;
            EXPECT_EQ(status, row.ticks[i].status) << row.name << ", tick " << i + 1;
        }
    }
}

TEST_F(BehaviourTreeTest, WaitCountsScaledFrameTimeFromItsFirstUpdate) {
    // The frame of the first update counts as well: the waited time is 0.02, 0.04, then 0.06,
    // which passes 0.05 in the third tick. The fourth tick starts a new wait at 0.02 and answers
    // Continue.
    auto tree = BehaviourTreeBuilder({}).WaitTime(0.05f).Build();
    std::vector<NodeStatus> statuses;
    for (int i = 0; i < 4; ++i) {
        Application::Step(0.02f);
        statuses.push_back(tree->Tick());
    }
    EXPECT_EQ(statuses, (std::vector<NodeStatus>{C, C, S, C}));
    // A wait of zero succeeds in its first tick, with no frame stepped in between.
    auto instant = BehaviourTreeBuilder({}).WaitTime(0).Build();
    EXPECT_EQ(instant->Tick(), S);
}

TEST_F(BehaviourTreeTest, ResetEndsRunningNodesInnermostFirstAndRestartsAtTheRoot) {
    std::string trace;
    BehaviourTreeBuilder b({});
    b.AddNode(std::make_unique<TracedSequence>("outer", trace));
    b.AddNode(std::make_unique<Scripted>("A", std::vector<NodeStatus>{S}, trace));
    b.Parallel("p");
    b.AddNode(std::make_unique<Scripted>("B", std::vector<NodeStatus>{C}, trace));
    b.AddNode(std::make_unique<Scripted>("C", std::vector<NodeStatus>{C}, trace));
    b.End().End();
    auto tree = b.Build();
    EXPECT_EQ(tree->Tick(), C);
    trace.clear();
    tree->Reset();
    // A has already finished and gets no second exit. The running children of the parallel end in
    // child order, before the sequence that holds them.
    EXPECT_EQ(trace, "-B -C -outer");
    EXPECT_FALSE(tree->root()->running());
    trace.clear();
    tree->Tick();
    // The sequence had been waiting at the parallel; after the reset it begins at A again.
    EXPECT_EQ(trace, "+A A:S -A +B B:C +C C:C");
}

TEST_F(BehaviourTreeTest, ResetEndsANodeLeftRunningByAnEarlierTickAndNothingTwice) {
    // The gate stops updating W once closed, so W is still running when a later tick's reset comes.
    std::string trace;
    bool open = true;
    BehaviourTreeBuilder b({});
    b.Selector("root").Decorator("gate", [&](BehaviourNode& child) { return open ? child.Update() : F; });
    b.AddNode(std::make_unique<Scripted>("W", std::vector<NodeStatus>{C}, trace));
    b.End();
    b.AddNode(std::make_unique<Scripted>("Z", std::vector<NodeStatus>{S}, trace));
    b.End();
    auto tree = b.Build();
    EXPECT_EQ(tree->Tick(), C);
    open = false;
    EXPECT_EQ(tree->Tick(), S);
    // The trace covers both ticks. The shut gate fails, Z succeeds and finishes the tree, and the
    // reset then ends W, which had been running since tick 1.
    EXPECT_EQ(trace, "+W W:C +Z Z:S -Z -W");
    trace.clear();
    EXPECT_EQ(tree->Tick(), S);
    tree->Reset();
    // W was ended in the tick before, so neither this tick's reset nor the explicit one may write
    // a second "-W".
    EXPECT_EQ(trace, "+Z Z:S -Z");
}

TEST_F(BehaviourTreeTest, TreesTickedInsideATickAndThrowingNodesLeaveLaterUpdatesSound) {
    // A tick writes down the nodes it updates; a tree ticked by a node of another, and a node that
    // throws, must leave nothing pointing into a tree that is gone.
    std::string trace;
    BehaviourTreeBuilder innerBuilder({});
    innerBuilder.AddNode(std::make_unique<Scripted>("I", std::vector<NodeStatus>{S}, trace));
    auto inner = innerBuilder.Build();
    BehaviourTreeBuilder b({});
    // Ticks a whole other tree, including its own reset, while the outer tick is still under way.
    b.Sequence().Do("tick inner", [&] { return inner->Tick(); });
    b.Do("throw", []() -> NodeStatus { throw InvalidOperationException("the action failed"); }).End();
    auto outer = b.Build();
    EXPECT_THROW(outer->Tick(), InvalidOperationException);
    // Destroying the tree that was cut short by the exception makes a leftover pointer to its
    // nodes dangle, so the updates below would run into it.
    outer.reset();
    Scripted lone("L", {S}, trace);
    EXPECT_EQ(lone.Update(), S);
    EXPECT_EQ(inner->Tick(), S);
    EXPECT_EQ(trace, "+I I:S -I +L L:S -L +I I:S -I");
}

TEST_F(BehaviourTreeTest, RandomChanceFollowsTheGlobalGenerator) {
    // The fixed seed makes the rolls repeatable; the previous generator is put back at the end so
    // that other tests do not inherit this one.
    auto previous = Random::SetGlobal(std::make_shared<Random>(1234));
    auto count = [](int chance, int outOf) {
        auto tree = BehaviourTreeBuilder({}).RandomChance(chance, outOf, "roll").Build();
        int successes = 0;
        for (int i = 0; i < 10000; ++i) successes += tree->Tick() == S;
        return successes;
    };
    // One in five of 10000 rolls is 2000, with a standard deviation of 40, so 150 leaves room for
    // the usual scatter but not for wrong odds.
    EXPECT_NEAR(count(1, 5), 2000, 150);
    EXPECT_EQ(count(0, 5), 0);
    EXPECT_EQ(count(5, 5), 10000);
    Random::SetGlobal(previous);
}

TEST_F(BehaviourTreeTest, RandomChanceDrawsFromItsOwnGeneratorWhenGiven) {
    // Two trees on generators of one seed roll alike, and the global generator is left untouched.
    auto rolls = [](std::shared_ptr<Random> random) {
        auto tree = BehaviourTreeBuilder({}).RandomChance(1, 2, "roll", std::move(random)).Build();
        std::string out;
        for (int i = 0; i < 64; ++i) out += tree->Tick() == S ? 'S' : 'F';
        return out;
    };
    // Taken before any roll, so a single draw from the global generator would show at the end.
    auto before = Random::Global()->state();
    std::string first = rolls(std::make_shared<Random>(99));
    EXPECT_EQ(rolls(std::make_shared<Random>(99)), first);
    EXPECT_NE(rolls(std::make_shared<Random>(100)), first);
    EXPECT_EQ(Random::Global()->state(), before);
}

TEST_F(BehaviourTreeTest, SpliceMovesASubtreeInWithItsNames) {
    auto owner = SceneObject::Create("prey");
    auto subtree = BehaviourTreeBuilder(owner).Sequence("Idle").WaitTime(1, "wait").End().Build();
    // Splice takes the nodes out of the subtree, which is left without a root and refuses to tick.
    auto tree = BehaviourTreeBuilder(owner).Selector("selector").Condition("IsDead", [] { return false; }).Splice(subtree).End().Build();
    EXPECT_EQ(tree->owner(), owner);
    const auto& children = tree->root()->children();
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(children[0]->name(), "IsDead");
    EXPECT_EQ(children[1]->name(), "Idle");
    EXPECT_EQ(children[1]->children()[0]->name(), "wait");
    EXPECT_EQ(subtree->root(), nullptr);
    EXPECT_THROW(subtree->Tick(), InvalidOperationException);
}

// In order: End with nothing open, Build without a node, Build with a sequence still open, a
// decorator closed without a child, a decorator given a second child, and a second root.
TEST_F(BehaviourTreeTest, BuilderMisuseIsRefused) {
    EXPECT_THROW(BehaviourTreeBuilder({}).End(), InvalidOperationException);
    EXPECT_THROW(BehaviourTreeBuilder({}).Build(), InvalidOperationException);
    EXPECT_THROW(BehaviourTreeBuilder({}).Sequence().Build(), InvalidOperationException);
    EXPECT_THROW(BehaviourTreeBuilder({}).ReturnSuccess().End(), InvalidOperationException);
    EXPECT_THROW(BehaviourTreeBuilder({}).Decorator("d", [](BehaviourNode& c) { return c.Update(); }).Do("a", [] { return S; }).Do("b", [] { return S; }),
                 InvalidOperationException);
    EXPECT_THROW(BehaviourTreeBuilder({}).Do("a", [] { return S; }).Do("b", [] { return S; }), InvalidOperationException);
}

} // namespace
