#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "backend/client/VessikConnection.h"
#include "backend/tests/LoopbackPeers.h"

using namespace VessikClient;
using namespace VessikClient::Testing;

namespace {

using Pins = std::vector<Bytes>;

// A root, an intermediate and leaves signed by it, made once for the whole suite.
struct Authority {
    Identity root = MakeIdentity({.commonName = "Test Root", .isAuthority = true});
    Identity intermediate = MakeIdentity({.commonName = "Test Intermediate", .isAuthority = true}, &root);
    Identity leaf = MakeIdentity({.commonName = "localhost", .dnsNames = {"localhost"}, .ipAddresses = {"127.0.0.1"}},
                                 &intermediate);
    Identity otherHost = MakeIdentity({.commonName = "elsewhere", .dnsNames = {"elsewhere.test"}}, &intermediate);
    Identity expired = MakeIdentity({.commonName = "localhost",
                                     .dnsNames = {"localhost"},
                                     .notBefore = -3600 * 48,
                                     .notAfter = -3600 * 24},
                                    &intermediate);
    std::shared_ptr<EVP_PKEY> stranger = MakeKey();
    std::string rootFile;

    Authority() {
        rootFile = (std::filesystem::temp_directory_path() / ("backend-root-" + std::to_string(::getpid()) + ".pem")).string();
        std::ofstream(rootFile) << ToPem(root.certificate.get());
    }
    ~Authority() { std::filesystem::remove(rootFile); }
};

Authority& Certificates() {
    static Authority authority;
    return authority;
}

class TlsConnectionTest : public ::testing::Test {
protected:
    ~TlsConnectionTest() override {
        servers.Stop();
        client.Stop();
    }

    std::unique_ptr<TlsServer> Serve(const Identity& leaf, TlsServerOptions options = {}, unsigned short port = 0) {
        options.leaf = leaf;
        options.chain = {Certificates().intermediate.certificate};
        return std::make_unique<TlsServer>(servers.io(), "127.0.0.1", port, std::move(options));
    }

    std::shared_ptr<VessikConnection> Make(unsigned short port, std::optional<std::vector<Bytes>> pins, bool injectRoot,
                                           std::vector<asio::ip::address> addresses = {asio::ip::make_address("127.0.0.1")},
                                           ConnectionLimits limits = {300, 300, 1000}) {
        ConnectionOptions options;
        options.limits = limits;
        options.resolver = [addresses](const std::string&, auto done) { done(nullptr, addresses); };
        if (injectRoot) options.trustRootFile = Certificates().rootFile;
        return std::make_shared<VessikConnection>(client.io(), "localhost", port, true, std::move(pins), options);
    }

    static std::string Connect(const std::shared_ptr<VessikConnection>& connection) {
        auto ar = connection->BeginConnect(nullptr, {});
        try {
            connection->EndConnect(ar);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    }

    IoThread client;
    IoThread servers;
};

TEST_F(TlsConnectionTest, PinsDecideWhichServersAreAccepted) {
    auto& c = Certificates();
    const Bytes leafPin = KeyPin(c.leaf.certificate.get());
    const Bytes intermediatePin = KeyPin(c.intermediate.certificate.get());
    const Bytes rootPin = KeyPin(c.root.certificate.get());
    struct Row {
        const char* name;
        const Identity* served;
        std::optional<std::vector<Bytes>> pins;
        bool injectRoot;
        bool accepted;
    };
    const std::vector<Row> rows = {
        {"leaf key pinned", &c.leaf, Pins{leafPin}, false, true},
        {"intermediate pinned, right host", &c.leaf, Pins{intermediatePin}, false, true},
        {"intermediate pinned, other host", &c.otherHost, Pins{intermediatePin}, false, false},
        {"intermediate pinned, expired", &c.expired, Pins{intermediatePin}, false, false},
        {"root pinned and trusted, not sent", &c.leaf, Pins{rootPin}, true, true},
        {"root pinned and trusted, other host", &c.otherHost, Pins{rootPin}, true, false},
        {"root pinned and trusted, expired", &c.expired, Pins{rootPin}, true, false},
        {"root pinned, not trusted", &c.leaf, Pins{rootPin}, false, false},
        {"other host, own key pinned", &c.otherHost, Pins{KeyPin(c.otherHost.certificate.get())}, false, true},
        {"expired, own key pinned", &c.expired, Pins{KeyPin(c.expired.certificate.get())}, false, true},
        {"stranger pinned", &c.leaf, Pins{KeyPin(c.stranger.get())}, true, false},
        {"empty pin set", &c.leaf, std::vector<Bytes>{}, true, false},
        {"no pins, root injected", &c.leaf, std::nullopt, true, true},
        {"no pins, system roots", &c.leaf, std::nullopt, false, false},
        {"no pins, root injected, other host", &c.otherHost, std::nullopt, true, false},
    };
    for (const auto& row : rows) {
        auto server = Serve(*row.served);
        auto connection = Make(server->port(), row.pins, row.injectRoot);
        const std::string failure = Connect(connection);
        if (row.accepted) {
            EXPECT_EQ(failure, "") << row.name;
            EXPECT_EQ(connection->state(), VessikConnection::State::CONNECTED) << row.name;
        } else {
            EXPECT_EQ(failure, "unable to connect to any address") << row.name;
        }
    }
}

TEST_F(TlsConnectionTest, ARefusedCertificateMovesToTheNextAddress) {
    auto server = Serve(Certificates().leaf);
    const auto loopback = asio::ip::make_address("127.0.0.1");
    auto connection = Make(server->port(), Pins{KeyPin(Certificates().stranger.get())}, true, {loopback, loopback});
    EXPECT_EQ(Connect(connection), "unable to connect to any address");
    EXPECT_EQ(connection->addressIndex(), 2);
}

TEST_F(TlsConnectionTest, ProtocolVersions) {
    struct Row {
        const char* name;
        int min, max;
        bool levelZero, accepted;
    };
    for (const Row row : {Row{"TLS 1.1 only", TLS1_1_VERSION, TLS1_1_VERSION, true, false},
                          Row{"TLS 1.2 only", TLS1_2_VERSION, TLS1_2_VERSION, false, true},
                          Row{"TLS 1.3 only", TLS1_3_VERSION, TLS1_3_VERSION, false, true}}) {
        TlsServerOptions options;
        options.minVersion = row.min;
        options.maxVersion = row.max;
        options.securityLevelZero = row.levelZero;
        auto server = Serve(Certificates().leaf, options);
        auto connection = Make(server->port(), std::nullopt, true);
        EXPECT_EQ(Connect(connection).empty(), row.accepted) << row.name;
    }
}

TEST_F(TlsConnectionTest, TimeLimitsOfTheHandshake) {
    // A plain listener that never answers the client hello: the next address after the TLS limit.
    auto server = Serve(Certificates().leaf);
    std::vector<std::shared_ptr<asio::ip::tcp::socket>> silent;
    PlainListener mute(servers.io(), "127.0.0.7", server->port(), 16,
                       [&](std::shared_ptr<asio::ip::tcp::socket> socket) { silent.push_back(socket); });
    auto connection = Make(server->port(), std::nullopt, true,
                           {asio::ip::make_address("127.0.0.7"), asio::ip::make_address("127.0.0.1")}, {1000, 1000, 1000});
    EXPECT_EQ(Connect(connection), "");
    EXPECT_EQ(connection->addressIndex(), 1);

    // A TCP limit shorter than a slow handshake: the TCP timer is stale by then and changes nothing.
    TlsServerOptions slow;
    slow.handshakeDelayMs = 400;
    auto slowServer = Serve(Certificates().leaf, slow);
    auto patient = Make(slowServer->port(), std::nullopt, true, {asio::ip::make_address("127.0.0.1")}, {1000, 100, 3000});
    EXPECT_EQ(Connect(patient), "");
    EXPECT_EQ(patient->addressIndex(), 0);
    servers.Stop();
}

} // namespace
