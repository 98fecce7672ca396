/*
 * Exercises WebRequest end to end over loopback sockets: a test configures a request, sends it,
 * steps frames until its operation reports done, then checks the result, error text, body and byte
 * counts. The base fixture owns the plain server that its tests share, and the TLS fixture adds a
 * second one with a test certificate. Small coroutines cover the await path, while SendAndWait
 * serves tests that look at the request alone. Malformed answers come from a one-shot raw socket
 * peer. Completion is reported in the frame loop, so a test has to step frames to see a request
 * finish.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "engine/tasks/Tasks.h"
#include "engine/web/WebForm.h"
#include "engine/web/WebRequest.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/WebRequestTestServer.h"

using namespace Engine;
using Engine::Testing::LoopbackHttpServer;
using Engine::Testing::StepUntil;
using Engine::Testing::TestCertificate;

namespace {

class WebRequestTest : public Testing::EngineTest {
protected:
    static void SetUpTestSuite() { http = new LoopbackHttpServer(); }
    static void TearDownTestSuite() {
        delete http;
        http = nullptr;
    }

    // Sends and steps frames until the request is done.
    static std::shared_ptr<WebRequestAsyncOperation> SendAndWait(const std::shared_ptr<WebRequest>& request) {
        auto operation = request->SendWebRequest();
        // A non-fatal check, because ASSERT_TRUE cannot be used in a function that returns a
        // value. After a timeout the caller still gets the operation, and its own checks run on an
        // unfinished request.
        EXPECT_TRUE(StepUntil([&] { return operation->isDone(); }));
        return operation;
    }

    // Parses the JSON that /echo answers: the method, the body and the headers as a list of name
    // and value pairs. Call it on a finished request; text that is not JSON throws.
    static nlohmann::json Echo(const std::shared_ptr<WebRequest>& request) {
        return nlohmann::json::parse(request->downloadHandler()->text());
    }

    static inline LoopbackHttpServer* http = nullptr;
};

// Takes the operation by value so the coroutine frame keeps it while suspended; body is a
// reference and must outlive the task. If the await throws, body stays untouched and the exception
// comes out of task.Result().
Task<> AwaitRequest(std::shared_ptr<WebRequestAsyncOperation> operation, std::string& body) {
    auto request = co_await operation;
    body = request->downloadHandler()->text();
}

Task<> AwaitCancellable(std::shared_ptr<WebRequestAsyncOperation> operation, CancellationToken token) {
    co_await operation->ToTask(token);
}

TEST_F(WebRequestTest, SuccessCarriesBodyStatusAndHeadersAndResumesTheAwaiterInTheFrameLoop) {
    auto request = WebRequest::Get(http->Url("/ok"));
    std::string body;
    auto operation = request->SendWebRequest();
    auto task = AwaitRequest(operation, body);
    EXPECT_FALSE(request->isModifiable());
    EXPECT_FALSE(task.IsCompleted()) << "completion is reported in the frame loop, never inside the send";

    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    task.Result();
    EXPECT_EQ(body, "hello");
    EXPECT_EQ(request->result(), WebRequestResult::Success);
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_FALSE(request->error());
    // Header names match without regard to case, and an absent header gives an empty optional.
    EXPECT_EQ(request->GetResponseHeader("x-TEST"), "yes");
    EXPECT_EQ(request->GetResponseHeader("Content-Length"), "5");
    EXPECT_FALSE(request->GetResponseHeader("X-Absent"));
    EXPECT_EQ(request->downloadedBytes(), 5u);
    EXPECT_EQ(request->downloadProgress(), 1.0f);
    EXPECT_TRUE(request->downloadHandler()->isDone());
    EXPECT_EQ(WebRequest::InFlightCount(), 0u);
}

TEST_F(WebRequestTest, ErrorStatusIsAProtocolErrorThatFailsTheAwaiterWithTheRequest) {
    auto request = WebRequest::Get(http->Url("/status/404"));
    std::string body;
    auto task = AwaitRequest(request->SendWebRequest(), body);
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));

    EXPECT_EQ(request->result(), WebRequestResult::ProtocolError);
    EXPECT_TRUE(request->isHttpError());
    EXPECT_FALSE(request->isNetworkError());
    EXPECT_EQ(request->responseCode(), 404);
    ASSERT_TRUE(request->error());
    EXPECT_NE(request->error()->find("404"), std::string::npos);
    // The task counts as completed although it failed; the exception stays stored in it until
    // Result() throws it here.
    try {
        task.Result();
        FAIL() << "the awaiter must fail";
    } catch (const WebRequestException& e) {
        EXPECT_EQ(e.webRequest(), request);
        EXPECT_EQ(e.result(), WebRequestResult::ProtocolError);
        EXPECT_EQ(e.responseCode(), 404);
        EXPECT_EQ(e.text(), "status 404") << "the error answer's body stays readable";
    }
}

TEST_F(WebRequestTest, MethodsBodiesAndHeadersReachTheServer) {
    // The space and the ampersand test the form encoding: they become + and %26, so the first
    // field goes out as name=a+b%26c and the bare & separates it from n=1.
    WebForm form;
    form.AddField("name", "a b&c");
    form.AddField("n", "1");
    WebForm multipart;
    multipart.AddField("note", "hi");
    multipart.AddBinaryData("file", {'B', 'I', 'N'}, "f.bin", "application/x-test");

    struct Case {
        std::shared_ptr<WebRequest> request;
        std::string method, body, contentType;
    };
    auto chunked = WebRequest::Put(http->Url("/echo"), std::string_view("chunked body"));
    chunked->SetChunkedTransfer(true);
    chunked->SetUseHttpContinue(false);
    std::vector<Case> cases = {
        {chunked, "PUT", "chunked body", "application/octet-stream"},
        {WebRequest::Post(http->Url("/echo"), R"({"a":1})", "application/json"), "POST", R"({"a":1})", "application/json"},
        {WebRequest::Post(http->Url("/echo"), form), "POST", "name=a+b%26c&n=1", "application/x-www-form-urlencoded"},
        {WebRequest::Put(http->Url("/echo"), std::string_view("put body")), "PUT", "put body", "application/octet-stream"},
        {WebRequest::Create(http->Url("/echo"), "DELETE", std::make_shared<DownloadHandlerBuffer>()), "DELETE", "", ""},
        {WebRequest::Create(http->Url("/echo"), "PATCH", std::make_shared<DownloadHandlerBuffer>(),
                            std::make_shared<UploadHandlerRaw>(std::string_view("p"))),
         "PATCH", "p", "application/octet-stream"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.method + " " + c.body);
        c.request->SetRequestHeader("X-Custom", "value 1");
        SendAndWait(c.request);
        // Fatal, because Echo would otherwise try to parse whatever a failed request left in its
        // buffer.
        ASSERT_EQ(c.request->result(), WebRequestResult::Success) << c.request->error().value_or("");
        auto echo = Echo(c.request);
        EXPECT_EQ(echo["method"], c.method);
        EXPECT_EQ(echo["body"], c.body);
        // Both stay empty when the server saw no such header, which is what the DELETE row expects
        // of its content type.
        std::string custom, type;
        for (auto& header : echo["headers"]) {
            if (header[0] == "X-Custom") custom = header[1];
            if (header[0] == "Content-Type") type = header[1];
        }
        EXPECT_EQ(custom, "value 1");
        EXPECT_EQ(type, c.contentType);
        if (!c.body.empty()) {
            EXPECT_EQ(c.request->uploadedBytes(), c.body.size());
        }
    }

    auto headers = Echo(chunked)["headers"];
    EXPECT_NE(std::find(headers.begin(), headers.end(), nlohmann::json::array({"Transfer-Encoding", "chunked"})),
              headers.end());

    auto multi = WebRequest::Post(http->Url("/echo"), multipart);
    SendAndWait(multi);
    std::string body = Echo(multi)["body"];
    // One search pins the order within a part: disposition parameters, content type, blank line,
    // raw bytes, line end. The boundary is left out of it.
    EXPECT_NE(body.find("name=\"file\"; filename=\"f.bin\"\r\nContent-Type: application/x-test\r\n\r\nBIN\r\n"),
              std::string::npos);
    EXPECT_NE(body.find("name=\"note\""), std::string::npos);

    auto head = WebRequest::Head(http->Url("/ok"));
    SendAndWait(head);
    EXPECT_EQ(head->responseCode(), 200);
    EXPECT_EQ(head->downloadedBytes(), 0u);
}

TEST_F(WebRequestTest, TimeoutAbortAndDisposeEndTheRequestWithAConnectionError) {
    auto timed = WebRequest::Get(http->Url("/slow?ms=3000"));
    timed->SetTimeout(1);
    auto aborted = WebRequest::Get(http->Url("/slow?ms=3000"));
    auto disposed = WebRequest::Get(http->Url("/slow?ms=3000"));
    // Taken first, so that the handler can still be inspected after Dispose.
    auto download = disposed->downloadHandler();
    auto timedOp = timed->SendWebRequest();
    auto abortedOp = aborted->SendWebRequest();
    auto disposedOp = disposed->SendWebRequest();
    int completions = 0;
    abortedOp->completed().Add([&](WebRequestAsyncOperation&) { ++completions; });

    Application::Step(1.0f / 60);
    aborted->Abort();
    disposed->Dispose();
    // Abort records the error at once, but the operation turns done in the next step. The checks
    // on either side of the second Step pin down this gap.
    EXPECT_EQ(aborted->error(), "Request aborted");
    EXPECT_TRUE(aborted->isNetworkError());
    EXPECT_FALSE(abortedOp->isDone()) << "the completion waits for the frame loop";
    Application::Step(1.0f / 60);
    EXPECT_TRUE(abortedOp->isDone());
    EXPECT_TRUE(disposedOp->isDone());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(disposed->error(), "Request aborted");
    EXPECT_TRUE(download->isDisposed());
    EXPECT_THROW(disposed->SendWebRequest(), InvalidOperationException);

    ASSERT_TRUE(StepUntil([&] { return timedOp->isDone(); }, 5));
    EXPECT_EQ(timed->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(timed->error(), "Request timeout");
}

TEST_F(WebRequestTest, CancellingTheAwaiterAbortsTheRequest) {
    auto request = WebRequest::Get(http->Url("/slow?ms=3000"));
    CancellationTokenSource source;
    auto task = AwaitCancellable(request->SendWebRequest(), source.Token());
    Application::Step(1.0f / 60);
    source.Cancel();
    // No step lies between Cancel and these checks, so the task's cancellation and the abort must
    // both happen inside Cancel itself.
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_EQ(request->error(), "Request aborted");
}

TEST_F(WebRequestTest, RedirectsAreFollowedUpToTheLimit) {
    struct Case {
        int limit;
        WebRequestResult result;
    };
    // The chain has three redirects before "end". Limit 3 allows them all, limit 2 fails at the
    // third and limit 0 at the first, so the limit is the number of redirects that may be
    // followed.
    for (auto [limit, result] : {Case{3, WebRequestResult::Success}, Case{2, WebRequestResult::ConnectionError},
                                 Case{0, WebRequestResult::ConnectionError}}) {
        SCOPED_TRACE(limit);
        auto request = WebRequest::Get(http->Url("/chain?n=3"));
        request->SetRedirectLimit(limit);
        SendAndWait(request);
        EXPECT_EQ(request->result(), result);
        if (result == WebRequestResult::Success)
            EXPECT_EQ(request->downloadHandler()->text(), "end");
        else
            EXPECT_EQ(request->error(), "Redirect limit exceeded");
    }
}

// A loopback peer that answers one connection with fixed bytes, whatever it was asked.
class RawAnswerPeer {
public:
    // Port 0 in the zeroed address lets the kernel choose a free port, which getsockname reads
    // back. The thread starts last because Serve needs the listening socket.
    explicit RawAnswerPeer(std::string answer) : answer_(std::move(answer)) {
        listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
            ::listen(listener_, 1) != 0 || ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            throw std::runtime_error("cannot listen on loopback");
        port_ = ntohs(address.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // On Linux, shutdown makes a waiting accept return, so the join ends even if no client
    // connected. Closing comes after the join, so the descriptor number cannot be reused while
    // Serve still works with it.
    ~RawAnswerPeer() {
        ::shutdown(listener_, SHUT_RDWR);
        thread_.join();
        ::close(listener_);
    }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

private:
    void Serve() {
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) return;
        std::string request;
        char buffer[4096];
        // Searching the whole collected text finds an end of headers that is split between two
        // reads. A closed or failed read ends the wait, and the answer is sent anyway.
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
            if (n <= 0) break;
            request.append(buffer, static_cast<std::size_t>(n));
        }
        for (std::size_t sent = 0; sent < answer_.size();) {
            // send may take just part of the bytes, so the loop goes on from sent; this matters
            // for the 1 MB answer. MSG_NOSIGNAL turns a client that hung up into an error return
            // instead of a SIGPIPE, which by default ends the process.
            const ssize_t n = ::send(connection, answer_.data() + sent, answer_.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<std::size_t>(n);
        }
        ::close(connection);
    }

    std::string answer_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
};

TEST_F(WebRequestTest, AnswersThatAreNoValidHttpSayWhatWasWrong) {
    struct Case {
        const char* name;
        std::string answer;
        const char* error;
    };
    // The first two answers end their head with a blank line, so they are refused for their
    // content and not for being cut off. In the third, one line of over 1,000,000 characters has
    // to hit the size limit.
    const Case cases[] = {
        {"no status line", "garbage here\r\n\r\nbody", "Received an invalid HTTP response"},
        {"an unknown version", "HTTP/7.5 200 OK\r\n\r\nbody", "Received an invalid HTTP response"},
        {"a 1 MB header line", "HTTP/1.1 200 OK\r\nX-Big: " + std::string(1000000, 'a') + "\r\n\r\n",
         "Response header too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new peer per case, as each answers one connection; its destructor joins the thread at
        // the end of the iteration.
        RawAnswerPeer peer(c.answer);
        auto request = WebRequest::Get(peer.Url());
        SendAndWait(request);
        EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
        EXPECT_EQ(request->error(), c.error);
    }
    auto redirected = WebRequest::Get(http->Url("/redirect?to=ftp://127.0.0.1/file"));
    SendAndWait(redirected);
    EXPECT_EQ(redirected->error(), "Redirect to an unsupported scheme refused");
}

TEST_F(WebRequestTest, ByteCountsAndProgressFollowTheTransfer) {
    auto request = WebRequest::Get(http->Url("/bytes?n=300000"));
    EXPECT_EQ(request->downloadProgress(), 0.0f);
    auto operation = request->SendWebRequest();
    std::vector<float> progress;
    ASSERT_TRUE(StepUntil([&] {
        // One sample per poll, including the poll that sees the operation done, which is why the
        // last entry has to be 1.
        progress.push_back(operation->progress());
        return operation->isDone();
    }));
    EXPECT_EQ(request->downloadedBytes(), 300000u);
    EXPECT_EQ(request->downloadHandler()->data().size(), 300000u);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
}

// Turns down whatever block it is given, so the transfer fails by the client's own choice although
// the server answered properly.
class RefusingHandler : public DownloadHandler {
protected:
    bool ReceiveData(const std::uint8_t*, std::size_t) override { return false; }
};

TEST_F(WebRequestTest, RefusedDataIsADataProcessingError) {
    auto request = WebRequest::Create(http->Url("/ok"), "GET", std::make_shared<RefusingHandler>());
    SendAndWait(request);
    EXPECT_EQ(request->result(), WebRequestResult::DataProcessingError);
    EXPECT_FALSE(request->isNetworkError());
    EXPECT_FALSE(request->isHttpError());
}

TEST_F(WebRequestTest, BadInputIsRefused) {
    auto request = WebRequest::Get(http->Url("/ok"));
    // A line break in a value would start a second header in the sent request, and a space in a
    // header name or method would break up its line.
    EXPECT_THROW(request->SetRequestHeader("X-Bad", "a\r\nX-Injected: 1"), ArgumentException);
    EXPECT_THROW(request->SetRequestHeader("Bad Name", "v"), ArgumentException);
    EXPECT_THROW(request->SetMethod("GET /x"), ArgumentException);

    // Unlike the setters above, Get does not throw for a bad URL: the failure arrives as a result
    // through the usual completion.
    for (const char* url : {"not a url", "ftp://127.0.0.1/file", ""}) {
        SCOPED_TRACE(url);
        auto bad = WebRequest::Get(url);
        SendAndWait(bad);
        EXPECT_EQ(bad->result(), WebRequestResult::ConnectionError);
    }

    // The refused setters left the request fit to send. Sending locks it at once, with no frame
    // stepped in between.
    request->SendWebRequest();
    EXPECT_THROW(request->SetTimeout(3), InvalidOperationException);
    EXPECT_THROW(request->SendWebRequest(), InvalidOperationException);
}

// --- TLS ---

class RecordingHandler : public CertificateHandler {
public:
    explicit RecordingHandler(bool accept) : accept_(accept) {}
    // Stores a copy of each certificate, so the size of seen is the number of checks made.
    bool ValidateCertificate(const std::vector<std::uint8_t>& der) override {
        seen.push_back(der);
        return accept_;
    }
    std::vector<std::vector<std::uint8_t>> seen;

private:
    bool accept_;
};

std::vector<std::uint8_t> CertificateDer(const TestCertificate& certificate) {
    std::string pem;
    {
        std::ifstream in(certificate.certificate());
        std::stringstream text;
        text << in.rdbuf();
        pem = text.str();
    }
    // PEM body is base64 of the DER; decode it here rather than trust the code under test.
    std::string b64;
    std::istringstream lines(pem);
    for (std::string line; std::getline(lines, line);)
        if (line.find("-----") == std::string::npos) b64 += line;
    std::vector<std::uint8_t> der;
    // value collects 6 bits per character and bits counts those not yet written. For "MI", 12 and
    // 8 give 776 with 12 bits; shifting right by 4 writes 48 (0x30) and leaves 4 bits.
    int bits = 0, value = 0;
    for (char c : b64) {
        const char* table = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        const char* at = std::strchr(table, c);
        // strchr also finds the table's terminator, hence the extra test for '\0'. The padding '='
        // is not in the table and is skipped, and leftover bits that do not fill a byte are
        // dropped.
        if (!at || c == '\0') continue;
        value = (value << 6) | static_cast<int>(at - table);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            der.push_back(static_cast<std::uint8_t>((value >> bits) & 0xFF));
        }
    }
    return der;
}

class WebRequestTlsTest : public WebRequestTest {
protected:
    // Hides the base function of the same name, so the base one has to be called by hand; without
    // it http would stay null, and the redirect test needs both servers.
    static void SetUpTestSuite() {
        WebRequestTest::SetUpTestSuite();
        certificate = new TestCertificate();
        https = new LoopbackHttpServer(certificate);
    }
    static void TearDownTestSuite() {
        // The server goes before the certificate it was constructed with.
        delete https;
        delete certificate;
        WebRequestTest::TearDownTestSuite();
    }
    static inline TestCertificate* certificate = nullptr;
    static inline LoopbackHttpServer* https = nullptr;
};

TEST_F(WebRequestTlsTest, TheHandlerSeesTheLeafCertificateAndDecides) {
    for (bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        auto handler = std::make_shared<RecordingHandler>(accept);
        auto request = WebRequest::Get(https->Url("/ok"));
        request->SetCertificateHandler(handler);
        SendAndWait(request);
        ASSERT_EQ(handler->seen.size(), 1u);
        EXPECT_EQ(handler->seen[0], CertificateDer(*certificate));
        if (accept) {
            EXPECT_EQ(request->result(), WebRequestResult::Success);
            EXPECT_EQ(request->downloadHandler()->text(), "hello");
        } else {
            EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
            EXPECT_EQ(request->downloadedBytes(), 0u);
        }
    }
}

TEST_F(WebRequestTlsTest, EveryRequestWithAHandlerIsCheckedOnItsOwnConnection) {
    auto first = std::make_shared<RecordingHandler>(true);
    auto second = std::make_shared<RecordingHandler>(false);
    auto a = WebRequest::Get(https->Url("/ok"));
    a->SetCertificateHandler(first);
    // The first request finishes before the second is sent, so its connection or session could be
    // there to reuse. A reused one would leave the second handler without a call.
    SendAndWait(a);
    auto b = WebRequest::Get(https->Url("/ok"));
    b->SetCertificateHandler(second);
    SendAndWait(b);
    EXPECT_EQ(a->result(), WebRequestResult::Success);
    EXPECT_EQ(second->seen.size(), 1u) << "no reused connection or resumed session skips the check";
    EXPECT_EQ(b->result(), WebRequestResult::ConnectionError);
}

TEST_F(WebRequestTlsTest, StandardValidationRejectsTheSelfSignedServer) {
    auto request = WebRequest::Get(https->Url("/ok"));
    SendAndWait(request);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Unable to complete SSL connection");
}

TEST_F(WebRequestTlsTest, RedirectsNeverLeaveHttps) {
    auto handler = std::make_shared<RecordingHandler>(true);
    // This handler accepts the certificate, so the refusal has to come from the scheme of the
    // redirect's target.
    auto request = WebRequest::Get(https->Url("/redirect?to=" + http->Url("/ok")));
    request->SetCertificateHandler(handler);
    SendAndWait(request);
    EXPECT_EQ(request->result(), WebRequestResult::ConnectionError);
    EXPECT_EQ(request->error(), "Redirect from HTTPS to another scheme refused");
    EXPECT_EQ(request->downloadedBytes(), 0u);

    // A request with a handler never starts on plain HTTP.
    auto insecure = WebRequest::Get(http->Url("/redirect?to=" + https->Url("/ok")));
    insecure->SetCertificateHandler(handler);
    SendAndWait(insecure);
    EXPECT_EQ(insecure->result(), WebRequestResult::ConnectionError) << "a pinned request never speaks plain HTTP";

    // The counterpart: a redirect that stays on HTTPS is followed, so a handler does not rule out
    // redirects as such.
    auto secure = WebRequest::Get(https->Url("/redirect?to=" + https->Url("/ok")));
    secure->SetCertificateHandler(handler);
    SendAndWait(secure);
    EXPECT_EQ(secure->result(), WebRequestResult::Success);
}

} // namespace
