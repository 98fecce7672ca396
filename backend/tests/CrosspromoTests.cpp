/*
 * Runs the crosspromo requests and their controller against a local HTTP server and checks what is
 * sent, what is logged and what appears on the screen. The controller's development endpoint is a
 * served file, reply.json, which a test rewrites before the request that should read it. A shown
 * icon passes through a fixed order: TryToShowIcon leaves an instance waiting, the downloaded
 * definition starts it, and its dispose time or a tap ends it. Network work is awaited with Pump,
 * and the requests that reached the server are read back with Posts.
 */
#include <cmath>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/crosspromo/CrosspromoConnectionClick.h"
#include "backend/crosspromo/CrosspromoConnectionDownload.h"
#include "backend/crosspromo/CrosspromoController.h"
#include "backend/crosspromo/RunningCrosspromoInstance.h"
#include "backend/crosspromo/UIUtils.h"
#include "backend/tests/LibraryClientFixture.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/testing/TestImages.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"

using namespace ZevCommon::Crosspromo;
using namespace ZevCommon::Crosspromo::Connection;
using ZevCommon::Testing::LibraryClientTest;
using Json = nlohmann::ordered_json;
using ::testing::ElementsAre;
using ::testing::StartsWith;

namespace {

class CrosspromoTest : public LibraryClientTest {
protected:
    static void SetUpTestSuite() {
        LibraryClientTest::SetUpTestSuite();
        // Width and height differ so that a swap would show. The first 20 bytes hold the 8-byte
        // signature, the header chunk's length and type, and the width, so broken.png ends before
        // the height.
        const auto png = Engine::Testing::EncodePng(3, 5);
        WriteFile("icon.png", png);
        WriteFile("broken.png", std::vector<std::uint8_t>(png.begin(), png.begin() + 20));
    }
    void SetUp() override {
        LibraryClientTest::SetUp();
        // A skip or fatal failure in the base SetUp returns from that function alone, so it is
        // checked here before building on a fixture that is not ready.
        if (IsSkipped() || HasFatalFailure()) return;
        // Development mode makes the controller use devCrosspromoURL and has request bodies logged
        // in full.
        Engine::Application::SetDevelopmentBuild(true);
        auto canvasObject = Engine::SceneObject::CreateUI("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
        canvasObject->AddComponent<Engine::GraphicRaycaster>();
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::EventSystem>();
        controller = Engine::SceneObject::Create("Crosspromo")->AddComponent<CrosspromoController>();
        controller->gamename = "g";
        controller->playerId = "p";
        controller->devCrosspromoURL = Url("/files/reply.json");
        WriteFile("reply.json", Reply({}));
        Frames(1);
    }
    // A reply whose result has these members in place of the defaults.
    static std::string Reply(const Json& changes) {
        // A null removes the member, another value replaces it or adds a new one; {} leaves the
        // defaults as they are.
        Json result = {{"enabled", true},   {"imageUrl", Url("/files/icon.png")}, {"hrefUrl", "example.com/x"},
                       {"campaignId", "c1"}, {"bannerId", "b1"},                   {"duration", 10}};
        for (const auto& [key, value] : changes.items()) {
            if (value.is_null())
                result.erase(key);
            else
                result[key] = value;
        }
        return Json{{"result", result}}.dump();
    }
    std::vector<Json> Posts(const std::string& path) const {
        // Earlier posts come back on later calls, so a test that wants the new ones compares
        // counts.
        std::vector<Json> posts;
        for (const auto& request : NewRequests())
            if (request["method"] == "POST" && request["path"] == path) posts.push_back(request);
        return posts;
    }
    // Runs one download from the reply file; the definition it delivered, if any.
    std::optional<CrosspromoDefinition> Download(const std::string& url) {
        // The callback writes to a local of this function, so the pump has to finish the request
        // before returning. A reply that yields no definition leaves delivered empty.
        auto connection = std::make_shared<CrosspromoConnectionDownload>("g", url, "p");
        std::optional<CrosspromoDefinition> delivered;
        connection->Download(controller, [&](const CrosspromoDefinition& d) { delivered = d; });
        EXPECT_TRUE(connection->running());
        EXPECT_TRUE(Pump([&] { return !connection->running(); }));
        return delivered;
    }

    Engine::Ref<Engine::Canvas> canvas;
    Engine::Ref<CrosspromoController> controller;
};

TEST_F(CrosspromoTest, ViewAndClickBodiesAreExactJson) {
    auto view = std::make_shared<CrosspromoConnectionDownload>("g", Url("/record/200/jsonrpc"), "p");
    // An empty callback is allowed: the request matters here, not the reply.
    view->Download(controller, {});
    ASSERT_TRUE(Pump([&] { return !view->running(); }));
    auto click = std::make_shared<CrosspromoConnectionClick>("g", Url("/record/200/jsonrpc"), "p");
    click->Click(controller);
    ASSERT_TRUE(Pump([&] { return !click->running(); }));
    const auto posts = Posts("/record/200/jsonrpc");
    ASSERT_EQ(posts.size(), 2u);
    // Compared as text, so spacing and member order count too, such as the space before some of
    // the colons.
    EXPECT_EQ(posts[0]["body"],
              R"({ "method": "view", "id": "foo", "params": { "app" : "g", "platform" : "android", "playerId" : "p" } })");
    EXPECT_EQ(posts[1]["body"],
              R"({ "method": "click", "id": "foo", "params": { "app" : "g", "platform" : "android", "playerId" : "p" } })");
    for (const auto& post : posts) EXPECT_EQ(Header(post, "content-type"), "application/json");
    EXPECT_TRUE(log.Contains(Engine::LogType::Log, "Crosspromo request: " + posts[0]["body"].get<std::string>()));

    // Values are JSON strings, so a quote cannot change the request; release logs keep the id out.
    Engine::Application::SetDevelopmentBuild(false);
    Engine::ScopedLogCapture release;
    // Pasted in unescaped, the player id would close its string and add a member x, and the
    // backslash would swallow the quote after g. Parsing the body back and counting three params
    // shows that neither happens.
    auto quoted = std::make_shared<CrosspromoConnectionClick>("g\\", Url("/record/200/quoted"), "p\", \"x\": \"y");
    quoted->Click(controller);
    ASSERT_TRUE(Pump([&] { return !quoted->running(); }));
    const auto sent = Posts("/record/200/quoted");
    ASSERT_EQ(sent.size(), 1u);
    const auto body = Json::parse(sent[0]["body"].get<std::string>());
    EXPECT_EQ(body["params"]["playerId"], "p\", \"x\": \"y");
    EXPECT_EQ(body["params"]["app"], "g\\");
    EXPECT_EQ(body["params"].size(), 3u);
    // Outside development builds the log names the method and the byte count, not the body.
    const auto size = sent[0]["body"].get<std::string>().size();
    EXPECT_THAT(release.Messages(Engine::LogType::Log),
                ElementsAre("Crosspromo request: click (" + std::to_string(size) + " bytes)"));
}

TEST_F(CrosspromoTest, RepliesGiveADefinitionOrAWarning) {
    // A member nested `levels` arrays deep below the result: 64 levels in all are read, 65 refused.
    auto nested = [](int levels) {
        std::string deep = Reply({});
        // Removes the two closing braces, so the new member lands inside result, and puts them
        // back at the end. The outer object and result are two levels: 62 arrays make 64, 63 make
        // 65.
        deep.pop_back();
        deep.pop_back();
        deep += ", \"extra\": ";
        for (int i = 0; i < levels; ++i) deep += "[";
        for (int i = 0; i < levels; ++i) deep += "]";
        return deep + "}}";
    };
    struct Case {
        const char* name;
        std::string reply;
        std::optional<float> duration; // a definition with this duration, or none
        std::vector<std::string> warnings; // prefixes, in order
    };
    // A disabled reply is a normal answer and gives no warning, unlike a malformed one. The
    // oversized durations differ in kind: 1e999 is too large for a double, while 1e39 fits a
    // double but not a float, whose limit is about 3.4e38. The NUL case gives its length, 11,
    // since the text would otherwise end at the NUL. An empty hrefUrl is refused under the texture
    // warning.
    const Case cases[] = {
        {"enabled as the text false", Reply({{"enabled", "false"}}), std::nullopt, {}},
        {"enabled as the boolean false", Reply({{"enabled", false}}), std::nullopt, {}},
        {"duration 10", Reply({{"duration", 10}}), 10.0f, {}},
        {"duration 7.5", Reply({{"duration", 7.5}}), 7.5f, {}},
        {"duration \"10\"", Reply({{"duration", "10"}}), 10.0f, {}},
        {"duration \"7.5\"", Reply({{"duration", "7.5"}, {"enabled", "yes"}}), 7.5f, {}},
        {"an error member", R"({"error": {"code": 7, "message": "bad"}, "result": {}})", std::nullopt,
         {"Crosspromo parse exception: Crosspromo response error:\ncode --> 7\nmessage --> bad\n"}},
        {"no hrefUrl", Reply({{"hrefUrl", nullptr}}), std::nullopt, {"Crosspromo parse exception: "}},
        {"no enabled", Reply({{"enabled", nullptr}}), std::nullopt, {"Crosspromo parse exception: "}},
        {"no result", R"({"id": "foo"})", std::nullopt, {"Crosspromo parse exception: "}},
        {"a duration in words", Reply({{"duration", "soon"}}), std::nullopt, {"Crosspromo parse exception: "}},
        {"an infinite duration", Reply({{"duration", "1e999"}}), std::nullopt, {"Crosspromo parse exception: "}},
        {"a duration of inf", Reply({{"duration", "inf"}}), std::nullopt, {"Crosspromo parse exception: "}},
        {"a duration past float", Reply({{"duration", "1e39"}}), std::nullopt, {"Crosspromo parse exception: "}},
        {"a duration past float, negative", Reply({{"duration", "-1e39"}}), std::nullopt,
         {"Crosspromo parse exception: "}},
        {"not JSON", "<html>", std::nullopt, {"Crosspromo parse exception: "}},
        {"a NUL byte and garbage after the reply", Reply({}) + std::string("\0garbage]]]", 11), std::nullopt,
         {"Crosspromo parse exception: the response holds a NUL byte at offset "}},
        {"64 levels deep", nested(62), 10.0f, {}},
        {"65 levels deep", nested(63), std::nullopt, {"Crosspromo parse exception: the response nests deeper than 64 levels"}},
        {"an empty reply", "", std::nullopt, {"Crosspromo: server sent empty response!"}},
        {"a broken picture", Reply({{"imageUrl", Url("/files/broken.png")}}), std::nullopt,
         {"Crosspromo: texture download failed: ", "Crosspromo: non-valid texture downloaded!"}},
        {"no link", Reply({{"hrefUrl", ""}}), std::nullopt, {"Crosspromo: non-valid texture downloaded!"}},
    };
    // The file is rewritten and the capture renewed for each case, so replies and warnings do not
    // carry over.
    for (const auto& c : cases) {
        Engine::ScopedLogCapture capture;
        WriteFile("reply.json", c.reply);
        const auto definition = Download(Url("/files/reply.json"));
        // Stops before *c.duration is read for a case that has none.
        ASSERT_EQ(definition.has_value(), c.duration.has_value()) << c.name;
        if (definition) {
            EXPECT_FLOAT_EQ(definition->duration, *c.duration) << c.name;
            EXPECT_EQ(definition->clickUrl, "example.com/x");
            EXPECT_EQ(definition->campaignId, "c1");
            ASSERT_TRUE(definition->texture) << c.name;
            EXPECT_EQ(definition->texture->width(), 3);
            // The expected text knows the durations 10 and 7.5 alone; a case with another value
            // needs this expression extended.
            EXPECT_EQ(definition->ToString(), "texture size: 3 / 5 url: example.com/x duration: " +
                                                  std::string(*c.duration == 10 ? "10" : "7.5") +
                                                  " crosspromoId: c1 bannerId: b1");
        }
        const auto warnings = capture.Messages(Engine::LogType::Warning);
        ASSERT_EQ(warnings.size(), c.warnings.size()) << c.name << ": " << ::testing::PrintToString(warnings);
        for (std::size_t i = 0; i < warnings.size(); ++i) EXPECT_THAT(warnings[i], StartsWith(c.warnings[i])) << c.name;
    }
    Engine::ScopedLogCapture capture;
    // A server error gives the request warning and no definition, not a parse warning.
    EXPECT_FALSE(Download(Url("/record/500/jsonrpc")));
    EXPECT_THAT(capture.Messages(Engine::LogType::Warning), ElementsAre(StartsWith("Crosspromo: request failed: ")));
}

TEST_F(CrosspromoTest, OnlyHttpAndHttpsLinksAreOpened) {
    struct Case {
        std::string link;
        std::optional<std::string> opened;
    };
    const Case cases[] = {
        {"example.com/x", "http://example.com/x"},
        {"https://a.b", "https://a.b"},
        {"HTTPS://a.b/?back=https://c", "HTTPS://a.b/?back=https://c"},
        {"intent://x#https://y", std::nullopt},
        {"javascript:alert('http://')", std::nullopt},
    };
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        Engine::ScopedLogCapture capture;
        EXPECT_EQ(RunningCrosspromoInstance::OpenLink(c.link), c.opened) << c.link;
        if (c.opened) {
            expected.push_back(*c.opened);
            EXPECT_TRUE(capture.Messages(Engine::LogType::Warning).empty()) << c.link;
        } else {
            EXPECT_THAT(capture.Messages(Engine::LogType::Warning),
                        ElementsAre("Crosspromo: refused to open a link that is not http or https"))
                << c.link;
        }
    }
    // Comparing the whole list shows that the refused links were not opened.
    EXPECT_EQ(Engine::Application::openedUrls(), expected);
}

TEST_F(CrosspromoTest, ShowingWhileADownloadRunsStartsNoSecondOneAndTheInstanceStartsOnArrival) {
    int shows = 0;
    controller->TryToShowIcon(canvas, Engine::Vector2(0.5f, 0.5f), "first", [&] { ++shows; });
    EXPECT_TRUE(controller->instanceWaitingToBeStarted());
    const auto download = controller->lastDownload();
    ASSERT_TRUE(download && download->running());
    // The second call replaces the waiting instance without a new request: shows ends at 1, the
    // header reads second, and one post was made.
    controller->TryToShowIcon(canvas, Engine::Vector2(0.5f, 0.5f), "second", [&] { ++shows; });
    EXPECT_EQ(controller->lastDownload(), download);
    ASSERT_TRUE(Pump([&] { return controller->instanceWaitingToBeDisposed(); }));
    EXPECT_EQ(shows, 1);
    EXPECT_EQ(Posts("/files/reply.json").size(), 1u);
    const auto icon = controller->currentInstance()->iconCreator()->spawnedIcon();
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->GetComponentInChildren<Engine::TextLabel>(true)->text(), "second");
    const auto picture = CrosspromoIconCreator::FindChildRecursively(icon->transform(), "Icon")
                             ->GetComponentInChildren<Engine::Image>(true)
                             ->sprite();
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->texture()->height(), 5);
    EXPECT_TRUE(controller->definitionDownloaded());
}

TEST_F(CrosspromoTest, TheIconGoesOnceRealTimePassesItsDisposeTimeAndTheNextDefinitionIsAskedAtOnce) {
    WriteFile("reply.json", Reply({{"duration", 1.5}}));
    controller->TryToShowIcon(canvas, Engine::Vector2(0.3f, 0.3f), "h");
    ASSERT_TRUE(Pump([&] { return controller->instanceWaitingToBeDisposed(); }));
    const auto instance = controller->currentInstance();
    const auto icon = instance->iconCreator()->spawnedIcon();
    EXPECT_NEAR(instance->disposeTime() - Engine::Time::realtimeSinceStartup(), 1.5f, 0.05f);
    const auto views = Posts("/files/reply.json").size(); // steps a few frames
    // Stops two 60ths of a second short of the dispose time, so the instance must still be there
    // on each pass; the three frames after the loop carry the clock past it.
    while (Engine::Time::realtimeSinceStartup() + 2.0f / 60 < instance->disposeTime()) {
        Frames(1);
        ASSERT_EQ(controller->currentInstance(), instance) << Engine::Time::realtimeSinceStartup();
    }
    Frames(3);
    EXPECT_FALSE(controller->currentInstance());
    EXPECT_FALSE(icon.alive());
    EXPECT_FALSE(controller->definitionDownloaded()) << "a definition is shown once";
    ASSERT_TRUE(controller->lastDownload()->running()) << "the next one is on its way";
    ASSERT_TRUE(Pump([&] { return controller->definitionDownloaded(); }));
    // One more post than before: the next definition is requested once, and its arrival shows no
    // icon by itself.
    EXPECT_EQ(Posts("/files/reply.json").size(), views + 1);
    EXPECT_FALSE(controller->currentInstance());
}

TEST_F(CrosspromoTest, ATapReportsOneClickDisposesTheInstanceAndOpensTheLink) {
    int clicks = 0;
    controller->TryToShowIcon(canvas, Engine::Vector2(0.5f, 0.5f), "h", {}, [&] { ++clicks; });
    ASSERT_TRUE(Pump([&] { return controller->instanceWaitingToBeDisposed(); }));
    const auto icon = controller->currentInstance()->iconCreator()->spawnedIcon();
    // The dragger starts during this frame; it has to be running before the press is injected.
    Frames(1);
    const auto centre = UIUtils::GetPercentPosOnScreen(icon->rectTransform()) *
                        Engine::Vector2(static_cast<float>(Engine::Screen::width()), static_cast<float>(Engine::Screen::height()));
    auto events = Engine::EventSystem::current();
    events->InjectPointerDown(centre, 2);
    // Three frames are short enough to count as a tap rather than a drag.
    Frames(3);
    events->InjectPointerUp(centre, 2);
    Frames(40); // the click runs 0.5 s after the release
    ASSERT_TRUE(Pump([&] { return controller->lastClick() && !controller->lastClick()->running(); }));
    // Waits on after the click has been reported, so that a second click or request would be seen.
    Frames(30);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(Posts("/files/reply.json").size() >= 1, true);
    // Definition requests and click reports go to the same path, so the method inside the body
    // tells them apart.
    std::size_t clickPosts = 0;
    for (const auto& post : Posts("/files/reply.json"))
        if (Json::parse(post["body"].get<std::string>())["method"] == "click") ++clickPosts;
    EXPECT_EQ(clickPosts, 1u);
    EXPECT_FALSE(icon.alive());
    EXPECT_FALSE(controller->instanceWaitingToBeDisposed());
    EXPECT_THAT(Engine::Application::openedUrls(), ElementsAre("http://example.com/x"));
}

TEST_F(CrosspromoTest, AnUnsetControllerWarnsAndGoesOnAndANullPivotDoesNothing) {
    // An empty gamename causes the warning but does not stop the call: an instance waits and a
    // download runs.
    controller->gamename = "";
    controller->TryToShowIcon(canvas, Engine::Vector2(0.5f, 0.5f), "h");
    EXPECT_THAT(log.Messages(Engine::LogType::Warning),
                ElementsAre("Cannot show crosspromo before setting up Crosspromo Controller!"));
    EXPECT_TRUE(controller->instanceWaitingToBeStarted());
    EXPECT_TRUE(controller->lastDownload()->running());

    Engine::ScopedLogCapture capture;
    controller->gamename = "g";
    // Clears the instance left waiting above, so the null pivot is tested with no instance there.
    controller->DisposeRunningInstance();
    controller->TryToShowIcon(Engine::Ref<Engine::RectTransform>(), "h");
    EXPECT_THAT(capture.Messages(Engine::LogType::Warning), ElementsAre("Tried to show crosspromo on null pivot transform!"));
    EXPECT_FALSE(controller->currentInstance());

    auto pivot = Engine::SceneObject::CreateUI("Pivot", canvas->transform())->rectTransform();
    pivot->SetAnchorMin(Engine::Vector2(0.25f, 0.75f));
    pivot->SetAnchorMax(Engine::Vector2(0.25f, 0.75f));
    // This overload takes the place from the pivot's own position; at 0.25 and 0.75 the icon fits,
    // so it is not moved.
    controller->TryToShowIcon(pivot, "at the pivot");
    ASSERT_TRUE(Pump([&] { return controller->instanceWaitingToBeDisposed(); }));
    const auto rect = controller->currentInstance()->iconCreator()->spawnedIcon()->rectTransform();
    EXPECT_NEAR(rect->anchorMin().x, 0.25f, 1e-4f);
    EXPECT_NEAR(rect->anchorMin().y, 0.75f, 1e-4f);
}

TEST_F(CrosspromoTest, TheEndpointIsTheDevelopmentOneInDevelopmentBuilds) {
    Engine::Application::SetDevelopmentBuild(false);
    // The endpoint follows the build flag at the moment of the call, so switching the flag on the
    // same controller is enough.
    EXPECT_EQ(controller->crosspromoUrl(), "https://crosspromo.example.invalid/jsonrpc") << "a setting";
    Engine::Application::SetDevelopmentBuild(true);
    EXPECT_EQ(controller->crosspromoUrl(), Url("/files/reply.json"));
}

} // namespace
