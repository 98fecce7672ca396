// The online hunt against the loopback backend on the hunt table: the sign-in frame, the begin and the
// result requests as the backend received them (the result read back by protoc against the played
// hunt), the summary's "online" section against its golden file in KTVR_RUN_GOLDEN_DIR, the same
// online run twice, the hunt's deadline, the sign-in's failures told apart and an IPv6 backend.
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <google/protobuf/text_format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "apps/run/Options.h"
#include "apps/run/tests/RunTestSupport.h"
#include "backend/tests/BackendPeer.h"
#include "engine/testing/CommandOutput.h"
#include "messages/messages.pb.h"
#include "minigame/ground/StandardHunt.h"

namespace Ktvr::Run {
namespace {

using VessikClient::Testing::BackendPeer;

const std::string Source = KTVR_SOURCE_DIR;

std::string Unhex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<nlohmann::json> Logged(const BackendPeer& peer, int code) {
    std::vector<nlohmann::json> found;
    for (const auto& record : peer.Log("in"))
        if (record["code"] == code) found.push_back(record);
    return found;
}

std::vector<std::string> HuntTable(std::vector<std::string> more = {}) {
    more.insert(more.begin(), {"--table", Source + "/tools/backend/tables/hunt.json"});
    return more;
}

std::vector<std::string> OnlineRun(const std::string& address, std::vector<std::string> more = {}) {
    std::vector<std::string> args = {"--seed", "7", "--hunts", "1", "--quiet", "--online", address};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

std::vector<std::string> OnlineRun(const BackendPeer& peer, std::vector<std::string> more = {}) {
    return OnlineRun("127.0.0.1:" + std::to_string(peer.port()), std::move(more));
}

// A loopback port nothing listens on: bound once to be given a free one, then closed.
unsigned short ClosedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    unsigned short port = 0;
    if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    if (fd >= 0) ::close(fd);
    return port;
}

nlohmann::json ReadJson(const std::string& path) {
    std::ifstream file(path);
    return nlohmann::json::parse(file);
}

// The table signs in on the packed content as it ships: the sign-in names the manifest's hashes, the
// manifest's model hash is the packed model's own, the served diff is empty, and the starting location
// is played on the hunt ground's scene, weapon, crosshair and prey.
TEST(RunOnline, TheHuntTableServesThePackedContentUnchangedAndItFitsTheHuntGround) {
    const auto table = ReadJson(Source + "/tools/backend/tables/hunt.json");
    const auto manifest = ReadJson(Source + "/assets/Content/manifest.json");
    EXPECT_EQ(table["signIn"]["model_hash"], manifest["modelHash"]);
    EXPECT_EQ(table["signIn"]["lockit_hash"], manifest["lockitHash"]);
    EXPECT_EQ(table["files"]["content/model-diff"], "[]");
    const auto sum = Engine::Testing::CommandOutput("sha256sum " + Source + "/assets/Content/model.json");
    ASSERT_TRUE(sum) << "sha256sum does not run";
    EXPECT_EQ(sum->substr(0, 16), manifest["modelHash"].get<std::string>()) << "the first 16 digits of its SHA-256";

    namespace Names = Tarsk::Minigame::Ground::StandardHuntNames;
    const auto model = ReadJson(Source + "/assets/Content/model.json");
    const std::string start = model["progress"]["startingLocation"];
    EXPECT_EQ(model["locations"][start]["assetBundle"]["assetName"], Names::Scene);
    const std::string weapon = model["locations"][start]["defaultWeapon"];
    EXPECT_EQ(model["weapons"][weapon]["bundle"]["assetName"], Names::Weapon);
    EXPECT_EQ(model["weapons"][weapon]["crosshairIcon"]["assetName"], Names::Crosshair);
    int paths = 0;
    for (const auto& [id, path] : model["paths"].items()) paths += path["locationId"] == start ? 1 : 0;
    EXPECT_EQ(paths, 3) << "one path in front of each attack spot";
    std::vector<std::string> prey, species;
    for (const auto& [id, record] : model["prey"].items())
        if (record["locationId"] == start) prey.push_back(record["assetBundle"]["assetName"]);
    for (const char* name : Names::Species) species.push_back(Names::PreyAsset(name));
    std::sort(prey.begin(), prey.end());
    EXPECT_EQ(prey, species);
}

TEST(RunOnline, SignsInPlaysAndSubmitsTheHuntAndWritesTheReplyUnderOnline) {
    START_BACKEND_PEER(peer, HuntTable());
    // Printed, to be read below.
    auto args = OnlineRun(peer);
    args.erase(std::find(args.begin(), args.end(), "--quiet"));
    auto outcome = Testing::RunWith(args);
    ASSERT_EQ(outcome.code, Success) << outcome.out << outcome.err;
    const auto json = outcome.Json();
    ASSERT_TRUE(json["online"].is_object()) << outcome.json;
    Testing::ExpectGolden("online-seed7.json", json["online"].dump(2) + "\n");
    EXPECT_EQ(json["error"], nullptr);
    EXPECT_EQ(outcome.json.find(std::to_string(peer.port())), std::string::npos) << "no port in the summary";

    // The online hunt is printed as a local one, in order and with times that follow the local half's,
    // and the main screen's texts are shipped.
    EXPECT_EQ(outcome.out.find("{missing:"), std::string::npos) << outcome.out;
    EXPECT_NE(outcome.out.find("online: hunt button \"Hunt the Stag\""), std::string::npos) << outcome.out;
    std::size_t at = outcome.out.find("online hunt seed");
    for (const char* text : {"phase Stealth", "shot at ", "kill ", "phase Rush", "phase End",
                             "online hunt ended in End", "every prey dead", "online score total"}) {
        at = outcome.out.find(text, at);
        ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << text << "\n" << outcome.out;
    }
    double last = 0;
    std::istringstream lines(outcome.out);
    for (std::string line; std::getline(lines, line);) {
        const double time = std::stod(line.substr(1));
        EXPECT_GE(time, last) << line;
        last = time;
    }

    // The sign-in is the first frame: code 0, request 2; one begin request.
    const auto in = peer.Log("in");
    ASSERT_FALSE(in.empty());
    EXPECT_EQ(in[0]["code"], 0);
    EXPECT_EQ(in[0]["req"], 2);
    EXPECT_EQ(Logged(peer, 222).size(), 1u);

    // The bot played the hunt with kill-all: every prey died.
    const auto& online = json["online"];
    ASSERT_FALSE(online["prey"].empty());
    EXPECT_EQ(online["kills"], online["prey"].size()) << online.dump(2);
    EXPECT_GT(online["weakPointKills"], 0);

    // The result request as the backend received it, read back by protoc, holds the played hunt's prey.
    const auto results = Logged(peer, 224);
    ASSERT_EQ(results.size(), 1u);
    const std::string bytes = Unhex(results[0]["payload"].get<std::string>());
    ::MinigameResultSubmitRequest request;
    ASSERT_TRUE(request.ParseFromString(bytes));
    Engine::Testing::TemporaryFolder folder;
    folder.Write("request.bin", bytes);
    const auto decoded = Engine::Testing::CommandOutput(
        "protoc --proto_path=" + Source + "/messages --decode=MinigameResultSubmitRequest " + Source +
        "/messages/messages.proto < " + (folder.path() / "request.bin").string());
    if (!decoded) {
        if (VessikClient::Testing::PeerRequired()) FAIL() << "protoc does not run";
        GTEST_SKIP() << "reading the request back needs protoc, from Debian's protobuf-compiler";
    }
    std::string expected;
    google::protobuf::TextFormat::PrintToString(request, &expected);
    EXPECT_EQ(*decoded, expected);
    ASSERT_EQ(request.huntedpreys_size(), static_cast<int>(online["prey"].size()));
    int kills = 0, stealthKills = 0, weakPointKills = 0;
    for (int i = 0; i < request.huntedpreys_size(); ++i) {
        const auto& hunted = request.huntedpreys(i);
        const auto& prey = online["prey"][i];
        EXPECT_EQ(hunted.prey_id_number(), prey["idNumber"]);
        EXPECT_EQ(hunted.waskilled(), prey["dead"]) << prey.dump();
        EXPECT_EQ(hunted.stealth(), prey["stealth"]) << prey.dump();
        EXPECT_EQ(hunted.weakpointkill(), prey["weakPointKill"]) << prey.dump();
        EXPECT_EQ(hunted.combolevel(), prey["comboLevel"]) << prey.dump();
        kills += hunted.waskilled() ? 1 : 0;
        stealthKills += hunted.waskilled() && hunted.stealth() ? 1 : 0;
        weakPointKills += hunted.waskilled() && hunted.weakpointkill() ? 1 : 0;
    }
    EXPECT_EQ(kills, online["kills"]);
    EXPECT_EQ(stealthKills, online["stealthKills"]);
    EXPECT_EQ(weakPointKills, online["weakPointKills"]);
    EXPECT_EQ(request.totalscore(), online["submittedScore"]);
}

TEST(RunOnline, TheSameOnlineRunTwiceWritesTheSameBytes) {
    std::vector<std::string> written;
    for (int run = 0; run < 2; ++run) {
        START_BACKEND_PEER(peer, HuntTable());
        auto outcome = Testing::RunWith(OnlineRun(peer, {"--strategy", "evacuate"}));
        ASSERT_EQ(outcome.code, Success) << outcome.out << outcome.err;
        written.push_back(outcome.json);
    }
    EXPECT_EQ(written[0], written[1]);
}

TEST(RunOnline, AnOnlineHuntPastTheDeadlineExitsThreeWithoutSubmitting) {
    START_BACKEND_PEER(peer, HuntTable());
    // Long enough for the local hunt to be shot and lost at the barrier, too short for the online one
    // to get past its stealth phase.
    auto outcome = Testing::RunWith(OnlineRun(peer, {"--strategy", "shoot", "--max-sim-seconds", "60"}));
    EXPECT_EQ(outcome.code, Deadline) << outcome.out << outcome.err;
    const auto json = outcome.Json();
    EXPECT_EQ(json["hunts"].size(), 1u);
    EXPECT_EQ(json["online"], nullptr);
    ASSERT_TRUE(json["error"].is_object());
    EXPECT_EQ(json["error"]["code"], Deadline);
    EXPECT_EQ(Logged(peer, 222).size(), 1u);
    EXPECT_TRUE(Logged(peer, 224).empty()) << "no result for a hunt that did not end";
}

TEST(RunOnline, ABackendThatRefusesTheSignInExitsSevenWithTheSummarySoFar) {
    START_BACKEND_PEER(peer, HuntTable({"--bad-request"}));
    auto outcome = Testing::RunWith(OnlineRun(peer));
    EXPECT_EQ(outcome.code, OnlineFailure) << outcome.out << outcome.err;
    const auto json = outcome.Json();
    EXPECT_EQ(json["hunts"].size(), 1u) << "the local hunt stays in the summary";
    EXPECT_EQ(json["online"], nullptr);
    ASSERT_TRUE(json["error"].is_object());
    EXPECT_EQ(json["error"]["code"], OnlineFailure);
    const std::string message = json["error"]["message"];
    EXPECT_NE(message.find("sign-in"), std::string::npos) << message;
    EXPECT_EQ(message.find("127.0.0.1"), std::string::npos) << message;
    EXPECT_TRUE(Logged(peer, 222).empty()) << "no hunt began";
}

// Each way the sign-in fails ends the run with 7 once the client knows it, well before the sign-in's
// 20 s, saying which and naming the address where it is printed; the summary names neither host nor
// port. A backend that never answers the upgrade is found out by the client's 10 s limit.
TEST(RunOnline, EachSignInFailureSaysWhichAsSoonAsTheClientKnowsIt) {
    START_BACKEND_PEER(other, HuntTable({"--status-line", "HTTP/1.1 200 OK"}));
    START_BACKEND_PEER(silent, HuntTable({"--silent"}));
    const std::string closed = "127.0.0.1:" + std::to_string(ClosedPort());
    const std::string answering = "127.0.0.1:" + std::to_string(other.port());
    const std::string quiet = "127.0.0.1:" + std::to_string(silent.port());
    struct Case {
        std::string address;
        std::string says;
        std::string recorded;
        int withinSeconds;
    };
    const Case cases[] = {
        {closed, "the sign-in failed: connection refused by " + closed, "connection refused by the backend", 5},
        {"no-such-host.invalid:9400", "host not found: no address for no-such-host.invalid", "host not found", 5},
        {answering, answering + " answered the upgrade with \"HTTP/1.1 200 OK\"",
         "the backend answered the upgrade with \"HTTP/1.1 200 OK\"", 5},
        {quiet, "the sign-in timed out: " + quiet + ": no answer to the upgrade in 10 s", "the sign-in timed out", 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const auto start = std::chrono::steady_clock::now();
        auto outcome = Testing::RunWith(OnlineRun(c.address));
        const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_EQ(outcome.code, OnlineFailure) << outcome.out << outcome.err;
        EXPECT_LT(seconds, c.withinSeconds);
        EXPECT_NE((outcome.out + outcome.err).find(c.says), std::string::npos) << outcome.out << outcome.err;
        const auto json = outcome.Json();
        ASSERT_TRUE(json["error"].is_object()) << outcome.json;
        const std::string message = json["error"]["message"];
        EXPECT_NE(message.find(c.recorded), std::string::npos) << message;
        const std::string port = c.address.substr(c.address.rfind(':') + 1);
        EXPECT_EQ(message.find(port), std::string::npos) << message;
        EXPECT_EQ(message.find("127.0.0.1"), std::string::npos) << message;
        EXPECT_EQ(message.find("no-such-host"), std::string::npos) << message;
    }
}

TEST(RunOnline, AnIPv6AddressIsTakenInBracketsOnly) {
    const auto parsed = Options::Parse({"--online", "[::1]:9400"});
    ASSERT_TRUE(parsed.online);
    EXPECT_EQ(parsed.online->host, "::1");
    EXPECT_EQ(parsed.online->port, 9400);
    EXPECT_EQ(parsed.online->Text(), "[::1]:9400");
    const std::pair<std::string, std::string> bad[] = {
        {"::1:9400", "--online needs an IPv6 address in brackets"},
        {"[::1]", "--online needs [IPv6]:PORT"},
        {"[::1]9400", "--online needs [IPv6]:PORT"},
        {"[backend]:9400", "\"backend\" in brackets is not an IPv6 address"},
        {"[::1]:0", "--online's port must be between 1 and 65535"},
    };
    for (const auto& [text, says] : bad) {
        auto outcome = Testing::RunWith({"--online", text});
        EXPECT_EQ(outcome.code, BadUsage) << text;
        EXPECT_NE(outcome.err.find(says), std::string::npos) << outcome.err;
    }
}

// The sign-in, the content download over HTTP and the hunt over IPv6 loopback.
TEST(RunOnline, PlaysTheOnlineHuntOnAnIPv6Backend) {
    START_BACKEND_PEER(peer, HuntTable({"--bind", "::1"}));
    auto outcome = Testing::RunWith(OnlineRun("[::1]:" + std::to_string(peer.port())));
    ASSERT_EQ(outcome.code, Success) << outcome.out << outcome.err;
    const auto json = outcome.Json();
    ASSERT_TRUE(json["online"].is_object()) << outcome.json;
    EXPECT_EQ(Logged(peer, 224).size(), 1u) << "the result request came over IPv6";
}

} // namespace
} // namespace Ktvr::Run
