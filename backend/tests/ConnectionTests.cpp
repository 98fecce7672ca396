/*
 * Connects a VessikConnection to real sockets on loopback addresses and checks how it looks up
 * hosts, times out, writes, reads and closes. The fixture runs two I/O threads: the connection
 * works on client, while the listeners and the sockets they accept belong to servers. Tests start
 * a connect with BeginConnect and wait for its outcome in EndConnect, mostly through Connect,
 * which turns a thrown failure into text. The accept handler passes its sockets to the test thread
 * through accepted, under acceptedMutex. Fast puts a scripted resolver in place of the system's,
 * so a test decides which addresses are tried.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <fstream>
#include <future>
#include <thread>

#include "backend/client/VessikConnection.h"
#include "backend/tests/LoopbackPeers.h"
#include "engine/base/Exceptions.h"

using namespace VessikClient;
using namespace VessikClient::Testing;

namespace {

asio::ip::address Ip(const char* text) { return asio::ip::make_address(text); }

// Calls done before the resolver itself returns, so the connection is answered inside its own
// call. The list is captured by value because the resolver outlives the argument.
AddressResolver Gives(std::vector<asio::ip::address> addresses) {
    return [addresses](const std::string&, auto done) { done(nullptr, addresses); };
}

// An empty text stands for a call that did not throw. The exception's type is lost here, so a test
// that cares about it uses EXPECT_THROW.
std::string ErrorOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "";
}

class ConnectionTest : public ::testing::Test {
protected:
    // The stops belong in this body: members are destroyed in reverse order, so acceptedMutex and
    // accepted go before the two IoThread members, and an accept handler still running would use
    // them after that.
    ~ConnectionTest() override {
        // Peers go before the threads their handlers run on.
        servers.Stop();
        client.Stop();
    }

    std::shared_ptr<VessikConnection> Make(const std::string& host, unsigned short port, bool encrypted,
                                           std::optional<std::vector<Bytes>> pins, ConnectionOptions options) {
        return std::make_shared<VessikConnection>(client.io(), host, port, encrypted, std::move(pins),
                                                  std::move(options));
    }

    // Connects and returns the failure text, empty on success.
    static std::string Connect(const std::shared_ptr<VessikConnection>& connection) {
        auto ar = connection->BeginConnect(nullptr, {});
        return ErrorOf([&] { connection->EndConnect(ar); });
    }

    static ConnectionOptions Fast(AddressResolver resolver) {
        ConnectionOptions options;
        options.limits = {200, 200, 500};
        options.resolver = std::move(resolver);
        return options;
    }

    IoThread client;
    IoThread servers;
    // Filled on the servers thread, hence the mutex. Tests read accepted[0] without it once
    // ConnectAndAccept has returned, which holds as long as a test makes a single connection.
    std::vector<std::shared_ptr<asio::ip::tcp::socket>> accepted;
    std::mutex acceptedMutex;

    // Connects and waits until the listener has accepted the connection as accepted[0].
    void ConnectAndAccept(const std::shared_ptr<VessikConnection>& connection) {
        // The ASSERT macros return from this helper alone, so callers wrap it in
        // ASSERT_NO_FATAL_FAILURE to stop the test as well.
        ASSERT_EQ(Connect(connection), "");
        // The system completes the handshake from the listen queue, so the client can be connected
        // before the accept handler has run; without the wait accepted[0] might not exist yet.
        ASSERT_TRUE(WaitFor([&] {
            std::lock_guard lock(acceptedMutex);
            return accepted.size() == 1;
        }));
    }

    std::unique_ptr<PlainListener> Listen(const std::string& address, unsigned short port = 0, int backlog = 16) {
        return std::make_unique<PlainListener>(servers.io(), address, port, backlog,
                                               [this](std::shared_ptr<asio::ip::tcp::socket> socket) {
                                                   std::lock_guard lock(acceptedMutex);
                                                   accepted.push_back(std::move(socket));
                                               });
    }
};

TEST_F(ConnectionTest, ConstructionChecksHostAndPins) {
    EXPECT_EQ(ErrorOf([&] { Make("", 1, false, std::nullopt, {}); }), "host");
    EXPECT_THROW(Make("", 1, false, std::nullopt, {}), Engine::ArgumentNullException);
    EXPECT_EQ(ErrorOf([&] { Make("localhost", 1, true, std::vector<Bytes>{Bytes(32), Bytes(31)}, {}); }),
              "invalid certificate pin size");
    auto connection = Make("localhost", 443, true, std::vector<Bytes>{}, {});
    EXPECT_EQ(connection->Host(), "localhost");
    EXPECT_EQ(connection->Port(), 443);
    EXPECT_EQ(connection->state(), VessikConnection::State::IDLE);
}

TEST_F(ConnectionTest, TriesTheAddressesInTurn) {
    auto listener = Listen("127.0.0.1");
    auto connection = Make("backend", listener->port(), false, std::nullopt,
                           Fast(Gives({Ip("127.0.0.2"), Ip("127.0.0.3"), Ip("127.0.0.1")})));
    EXPECT_EQ(Connect(connection), "");
    EXPECT_EQ(connection->state(), VessikConnection::State::CONNECTED);
    EXPECT_EQ(connection->addressIndex(), 2);

    auto refused = Make("backend", listener->port(), false, std::nullopt, Fast(Gives({Ip("127.0.0.2"), Ip("127.0.0.3")})));
    EXPECT_EQ(Connect(refused), "unable to connect to any address");
    EXPECT_EQ(refused->state(), VessikConnection::State::ERROR);
}

TEST_F(ConnectionTest, LookupFailures) {
    // Keeps the connection's completion handler so that the test can answer the lookup after its
    // limit has passed.
    std::function<void(std::exception_ptr, std::vector<asio::ip::address>)> late;
    std::mutex lateMutex;
    auto silent = Make("backend", 1, false, std::nullopt, Fast([&](const std::string&, auto done) {
                           std::lock_guard lock(lateMutex);
                           late = done;
                       }));
    EXPECT_EQ(Connect(silent), "DNS timeout");
    EXPECT_EQ(silent->state(), VessikConnection::State::ERROR);
    {
        std::lock_guard lock(lateMutex);
        ASSERT_TRUE(late);
        late(nullptr, {Ip("127.0.0.1")});
    }
    // Gives the I/O thread time to act on the late answer; a check made at once could pass before
    // anything had happened.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_EQ(silent->state(), VessikConnection::State::ERROR);

    auto failed = Make("backend", 1, false, std::nullopt, Fast([](const std::string&, auto done) {
                           done(std::make_exception_ptr(Engine::IOException("no such host")), {});
                       }));
    EXPECT_EQ(Connect(failed), "no such host");
    auto empty = Make("backend", 1, false, std::nullopt, Fast(Gives({})));
    EXPECT_NE(Connect(empty), "");
    EXPECT_EQ(empty->state(), VessikConnection::State::ERROR);

    // The system's resolver.
    auto listener = Listen("127.0.0.1");
    ConnectionOptions system;
    auto local = Make("127.0.0.1", listener->port(), false, std::nullopt, system);
    EXPECT_EQ(Connect(local), "");
}

TEST_F(ConnectionTest, AHangingConnectMovesOnAfterTheTcpLimit) {
    // A listener that accepts nothing: once its queue is full, the next connect hangs.
    // The second listener needs the first one's port on another address, which a test running beside
    // this one may hold on 127.0.0.1: another port is tried then.
    std::unique_ptr<PlainListener> full, good;
    for (int attempt = 0; attempt < 20 && !good; ++attempt) {
        full = Listen("127.0.0.5", 0, 0);
        try {
            good = Listen("127.0.0.1", full->port());
        } catch (const std::exception&) {
        }
    }
    ASSERT_TRUE(good) << "no port free on both addresses";
    const unsigned short port = full->port();
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> fillers;
    // These connects take up the places in the queue. Some are expected to hang, so their results
    // are ignored, and fillers keeps the sockets open.
    for (int i = 0; i < 4; ++i) {
        auto socket = std::make_unique<asio::ip::tcp::socket>(servers.io());
        socket->async_connect({Ip("127.0.0.5"), port}, [](const std::error_code&) {});
        fillers.push_back(std::move(socket));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    auto connection = Make("backend", port, false, std::nullopt, Fast(Gives({Ip("127.0.0.5"), Ip("127.0.0.1")})));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(Connect(connection), "");
    EXPECT_EQ(connection->addressIndex(), 1);
    // Index 1 alone would also result from a refusal; the elapsed time shows that the first
    // address really hung.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(150));
    // The fillers are destroyed when the body ends, before the fixture's destructor, so the thread
    // running their handlers is stopped first.
    servers.Stop();
}

TEST_F(ConnectionTest, MisuseOfTheConnectCall) {
    auto listener = Listen("127.0.0.1");
    auto connection = Make("backend", listener->port(), false, std::nullopt, Fast(Gives({Ip("127.0.0.1")})));
    auto ar = connection->BeginConnect(nullptr, {});
    EXPECT_THROW(connection->BeginConnect(nullptr, {}), Engine::ArgumentException);
    auto other = Make("backend", listener->port(), false, std::nullopt, Fast(Gives({Ip("127.0.0.1")})));
    auto foreign = other->BeginConnect(nullptr, {});
    // A result belongs to the connection that made it. The refusal does not use it up, so other
    // can still end it.
    EXPECT_THROW(connection->EndConnect(foreign), Engine::ArgumentException);
    connection->EndConnect(ar);
    other->EndConnect(foreign);
    EXPECT_THROW(Make("backend", 1, false, std::nullopt, {})->Send({1}), Engine::InvalidOperationException);

    // On the I/O thread, before the connect has completed: refused rather than blocking that thread.
    auto pending = Make("backend", 1, false, std::nullopt, Fast([](const std::string&, auto) {}));
    auto unfinished = pending->BeginConnect(nullptr, {});
    std::promise<std::string> onIoThread;
    asio::post(client.io(), [&] {
        try {
            pending->EndConnect(unfinished);
            onIoThread.set_value("");
        } catch (const Engine::InvalidOperationException&) {
            onIoThread.set_value("refused");
        }
    });
    auto outcome = onIoThread.get_future();
    ASSERT_EQ(outcome.wait_for(std::chrono::seconds(2)), std::future_status::ready) << "the I/O thread blocks";
    EXPECT_EQ(outcome.get(), "refused");
    EXPECT_EQ(ErrorOf([&] { pending->EndConnect(unfinished); }), "DNS timeout")
        << "the connect still ends on its limit";
}

TEST_F(ConnectionTest, TheCallbackRunsOnAWorkerThreadAndMayFinishAndSend) {
    std::vector<std::uint8_t> received;
    std::mutex receivedMutex;
    std::shared_ptr<asio::ip::tcp::socket> serverSide;
    std::array<std::uint8_t, 16> buffer{};
    // TCP may deliver the three bytes in pieces, so each read starts the next one until an error
    // ends the chain. received is shared with the test thread and needs the lock.
    std::function<void()> read = [&] {
        serverSide->async_read_some(asio::buffer(buffer), [&](const std::error_code& ec, std::size_t n) {
            if (ec) return;
            {
                std::lock_guard lock(receivedMutex);
                received.insert(received.end(), buffer.begin(), buffer.begin() + static_cast<long>(n));
            }
            read();
        });
    };
    auto listener = std::make_unique<PlainListener>(servers.io(), "127.0.0.1", 0, 16,
                                                    [&](std::shared_ptr<asio::ip::tcp::socket> socket) {
                                                        serverSide = std::move(socket);
                                                        read();
                                                    });
    auto connection = Make("backend", listener->port(), false, std::nullopt, Fast(Gives({Ip("127.0.0.1")})));
    std::atomic<bool> called{false};
    std::thread::id callbackThread;
    connection->BeginConnect(
        [&](const std::shared_ptr<VessikAsyncResult>& ar) {
            callbackThread = std::this_thread::get_id();
            EXPECT_EQ(std::any_cast<int>(ar->AsyncState()), 42);
            connection->EndConnect(ar);
            connection->Send({1, 2, 3});
            // Set last: the atomic store also makes callbackThread, written without a lock,
            // visible to the test thread once it sees called.
            called = true;
        },
        42);
    ASSERT_TRUE(WaitFor([&] { return called.load(); }));
    EXPECT_NE(callbackThread, std::this_thread::get_id());
    EXPECT_TRUE(WaitFor([&] {
        std::lock_guard lock(receivedMutex);
        return received.size() == 3;
    }));
    // The handlers refer to locals of this body, so the server thread stops before those go out of
    // scope.
    servers.Stop();
}

TEST_F(ConnectionTest, DisposeClosesTheStream) {
    auto listener = Listen("127.0.0.1");
    auto connection = Make("backend", listener->port(), false, std::nullopt, Fast(Gives({Ip("127.0.0.1")})));
    ASSERT_NO_FATAL_FAILURE(ConnectAndAccept(connection));
    connection->Dispose();
    std::error_code ec;
    std::array<std::uint8_t, 4> buffer{};
    accepted[0]->read_some(asio::buffer(buffer), ec); // blocking read on the test thread
    EXPECT_EQ(ec, asio::error::eof);
    // Dispose leaves the state at CONNECTED, so the state does not tell whether Send still works.
    EXPECT_EQ(connection->state(), VessikConnection::State::CONNECTED);
    EXPECT_THROW(connection->Send({1}), Engine::InvalidOperationException);
}

TEST_F(ConnectionTest, WritesQueuedDuringAWriteLeaveAsOne) {
    auto listener = Listen("127.0.0.1");
    auto connection = Make("backend", listener->port(), false, std::nullopt, Fast(Gives({Ip("127.0.0.1")})));
    ASSERT_NO_FATAL_FAILURE(ConnectAndAccept(connection));
    // 8 << 20 is 8,388,608 bytes, more than the socket buffers are expected to take, so the write
    // stays unfinished while the server does not read.
    const Bytes big(8 << 20, 0x11);
    connection->Send(big);
    // The small sends must come after the big write has started; sent earlier, they could leave
    // together with it and the count would differ.
    ASSERT_TRUE(WaitFor([&] { return connection->writesStarted() == 1; }));
    connection->Send({1});
    connection->Send({2, 2});
    connection->Send({3, 3, 3});
    // The server starts reading only now.
    Bytes received;
    std::vector<std::uint8_t> buffer(1 << 16);
    while (received.size() < big.size() + 6) {
        std::error_code ec;
        const std::size_t n = accepted[0]->read_some(asio::buffer(buffer), ec);
        ASSERT_FALSE(ec) << ec.message();
        received.insert(received.end(), buffer.begin(), buffer.begin() + static_cast<long>(n));
    }
    EXPECT_EQ(connection->writesStarted(), 2);
    EXPECT_TRUE(std::equal(big.begin(), big.end(), received.begin()));
    EXPECT_EQ(Bytes(received.end() - 6, received.end()), (Bytes{1, 2, 2, 3, 3, 3}));
}

TEST_F(ConnectionTest, ReadsForwardToTheStream) {
    auto listener = Listen("127.0.0.1");
    auto connection = Make("backend", listener->port(), false, std::nullopt, Fast(Gives({Ip("127.0.0.1")})));
    ASSERT_NO_FATAL_FAILURE(ConnectAndAccept(connection));
    asio::write(*accepted[0], asio::buffer(std::string("hello")));
    std::array<std::uint8_t, 16> buffer{};
    // Offset 2 and a limit of 8: the five bytes land in buffer[2] to buffer[6], and the read ends
    // with what has arrived instead of waiting for 8.
    auto ar = connection->BeginRead(buffer.data(), 2, 8, nullptr, {});
    EXPECT_EQ(connection->EndRead(ar), 5);
    EXPECT_EQ(std::memcmp(buffer.data() + 2, "hello", 5), 0);
    accepted[0]->close();
    EXPECT_EQ(connection->EndRead(connection->BeginRead(buffer.data(), 0, 8, nullptr, {})), 0);
}

} // namespace
