// What the printed run says: the game's texts as shipped and as a player reads them, why each hunt
// ended, and the kill-all bot's aim.
#include <array>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/run/Report.h"
#include "apps/run/tests/RunTestSupport.h"
#include "engine/testing/CommandOutput.h"

namespace Ktvr::Run {
namespace {

const std::string Source = KTVR_SOURCE_DIR;

TEST(RunText, PlainTextRemovesRichTextTagsAndKeepsEveryOtherAngleBracket) {
    const std::pair<std::string, std::string> cases[] = {
        {"+195<color=\"white\"> PTS</color>", "+195 PTS"},
        {"<b><color=#ffffff>Rare</color> find</b>", "Rare find"},
        {"a < b", "a < b"},
        {"a<b", "a<b"},
        {"1 <2> 3", "1 <2> 3"},
        {"x </ y>", "x </ y>"},
        {"<<b>>", "<>"},
        {"<i>open", "open"},
        {"", ""},
        {"Primary targets 1/1", "Primary targets 1/1"},
    };
    for (const auto& [text, plain] : cases)
        EXPECT_EQ(PlainText(text), plain) << text;
}

// Every text a run prints or writes is shipped; the printed run shows no tag, the JSON the text as the
// game holds it.
TEST(RunText, TheStandardRunsShowEveryTextAsShippedAndAsAPlayerReadsIt) {
    for (const auto& args :
         std::vector<std::vector<std::string>>{{}, {"--strategy", "shoot", "--hunts", "1"}}) {
        auto outcome = Testing::RunWith(args);
        ASSERT_EQ(outcome.code, Success) << outcome.out << outcome.err;
        EXPECT_EQ(outcome.out.find("{missing:"), std::string::npos) << outcome.out;
        EXPECT_EQ(outcome.json.find("{missing:"), std::string::npos) << outcome.json;
        EXPECT_EQ(outcome.out.find("<color"), std::string::npos) << outcome.out;
        EXPECT_NE(outcome.out.find("score Primary targets: +"), std::string::npos) << outcome.out;
        EXPECT_NE(outcome.out.find("reward SC Silver x100"), std::string::npos) << outcome.out;
        const auto hunt = outcome.Json()["hunts"][0];
        EXPECT_NE(hunt["scoreLines"][0]["points"].get<std::string>().find("<color=\"white\"> PTS</color>"),
                  std::string::npos);
        EXPECT_EQ(hunt["killTexts"]["primary"].get<std::string>().rfind("Primary targets ", 0), 0u)
            << hunt.dump();
    }
}

// The sign-in compares the manifest's lockit hash with the backend's: a text edit changes it.
TEST(RunText, TheManifestsLockitHashIsThatOfTheShippedEnglishTexts) {
    const auto sum = Engine::Testing::CommandOutput("sha256sum " + Source + "/assets/Lockits/Local/en.json");
    ASSERT_TRUE(sum) << "sha256sum does not run";
    std::ifstream file(Source + "/assets/Content/manifest.json");
    const auto manifest = nlohmann::json::parse(file);
    EXPECT_EQ(sum->substr(0, 16), manifest["lockitHash"].get<std::string>())
        << "the first 16 digits of its SHA-256";
}

// Each hunt's end line and record say why it ended, as the hunt's state shows it.
TEST(RunText, EachHuntSaysWhyItEnded) {
    struct Case {
        std::vector<std::string> args;
        std::string reason;
    };
    const Case cases[] = {
        {{"--strategy", "kill-all"}, "every prey dead"},
        {{"--strategy", "evacuate"}, "evacuated"},
        {{"--strategy", "shoot"}, "barrier broken"},
    };
    for (const auto& c : cases) {
        auto args = c.args;
        args.insert(args.end(), {"--hunts", "1", "--seed", "3"});
        auto outcome = Testing::RunWith(args);
        ASSERT_EQ(outcome.code, Success) << outcome.out;
        EXPECT_EQ(outcome.Json()["hunts"][0]["endReason"], c.reason) << c.args[1];
        EXPECT_NE(outcome.out.find(": " + c.reason + "\n"), std::string::npos) << outcome.out;
    }

    auto respawn = Testing::RunWith({"--respawn", "--hunts", "1", "--strategy", "evacuate"});
    ASSERT_EQ(respawn.code, Success) << respawn.out;
    const auto hunt = respawn.Json()["hunts"][0];
    ASSERT_EQ(hunt["respawned"].size(), 1u);
    EXPECT_EQ(hunt["respawned"][0]["endReason"], "respawned");
    EXPECT_EQ(hunt["endReason"], "evacuated");

    auto late = Testing::RunWith({"--strategy", "shoot", "--hunts", "1", "--max-sim-seconds", "5"});
    EXPECT_EQ(late.code, Deadline) << late.out;
    EXPECT_NE(late.out.find(": deadline\n"), std::string::npos) << late.out;
}

// A view put on a prey coasts on by the touch look's inertia; the bot keeps it there, so what it fires
// at it hits, and kill-all leaves no prey alive.
TEST(RunText, TheKillAllBotHitsWhatItShootsAtAndLeavesNoPreyAlive) {
    auto outcome = Testing::RunWith({"--hunts", "20", "--seed", "1", "--strategy", "kill-all"});
    ASSERT_EQ(outcome.code, Success) << outcome.out;
    const auto totals = outcome.Json()["totals"];
    EXPECT_GT(totals["shots"], 20);
    EXPECT_EQ(totals["hits"], totals["shots"]) << outcome.out;
    EXPECT_EQ(totals["kills"], totals["prey"]);
    EXPECT_EQ(outcome.out.find("missed"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find(" hits (100.0%), "), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find(" no combo\n"), std::string::npos) << "a kill without a combo";
    EXPECT_EQ(outcome.out.find("combo -1"), std::string::npos);
}

} // namespace
} // namespace Ktvr::Run
