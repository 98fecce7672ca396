// Each fault ends the run with its own code, writes the summary so far with "error" set, and leaves
// the engine torn down cleanly (the sanitizer build checks that no task state is left behind). The
// fault goes to standard error; the printed run stays on standard output, a line at a time. Signals
// and a closed standard output end the program itself at a frame, as a fault does.
#include <csignal>
#include <cstdlib>
#include <streambuf>

#include <gtest/gtest.h>

#include "apps/run/tests/RunTestSupport.h"

namespace Ktvr::Run {
namespace {

TEST(RunFaults, EachFaultEndsTheRunWithItsCodeAndTheSummarySoFar) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        Faults faults;
        int code;
        std::size_t huntsRecorded;
    };
    Faults failLaunch, unobserved, keptOut;
    failLaunch.failLaunch = true;
    unobserved.unobservedFailure = true;
    keptOut.keepPreyOutOfPool = true;
    const Case cases[] = {
        // Held in the rush by a strategy that waits for the barrier, past a deadline of 5 s.
        {"deadline", {"--strategy", "shoot", "--max-sim-seconds", "5"}, {}, Deadline, 0},
        {"failed launch", {}, failLaunch, FailedTask, 0},
        {"unobserved failure", {}, unobserved, UnobservedFailure, 0},
        {"kept out of the pool", {}, keptOut, OutsideThePool, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto args = c.args;
        args.insert(args.end(), {"--hunts", "2", "--seed", "3"});
        auto outcome = Testing::RunWith(args, c.faults);
        EXPECT_EQ(outcome.code, c.code) << outcome.out << outcome.err;
        ASSERT_FALSE(outcome.json.empty());
        auto json = outcome.Json();
        EXPECT_EQ(json["hunts"].size(), c.huntsRecorded);
        ASSERT_TRUE(json["error"].is_object()) << json.dump(2);
        EXPECT_EQ(json["error"]["code"], c.code);
        const std::string fault = "fault (exit " + std::to_string(c.code) + ")";
        EXPECT_NE(outcome.err.find(fault), std::string::npos) << outcome.err;
        EXPECT_EQ(outcome.out.find(fault), std::string::npos) << "the printed run holds no fault";
        EXPECT_NE(outcome.out.find("done: "), std::string::npos) << outcome.out;
    }
}

TEST(RunFaults, AFaultIsPrintedEvenWhenQuiet) {
    auto outcome = Testing::RunWith({"--quiet", "--max-sim-seconds", "1"});
    EXPECT_EQ(outcome.code, Deadline);
    EXPECT_TRUE(outcome.out.empty()) << outcome.out;
    EXPECT_EQ(outcome.err.rfind("[", 0), 0u);
    EXPECT_NE(outcome.err.find("hunt 1 ran past 1 simulated seconds"), std::string::npos) << outcome.err;
}

// Keeps each stretch of text between two flushes.
class Flushes : public std::stringbuf {
public:
    std::vector<std::string> pieces;

protected:
    int sync() override {
        pieces.push_back(str().substr(flushed));
        flushed = str().size();
        return 0;
    }

private:
    std::size_t flushed = 0;
};

TEST(RunOutput, EveryPrintedLineIsFlushedOnItsOwnAndCountsSayOneHunt) {
    Flushes flushes;
    std::ostream out(&flushes);
    std::ostringstream err;
    ASSERT_EQ(RunCommandLine({"--hunts", "1"}, out, err), Success) << flushes.str() << err.str();
    ASSERT_GT(flushes.pieces.size(), 10u);
    for (const auto& piece : flushes.pieces) {
        ASSERT_FALSE(piece.empty());
        EXPECT_EQ(piece.find('\n'), piece.size() - 1) << "one line per flush: " << piece;
    }
    EXPECT_NE(flushes.pieces.back().find("done: 1 hunt, "), std::string::npos) << flushes.pieces.back();
}

// The program's summary, its scratch folder and its standard error, once it ended.
struct Ended {
    int status = 0;
    nlohmann::ordered_json json;
    std::vector<std::filesystem::path> scratchLeft;
    std::vector<std::filesystem::path> besideTheSummary;
    std::string err;
    std::string lastLine;
};

// The simulated time a printed line starts with ("[  12.350] ..."); negative without one.
double StampOf(const std::string& text, std::size_t at = 0) {
    const auto open = text.find('[', at);
    if (open == std::string::npos) return -1;
    return std::strtod(text.c_str() + open + 1, nullptr);
}

// Plays 1000 hunts (a progress line every 100) and does `act` to the program once it printed its
// first progress line, then reads the rest of its output and waits for it.
template <class Act> Ended PlayAndThen(Act act) {
    Engine::Testing::TemporaryFolder folder;
    const auto summaries = folder.path() / "out";
    std::filesystem::create_directory(summaries);
    Testing::Program program(KTVR_RUN_PROGRAM, {"--hunts", "1000", "--out", (summaries / "run.json").string()},
                             folder.path());
    EXPECT_TRUE(program.ReadUntil("progress: 100/1000 hunts"));
    act(program);
    Ended ended;
    while (auto line = program.ReadLine()) ended.lastLine = *line;
    ended.status = program.Wait();
    ended.err = program.Err();
    ended.scratchLeft = program.ScratchLeft();
    ended.besideTheSummary = {std::filesystem::directory_iterator(summaries), std::filesystem::directory_iterator()};
    const std::string json = Engine::Testing::TemporaryFolder::Read(summaries / "run.json");
    if (!json.empty()) ended.json = nlohmann::ordered_json::parse(json);
    return ended;
}

void ExpectInterrupted(const Ended& ended, int code, const std::string& message) {
    ASSERT_TRUE(WIFEXITED(ended.status)) << ended.err;
    EXPECT_EQ(WEXITSTATUS(ended.status), code) << ended.err;
    EXPECT_NE(ended.err.find("fault (exit " + std::to_string(code) + "): " + message), std::string::npos) << ended.err;
    ASSERT_TRUE(ended.json.is_object()) << "no summary: " << ended.err;
    EXPECT_EQ(ended.json["error"]["code"], code);
    EXPECT_EQ(ended.json["error"]["message"], message);
    // The hunts claimed before the signal, each played to its end.
    EXPECT_GE(ended.json["hunts"].size(), 100u);
    EXPECT_LT(ended.json["hunts"].size(), 1000u);
    EXPECT_EQ(ended.json["totals"]["hunts"], ended.json["hunts"].size());
    EXPECT_TRUE(ended.scratchLeft.empty()) << "the run's scratch folder is left: " << ended.scratchLeft.front();
    EXPECT_EQ(ended.besideTheSummary.size(), 1u) << "a temporary file is left beside the summary";
}

TEST(RunInterrupts, SigintAndSigtermEndTheRunAtAFrameWithTheSummarySoFar) {
    const struct {
        int signal;
        int code;
        const char* message;
    } cases[] = {{SIGINT, Interrupted, "interrupted by SIGINT"}, {SIGTERM, Terminated, "interrupted by SIGTERM"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto ended = PlayAndThen([&](Testing::Program& program) { program.Signal(c.signal); });
        ExpectInterrupted(ended, c.code, c.message);
        // The hunt under way is ended in seconds, not left to the minute its ending may take at most
        // (a signal lands as a hunt begins: its stealth shot must not be pressed before it is taken).
        const auto fault = ended.err.find("fault (exit");
        ASSERT_NE(fault, std::string::npos);
        const auto faultLine = ended.err.rfind('\n', fault);
        const double faultAt = StampOf(ended.err, faultLine == std::string::npos ? 0 : faultLine + 1);
        EXPECT_NE(ended.lastLine.find("done: "), std::string::npos) << ended.lastLine;
        EXPECT_LT(StampOf(ended.lastLine) - faultAt, 20) << ended.lastLine << "\n" << ended.err;
    }
}

TEST(RunInterrupts, AClosedStandardOutputEndsTheRunLikeASignal) {
    ExpectInterrupted(PlayAndThen([](Testing::Program& program) { program.CloseOutput(); }), ClosedOutput,
                      "interrupted: the standard output was closed");
}

TEST(RunInterrupts, ASecondSignalEndsTheProgramAtOnce) {
    const auto ended = PlayAndThen([](Testing::Program& program) {
        program.Signal(SIGINT);
        program.Signal(SIGTERM);
    });
    ASSERT_TRUE(WIFSIGNALED(ended.status)) << "exited with " << WEXITSTATUS(ended.status) << ": " << ended.err;
    EXPECT_TRUE(WTERMSIG(ended.status) == SIGINT || WTERMSIG(ended.status) == SIGTERM) << WTERMSIG(ended.status);
}

} // namespace
} // namespace Ktvr::Run
