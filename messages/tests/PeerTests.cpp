// Wire bytes checked against independent peers: protoc's decoder and Python's protobuf, both working
// from the same messages.proto.
#include "messages/Equality.h"
#include "messages/Wire.h"
#include "messages/messages.pb.h"
#include "messages/tests/TestBytes.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tarsk::Messages {
namespace {

using google::protobuf::Message;
using Tests::FromHex;
using Tests::ToHex;

// An exitCode of -1 means the command gave no exit code: the temporary file or the pipe could not
// be opened, or the process did not exit normally.
struct Outcome {
    int exitCode;
    std::string output;
};

// Within single quotes the shell takes everything literally except the quote itself, so that one
// is written as a closing quote, an escaped quote and a new opening quote. For example, it's
// becomes 'it'\''s'.
std::string Quote(const std::string& argument) {
    std::string quoted = "'";
    for (char c : argument)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a shell command with `input` on its standard input and collects its standard output.
Outcome Run(const std::string& command, const std::string& input) {
    // mkstemp overwrites the six X characters in place and creates the file, so path must be a
    // writable string and holds the real name afterwards.
    auto path = (std::filesystem::temp_directory_path() / "ktvr_messages_peer_XXXXXX").string();
    const int fd = mkstemp(path.data());
    if (fd < 0) return {-1, "mkstemp failed"};
    close(fd);
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command reads it.
    std::ofstream(path, std::ios::binary) << input;
    Outcome outcome{-1, ""};
    // popen opens a pipe in one direction, here for reading, so the input reaches the command
    // through a redirected file.
    if (FILE* pipe = popen((command + " < " + Quote(path)).c_str(), "r")) {
        char buffer[4096];
        std::size_t read = 0;
        while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0)
            outcome.output.append(buffer, read);
        // pclose waits for the command and returns a wait status, not an exit code. A process
        // ended by a signal has no exit code and keeps -1.
        const int status = pclose(pipe);
        outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::filesystem::remove(path);
    return outcome;
}

// Turns wire bytes into protobuf text format by way of protoc's --decode, which reads standard
// input. messages.proto is found through --proto_path, so the working directory does not matter.
std::string ProtocDecode(const std::string& type, const std::string& bytes) {
    const std::string command = Quote(KTVR_PROTOC) + " " +
                                Quote("--proto_path=" + std::string(KTVR_SOURCE_DIR) + "/messages") + " " +
                                Quote("--decode=" + type) + " messages.proto";
    const auto outcome = Run(command, bytes);
    // EXPECT and not ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns a string. The output is still handed back after a failure.
    EXPECT_EQ(outcome.exitCode, 0) << command;
    return outcome.output;
}

// The system interpreter has python3-protobuf; the python3 first on PATH may be another one.
Outcome Python(const std::string& verb, const std::string& name, const std::string& input = "") {
    // Built in steps: with the precompiled header, GCC 12 reports a false -Warray-bounds for the
    // one-expression form.
    std::string peer = KTVR_SOURCE_DIR;
    peer += "/tools/messages/messages_peer.py";
    const std::string command = "PATH=$(getconf PATH) python3 " + Quote(peer) + " " + Quote(KTVR_MESSAGES_PYTHON_DIR) +
                                " " + verb + " " + Quote(name);
    // The verb goes into the command unquoted, so it has to stay a plain word such as "encode" or
    // "check"; the paths and the case name are quoted.
    return Run(command, input);
}

TEST(ProtocDecode, ReadsWhatThisSideWrote) {
    LoginRequest request;
    request.set_auth_id("abc");
    request.set_platform(ANDROID);
    request.set_version(5);
    request.mutable_device_info()->set_model("Pixel");
    request.mutable_device_info()->set_system_memory_size(4096);
    EXPECT_EQ(ProtocDecode("LoginRequest", ToBytes(request)), R"(auth_id: "abc"
platform: ANDROID
version: 5
device_info {
  model: "Pixel"
  system_memory_size: 4096
}
)");

    LoginReply reply;
    reply.mutable_levelinfo()->set_level(3);
    reply.add_equipped_buffs(PRECISION);
    // 99 has no name in the enum as protoc reads it, so the text below shows the number, while
    // PRECISION is shown by name.
    reply.add_equipped_buffs(static_cast<Buff>(99));
    auto& event = *reply.add_events();
    event.set_ends_in(-1);
    // 0.25 is a power of two, so it is held exactly as a float and prints without rounding digits.
    event.set_priority(0.25f);
    reply.add_club_donations_ready_to_claim(1);
    reply.add_club_donations_ready_to_claim(300);
    EXPECT_EQ(ProtocDecode("LoginReply", ToBytes(reply)), R"(levelInfo {
  level: 3
}
equipped_buffs: PRECISION
equipped_buffs: 99
events {
  ends_in: -1
  priority: 0.25
}
club_donations_ready_to_claim: 1
club_donations_ready_to_claim: 300
)");

    // The description is set before the image, but the text shows the image first: output follows
    // the schema's field order and not the order of the setters.
    ShopItemLayoutInfo layout;
    layout.set_description_id("d");
    layout.set_image("i");
    layout.set_size(SIZE_3_X_2);
    EXPECT_EQ(ProtocDecode("ShopItemLayoutInfo", ToBytes(layout)), R"(image: "i"
description_id: "d"
size: SIZE_3_X_2
)");
}

// The same cases as the Python peer builds under the same names.
std::unique_ptr<Message> BuildCase(const std::string& name) {
    if (name == "login_reply") {
        auto m = std::make_unique<LoginReply>();
        m->mutable_info()->set_player_id(123456789012);
        m->mutable_info()->set_name("J\xC3\xA4gerin");
        m->mutable_info()->set_level(7);
        m->mutable_info()->set_avatar_id("a1");
        m->add_tags("t1");
        // An empty string in a repeated field is still an element, so tags must arrive with two
        // entries.
        m->add_tags("");
        m->set_model_hash("h");
        m->mutable_levelinfo()->set_level(7);
        m->mutable_levelinfo()->set_current_level_xp(50);
        m->mutable_levelinfo()->set_next_level_xp(100);
        auto& lure = *m->add_lures();
        lure.set_prey_id("deer");
        lure.set_level(2);
        lure.set_amount(3);
        m->add_lures()->set_prey_id("boar");
        m->add_equipped_buffs(PRECISION);
        m->add_equipped_buffs(LUCK);
        // A number without a declared name must survive the trip in both directions, in its place
        // in the list.
        m->add_equipped_buffs(static_cast<Buff>(42));
        for (std::int64_t id : {1, 300, -5})
            m->add_club_donations_ready_to_claim(id);
        auto& sc = *m->add_currencies();
        sc.set_currency(SC);
        sc.set_amount(100);
        auto& hc = *m->add_currencies();
        hc.set_currency(HC);
        hc.set_amount(-1);
        auto& event = *m->add_events();
        event.set_id("e");
        event.set_ends_in(-1);
        event.set_priority(0.25f);
        event.mutable_ranking_info()->set_player_score(2.5);
        // The largest 64-bit value would change if either side passed it through a narrower type
        // or a double.
        event.mutable_ranking_info()->set_player_rank(INT64_MAX);
        auto& tier = *event.add_tiers();
        tier.set_id("t");
        auto& task = *tier.add_tasks();
        task.set_id("k");
        task.set_completions(3);
        task.set_limit(10);
        auto& pack = *m->add_unclaimed_packs();
        pack.set_id(5);
        pack.add_xp(1);
        pack.add_xp(300);
        pack.set_source(GrantedItemPackInfo::MINIGAME);
        auto& weapon = *m->add_weapons();
        weapon.set_id("w");
        auto& trait = *weapon.add_upgrades();
        trait.set_id("u");
        // 0.125, like 0.25 and 2.5 above, is exact in binary, so equality needs no tolerance.
        trait.set_value(0.125);
        return m;
    }
    if (name == "club_wall_entry") {
        auto m = std::make_unique<ClubWallEntryInfo>();
        m->set_id(-2);
        m->set_type(ClubWallEntryInfo::DUEL_NOTICE);
        m->set_chat_text("hi");
        m->set_is_liked(true);
        // Calling the mutable accessor is enough to make the record present while empty, which
        // differs on the wire from a record that was not set. best_prey_info in the last case does
        // the same.
        m->mutable_opponent();
        m->set_player_score(5);
        m->set_opponent_score(7);
        m->set_is_hidden(true);
        return m;
    }
    if (name == "shop_item_layout") {
        auto m = std::make_unique<ShopItemLayoutInfo>();
        m->set_title_id("a");
        m->set_description_id("b");
        m->set_image("c");
        m->set_priority(1.5f);
        m->set_size(SIZE_2_X_1);
        m->set_description_title_id("d");
        return m;
    }
    // Names not matched above end up here, which is how "profile_stats" is built. A new case needs
    // its own branch before this point, or it silently gets this message.
    auto m = std::make_unique<GetPlayerProfileStatsReply>();
    m->mutable_best_prey_info();
    auto& stat = *m->add_player_stats();
    stat.set_player_stat_type(UNIQUE_LURES);
    stat.set_value("12");
    m->add_selected_player_stats(DUELS_WON);
    m->add_selected_player_stats(HUNTED_PREYS);
    return m;
}

const std::vector<std::string> PeerCases{"login_reply", "club_wall_entry", "shop_item_layout",
                                         "profile_stats"};

TEST(PythonPeer, BytesItWritesParseToEqualMessagesHere) {
    for (const auto& name : PeerCases) {
        SCOPED_TRACE(name);
        const auto outcome = Python("encode", name);
        ASSERT_EQ(outcome.exitCode, 0) << outcome.output;
        // FromHex skips spaces but throws on a newline, so trailing newlines are cut first. If the
        // output holds nothing else, find_last_not_of returns npos, adding 1 wraps it to 0, and
        // the result is an empty string.
        const auto bytes = FromHex(outcome.output.substr(0, outcome.output.find_last_not_of('\n') + 1));
        const auto expected = BuildCase(name);
        // New() gives an empty message of the same concrete type, so the loop needs no knowledge
        // of which type a name stands for.
        std::unique_ptr<Message> parsed(expected->New());
        ASSERT_TRUE(ParseFrom(*parsed, bytes));
        EXPECT_TRUE(Equals(*parsed, *expected)) << parsed->DebugString();
        // Equal messages could still be encoded differently, so the bytes are compared as well, as
        // hex to make a mismatch readable.
        EXPECT_EQ(ToHex(ToBytes(*expected)), ToHex(bytes)) << "both sides write the same bytes";
    }
}

TEST(PythonPeer, ParsesWhatThisSideWroteToEqualMessages) {
    for (const auto& name : PeerCases) {
        SCOPED_TRACE(name);
        // The hex goes in on standard input and the peer's exit code is the verdict. Its standard
        // output serves as the failure text.
        const auto outcome = Python("check", name, ToHex(ToBytes(*BuildCase(name))));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.output;
    }
}

} // namespace
} // namespace Tarsk::Messages
