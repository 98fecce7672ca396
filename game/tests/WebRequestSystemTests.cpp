/*
 * Sends requests through WebRequestSystem to a loopback server and checks how the returned task
 * ends. Get only builds a request; SendWebRequest starts it, and frames have to be stepped until
 * the task completes. A success leaves the response on the request, while an error status or a
 * lost connection surfaces as an exception when the task's result is read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/EngineTest.h"
#include "engine/testing/WebRequestTestServer.h"
#include "engine/web/WebRequestException.h"
#include "game/context/WebRequestSystem.h"

using namespace Tarsk::Systems;
using Engine::Testing::LoopbackHttpServer;
using Engine::Testing::StepUntil;

namespace {

class WebRequestSystemTest : public Engine::Testing::EngineTest {
protected:
    // One server serves all tests of the suite and is deleted after the last.
    static void SetUpTestSuite() { http = new LoopbackHttpServer(); }
    static void TearDownTestSuite() { delete http; }

    // Sends and steps frames until the task ends.
    Engine::Task<> SendAndWait(const std::shared_ptr<ZEV::Base::IWebRequest>& request) {
        Engine::Task<> task = system->SendWebRequest(request);
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return task;
    }
    // The failure of a finished task as the web request exception it must be.
    static Engine::WebRequestException FailureOf(const Engine::Task<>& task) {
        try {
            // Result rethrows the task's failure. An exception of another type is not caught here
            // and fails the test as well.
            task.Result();
        } catch (const Engine::WebRequestException& e) {
            return e;
        }
        // Reached only if Result returned normally.
        throw std::runtime_error("the task did not fail with a WebRequestException");
    }

    std::shared_ptr<IWebRequestSystem> system = std::make_shared<WebRequestSystem>();
    static inline LoopbackHttpServer* http = nullptr;
};

TEST_F(WebRequestSystemTest, GetSendsNothingAndA200CompletesWithTheBody) {
    auto request = system->Get(http->Url("/ok"));
    // Gives a request sent by mistake two frames to show up as in flight.
    Frames(2);
    EXPECT_EQ(Engine::WebRequest::InFlightCount(), 0u);
    EXPECT_EQ(request->method(), "GET");
    EXPECT_FALSE(request->isDone());

    Engine::Task<> task = SendAndWait(request);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->downloadedText(), "hello");
}

TEST_F(WebRequestSystemTest, AnErrorStatusOrAClosedPortFailsWithTheRequestInTheFailure) {
    auto missing = system->Get(http->Url("/status/404"));
    Engine::WebRequestException notFound = FailureOf(SendAndWait(missing));
    EXPECT_EQ(notFound.responseCode(), 404);
    EXPECT_EQ(notFound.result(), Engine::WebRequestResult::ProtocolError);
    EXPECT_EQ(notFound.text(), "status 404");

    std::string closed;
    {
        // Lives only for this block, so the address it handed out then names a port where nobody
        // listens.
        LoopbackHttpServer gone;
        closed = gone.Url("/ok");
    }
    auto refused = system->Get(closed);
    Engine::WebRequestException connection = FailureOf(SendAndWait(refused));
    // No response arrived, so this is a connection error, unlike the 404 above, which the server
    // did answer.
    EXPECT_EQ(connection.result(), Engine::WebRequestResult::ConnectionError);
    EXPECT_TRUE(refused->isNetworkError());
}

} // namespace
