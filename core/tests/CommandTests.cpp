/*
 * Checks when commands may fire, when they hold their shared execution context and how failures
 * come back. A recording context notes begin and end while the callbacks append to a list, so a
 * test sees both what ran and when the context was held. Async callbacks wait on a completion
 * source that the test completes by hand, which opens up the time between Fire and completion
 * without threads. The second half fires commands with boxed arguments, running one table for both
 * command kinds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/base/AsyncDelegateCommand.h"
#include "core/base/BaseExecutionContext.h"
#include "core/base/DelegateCommand.h"
#include "engine/tasks/Tasks.h"
#include "engine/testing/EngineTest.h"

using namespace ZEV::Base;
using Engine::Task;
using Engine::TaskCompletionSource;

namespace {

// A context that records begin and end around a BaseExecutionContext.
class RecordingContext : public BaseExecutionContext {
public:
    std::vector<std::string> trace;
    // The entry is added before the base class runs, so the trace holds the call even if the base
    // throws.
    void BeginCommandExecution(const ICommand<>& command) override {
        trace.push_back("begin");
        BaseExecutionContext::BeginCommandExecution(command);
    }
    void EndCommandExecution(const ICommand<>& command) override {
        trace.push_back("end");
        BaseExecutionContext::EndCommandExecution(command);
    }
};

class CommandTest : public Engine::Testing::EngineTest {
protected:
    // A fresh fixture is built for each test, so the context and the call list start empty.
    // Callbacks reach the list through the fixture pointer, so they must not run after the test
    // has ended.
    std::shared_ptr<RecordingContext> context = std::make_shared<RecordingContext>();
    std::vector<std::string> calls;

    // An async command whose runs wait on the returned completion source.
    std::shared_ptr<AsyncDelegateCommand<int>> Waiting(const std::string& name, bool blocking,
                                                       std::shared_ptr<TaskCompletionSource<>>& gate) {
        gate = std::make_shared<TaskCompletionSource<>>();
        // The callback owns its own reference to the source, so the source lives as long as the
        // command even if the caller reuses the gate variable.
        auto source = gate;
        return std::make_shared<AsyncDelegateCommand<int>>(
            context,
            [this, name, source](int v) {
                // The run is noted before its task is handed back, so a run shows up in the list
                // while its gate is still closed.
                calls.push_back(name + std::to_string(v));
                return source->Task();
            },
            blocking);
    }
    std::shared_ptr<DelegateCommand<int>> Plain(const std::string& name) {
        return std::make_shared<DelegateCommand<int>>(context,
                                                      [this, name](int v) { calls.push_back(name + std::to_string(v)); });
    }
};

TEST_F(CommandTest, BlockingCommandHoldsBackItsContextUntilItsTaskCompletes) {
    std::shared_ptr<TaskCompletionSource<>> gate, otherGate;
    auto blocking = Waiting("block", true, gate);
    auto other = Waiting("other", false, otherGate);
    auto plain = Plain("plain");

    Task<> run = blocking->Fire(1);
    EXPECT_FALSE(run.IsCompleted());
    EXPECT_FALSE(context->CanExecuteCommand());
    for (ICommand<>* command : std::vector<ICommand<>*>{blocking.get(), other.get(), plain.get()})
        EXPECT_FALSE(command->CanFire());
    // A refused Fire is not an error: it returns a task that has already completed successfully.
    // Only the call list, still at "block1", shows that nothing ran.
    EXPECT_TRUE(blocking->Fire(2).IsCompletedSuccessfully());
    EXPECT_TRUE(other->Fire(3).IsCompletedSuccessfully());
    EXPECT_TRUE(plain->Fire(4).IsCompletedSuccessfully());
    EXPECT_EQ(calls, std::vector<std::string>{"block1"});

    // Completing the source finishes the command within this call, so the context is free again on
    // the next line without stepping a frame.
    gate->SetResult();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(context->CanExecuteCommand());
    plain->Fire(5);
    EXPECT_EQ(calls, (std::vector<std::string>{"block1", "plain5"}));
    // The three refused fires and the plain command leave no entries; the single pair comes from
    // the first blocking run.
    EXPECT_EQ(context->trace, (std::vector<std::string>{"begin", "end"}));
}

TEST_F(CommandTest, FailedBlockingCommandStillReleasesItsContext) {
    std::shared_ptr<TaskCompletionSource<>> gate;
    auto blocking = Waiting("block", true, gate);
    auto plain = Plain("plain");

    Task<> run = blocking->Fire(1);
    // The failure arrives after Fire has returned, so it can only travel in the task, and Result
    // raises it again.
    gate->SetException(std::make_exception_ptr(Engine::InvalidOperationException("request failed")));
    ASSERT_TRUE(run.IsFaulted());
    EXPECT_THROW(run.Result(), Engine::InvalidOperationException);
    EXPECT_EQ(context->trace, (std::vector<std::string>{"begin", "end"}));
    EXPECT_TRUE(context->CanExecuteCommand());
    EXPECT_TRUE(blocking->CanFire());
    plain->Fire(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"block1", "plain2"}));

    // A callback that fails before giving a task ends its execution the same way.
    auto throwsAtOnce = std::make_shared<AsyncDelegateCommand<int>>(
        context, [](int) -> Task<> { throw Engine::ArgumentException("bad"); }, true);
    // The callback throws inside Fire, before any task exists. Fire turns that into a faulted task
    // and still ends the execution; otherwise the blocking command would hold the context for
    // good.
    Task<> failed = throwsAtOnce->Fire(3);
    EXPECT_TRUE(failed.IsFaulted());
    EXPECT_TRUE(context->CanExecuteCommand());
}

TEST_F(CommandTest, NonBlockingCommandRefusesOnlyItsOwnSecondRun) {
    std::shared_ptr<TaskCompletionSource<>> gate;
    auto command = Waiting("async", false, gate);
    auto plain = Plain("plain");

    Task<> run = command->Fire(1);
    EXPECT_FALSE(command->CanFire());
    // Only the command itself is busy. The context stays free, so the plain command runs while
    // "async1" is still waiting.
    EXPECT_TRUE(context->CanExecuteCommand());
    EXPECT_TRUE(command->Fire(2).IsCompletedSuccessfully());
    plain->Fire(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"async1", "plain3"}));

    gate->SetResult();
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(command->CanFire());
}

TEST_F(CommandTest, CommandResumedByTheFrameLoopEndsThere) {
    auto command = std::make_shared<AsyncDelegateCommand<int>>(
        context, [](int frames) { return Engine::DelayFrame(frames); }, true);
    Task<> run = command->Fire(2);
    // One frame is fewer than the two asked for, so the context must still be held. The next two
    // make three in all, past the delay.
    Frames(1);
    EXPECT_FALSE(context->CanExecuteCommand());
    Frames(2);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_TRUE(context->CanExecuteCommand());
}

TEST_F(CommandTest, SynchronousCommandBeginsAndEndsWithinFire) {
    auto command = std::make_shared<AsyncDelegateCommand<int>>(
        context,
        [this](int v) {
            calls.push_back("run" + std::to_string(v));
            // A default task counts as completed, so nothing is left to wait for and the end is
            // recorded before Fire returns.
            return Task<>();
        },
        true);
    Task<> run = command->Fire(7);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(context->trace, (std::vector<std::string>{"begin", "end"}));
    EXPECT_EQ(calls, std::vector<std::string>{"run7"});
    EXPECT_TRUE(context->CanExecuteCommand());
}

TEST_F(CommandTest, DelegateCommandNeverBeginsAndTurnsFailuresIntoTasks) {
    auto plain = Plain("plain");
    EXPECT_TRUE(plain->Fire(1).IsCompletedSuccessfully());
    EXPECT_TRUE(context->trace.empty());
    EXPECT_FALSE(plain->IsBlocking());

    auto failing = std::make_shared<DelegateCommand<int>>(context, [](int) { throw Engine::ArgumentException("x"); });
    // Declared outside the macro because the macro runs its statement in an inner block, and the
    // task is needed afterwards.
    Task<> failed;
    EXPECT_NO_THROW(failed = failing->Fire(1));
    EXPECT_TRUE(failed.IsFaulted());

    // With no callback set, firing does nothing and still gives a completed task.
    auto empty = std::make_shared<DelegateCommand<int>>(context, nullptr);
    EXPECT_TRUE(empty->Fire(1).IsCompletedSuccessfully());
}

TEST_F(CommandTest, CommandWhoseContextIsGoneCannotFire) {
    auto plain = Plain("plain");
    // The fixture holds the owning reference here. A command does not keep its context alive, so
    // after the reset it has none and refuses to fire.
    context.reset();
    EXPECT_FALSE(plain->CanFire());
    EXPECT_TRUE(plain->Fire(1).IsCompletedSuccessfully());
    EXPECT_TRUE(calls.empty());
}

// Untyped firing, the same for both command kinds.
struct Base {
    // The virtual destructor gives the type run-time type information, which is needed to tell a
    // derived object from an unrelated one behind a pointer.
    virtual ~Base() = default;
    std::string tag = "base";
};
struct Derived : Base {
    Derived() { tag = "derived"; }
};
struct Unrelated {
    virtual ~Unrelated() = default;
};
enum class Currency { Soft = 1, Hard = 2 };

template <class TData>
std::string Describe(const TData& data) {
    // Branches that don't apply are discarded at compile time, so to_string is never compiled for
    // a string, a pointer or an enum. A float keeps six decimals, so 0.5 becomes "0.500000".
    if constexpr (std::is_same_v<TData, std::shared_ptr<Base>>)
        return data ? data->tag : "null";
    else if constexpr (std::is_same_v<TData, std::string>)
        return "'" + data + "'";
    else if constexpr (std::is_enum_v<TData>)
        return "currency" + std::to_string(static_cast<int>(data));
    else
        return std::to_string(data);
}

template <class TData>
std::shared_ptr<ICommand<>> MakeCommand(bool async, std::shared_ptr<ICommandExecutionContext> context,
                                        std::vector<std::string>& calls) {
    // Both callbacks hold the call list by reference, so the list must outlive the command.
    if (!async)
        return std::make_shared<DelegateCommand<TData>>(context,
                                                        [&calls](TData d) { calls.push_back(Describe(d)); });
    return std::make_shared<AsyncDelegateCommand<TData>>(
        context,
        [&calls](TData d) {
            calls.push_back(Describe(d));
            return Task<>();
        },
        false);
}

struct UntypedCase {
    const char* name;
    // Each row stores its own instance of MakeCommand here, which lets rows for different data
    // types share one struct.
    std::function<std::shared_ptr<ICommand<>>(bool, std::shared_ptr<ICommandExecutionContext>, std::vector<std::string>&)>
        make;
    Boxed argument;
    std::vector<std::string> calls;
    std::string error; // the logged line, empty when none
};

class UntypedFire : public Engine::Testing::EngineTest, public ::testing::WithParamInterface<std::tuple<UntypedCase, bool>> {};

TEST_P(UntypedFire, ConvertsOrLogsTheMismatch) {
    const auto& [c, async] = GetParam();
    std::vector<std::string> calls;
    auto context = std::make_shared<BaseExecutionContext>();
    auto command = c.make(async, context, calls);
    Task<> run = command->Fire(c.argument);
    // A mismatch does not fault the task: the callback is skipped, one error is logged and the run
    // still counts as completed.
    EXPECT_TRUE(run.IsCompletedSuccessfully());
    EXPECT_EQ(calls, c.calls);
    const auto errors = log.Messages(Engine::LogType::Error);
    if (c.error.empty())
        EXPECT_TRUE(errors.empty());
    else
        EXPECT_EQ(errors, std::vector<std::string>{c.error});
}

// The ten rows run once per command kind, giving twenty tests. Values must match the type exactly:
// 5.0f is refused for int, and 2 is refused for Currency although Hard has that number. Objects
// are looser: a derived object passes for its base, and an empty box becomes a null pointer.
INSTANTIATE_TEST_SUITE_P(
    Command, UntypedFire,
    ::testing::Combine(
        ::testing::Values(
            UntypedCase{"int_takes_int", MakeCommand<int>, Boxed(5), {"5"}, ""},
            UntypedCase{"int_refuses_text", MakeCommand<int>, Boxed("five"), {},
                        "Command expected int but got string instead"},
            UntypedCase{"int_refuses_float", MakeCommand<int>, Boxed(5.0f), {},
                        "Command expected int but got float instead"},
            UntypedCase{"float_takes_float", MakeCommand<float>, Boxed(0.5f), {"0.500000"}, ""},
            UntypedCase{"text_takes_text", MakeCommand<std::string>, Boxed(std::string("hi")), {"'hi'"}, ""},
            UntypedCase{"enum_takes_enum", MakeCommand<Currency>, Boxed(Currency::Hard), {"currency2"}, ""},
            UntypedCase{"enum_refuses_its_number", MakeCommand<Currency>, Boxed(2), {},
                        "Command expected Currency but got int instead"},
            UntypedCase{"object_takes_derived", MakeCommand<std::shared_ptr<Base>>,
                        Boxed(std::make_shared<Derived>()), {"derived"}, ""},
            UntypedCase{"object_takes_none", MakeCommand<std::shared_ptr<Base>>, Boxed(), {"null"}, ""},
            UntypedCase{"object_refuses_unrelated", MakeCommand<std::shared_ptr<Base>>,
                        Boxed(std::make_shared<Unrelated>()), {},
                        "Command expected Base but got Unrelated instead"}),
        ::testing::Bool()),
    [](const auto& info) {
        // Each row runs twice and test names must be unique, hence the suffix, as in
        // "int_takes_int_sync" and "int_takes_int_async".
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "_async" : "_sync");
    });

TEST_F(CommandTest, NoneForAPlainValueRaisesAtOnce) {
    std::vector<std::string> typedCalls;
    for (bool async : {false, true}) {
        auto command = MakeCommand<int>(async, context, typedCalls);
        // An empty box can't become an int. Unlike a type mismatch, this is neither logged nor put
        // into a task but thrown straight out of Fire, for both kinds.
        EXPECT_THROW(command->Fire(Boxed()), Engine::NullReferenceException);
    }
    EXPECT_TRUE(typedCalls.empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
}

} // namespace
