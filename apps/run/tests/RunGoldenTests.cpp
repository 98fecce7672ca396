// Whole seeded runs against their golden JSON in KTVR_RUN_GOLDEN_DIR (KTVR_UPDATE_GOLDEN=1 rewrites the
// files instead), the printed run in its order, and the same run twice byte for byte.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/run/tests/RunTestSupport.h"

namespace Ktvr::Run {
namespace {

// The position of each text in the printed run, each after the one before; npos for the first missing.
std::size_t InOrder(const std::string& printed, const std::vector<std::string>& texts, std::string& missing) {
    std::size_t at = 0;
    for (const auto& text : texts) {
        at = printed.find(text, at);
        if (at == std::string::npos) {
            missing = text;
            return at;
        }
    }
    return at;
}

TEST(RunGolden, Seed7KillAllMatchesItsGoldenFileAndPrintsTheRunInOrder) {
    auto outcome = Testing::RunWith({"--seed", "7", "--hunts", "3", "--strategy", "kill-all"});
    ASSERT_EQ(outcome.code, Success) << outcome.out << outcome.err;
    Testing::ExpectGolden("seed7-kill-all.json", outcome.json);

    auto json = outcome.Json();
    ASSERT_EQ(json["hunts"].size(), 3u);
    for (const auto& hunt : json["hunts"]) {
        EXPECT_EQ(hunt["finalPhase"], "End");
        for (const auto& prey : hunt["prey"]) EXPECT_TRUE(prey["dead"].get<bool>()) << hunt.dump();
    }
    EXPECT_EQ(json["error"], nullptr);

    std::string missing;
    EXPECT_NE(InOrder(outcome.out,
                      {"window change Default LocalLoadingView", "window change Default LocalMainscreenView",
                       "window change Default MinigameWindow", "hunt 1 seed", "phase Stealth", "shot at p", "kill p",
                       "phase Rush", "shot at p", "kill p", "phase End", "window change Default MinigameSummaryView",
                       "hunt 1 ended in End, radar None, ", "kills 3/3, Primary targets ",
                       "score Primary targets: +", "score Secondary targets: +", "score Barrier health: +",
                       "score Skill shots: +", "score total: ", "prey p", "reward SC Silver x100",
                       "window change Default LocalMainscreenView", "balances: SC", "hunt 2 seed", "hunt 3 seed",
                       "balances: SC", "done: 3 hunts, "},
                      missing),
              std::string::npos)
        << "missing, or out of order: " << missing << "\n"
        << outcome.out;
}

TEST(RunGolden, Seed1234EvacuateWithARespawnMatchesItsGoldenFile) {
    auto outcome = Testing::RunWith({"--seed", "1234", "--hunts", "3", "--strategy", "evacuate", "--respawn"});
    ASSERT_EQ(outcome.code, Success) << outcome.out << outcome.err;
    Testing::ExpectGolden("seed1234-evacuate-respawn.json", outcome.json);

    auto json = outcome.Json();
    ASSERT_EQ(json["hunts"].size(), 3u);
    const auto& first = json["hunts"][0];
    ASSERT_EQ(first["respawned"].size(), 1u) << "the radar's respawn relaunched the first hunt";
    EXPECT_EQ(first["respawned"][0]["radarOutcome"], "Respawn");
    EXPECT_NE(first["respawned"][0]["huntSeed"], first["huntSeed"]);
    for (const auto& hunt : json["hunts"]) {
        EXPECT_EQ(hunt["finalPhase"], "End");
        if (&hunt != &first) {
            EXPECT_TRUE(hunt["respawned"].empty());
        }
    }
    EXPECT_NE(outcome.out.find("buff RADAR equipped"), std::string::npos);
}

// The printed line of the first main screen, with its time since the boot.
std::string FirstMainscreenLine(const std::string& printed) {
    const std::size_t at = printed.find("window change Default LocalMainscreenView");
    if (at == std::string::npos) return {};
    const std::size_t begin = printed.rfind('\n', at);
    return printed.substr(begin == std::string::npos ? 0 : begin + 1, at - (begin == std::string::npos ? 0 : begin + 1));
}

// The content is read on a worker thread while the frames pass: the boot must still take the same
// frames each time, or hunts that start on the first main screen do not replay.
TEST(RunGolden, TheBootTakesTheSameFramesEveryTime) {
    std::vector<std::string> boots;
    for (int i = 0; i < 3; ++i) {
        auto outcome = Testing::RunWith({"--seed", "5", "--hunts", "1", "--strategy", "evacuate"});
        ASSERT_EQ(outcome.code, Success) << outcome.out;
        boots.push_back(FirstMainscreenLine(outcome.out));
        ASSERT_FALSE(boots.back().empty()) << outcome.out;
    }
    EXPECT_EQ(boots[0], boots[1]);
    EXPECT_EQ(boots[0], boots[2]);
}

TEST(RunGolden, TheSameRunTwiceWritesTheSameBytes) {
    const std::vector<std::string> args = {"--seed", "7", "--hunts", "2", "--strategy", "shoot", "--quiet"};
    auto first = Testing::RunWith(args);
    auto second = Testing::RunWith(args);
    ASSERT_EQ(first.code, Success) << first.out;
    EXPECT_FALSE(first.json.empty());
    EXPECT_EQ(first.json, second.json);
    EXPECT_TRUE(first.out.empty()) << "quiet prints nothing without a fault";
}

} // namespace
} // namespace Ktvr::Run
