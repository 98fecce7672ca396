#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "backend/networking/WebRequest.h"
#include "backend/networking/WebRequestAssetArchive.h"
#include "backend/networking/WebRequestTexture.h"
#include "backend/tests/LibraryClientFixture.h"
#include "engine/testing/TestImages.h"
#include "engine/web/DownloadHandlerAssetArchive.h"
#include "engine/web/DownloadHandlerTexture.h"

using namespace ZEV::Networking;
using ZevCommon::Testing::LibraryClientTest;

namespace {

class WebRequestWrapperTest : public LibraryClientTest {
protected:
    static void Run(WebRequest& request) {
        auto operation = request.SendWebRequest();
        ASSERT_TRUE(Pump([&] { return operation->isDone(); }));
    }
};

TEST_F(WebRequestWrapperTest, TheCompletionStepRunsOnceAtCompletionAndDisposeFollows) {
    auto request = WebRequest::Get(Url("/ok"));
    EXPECT_FALSE(request->statsLogged());
    Run(*request);
    EXPECT_TRUE(request->statsLogged());
    EXPECT_EQ(request->completionRuns(), 1);
    EXPECT_FALSE(request->sw().IsRunning());
    EXPECT_GT(request->sw().ElapsedTicks(), 0) << "measured from send to completion on the virtual clock";
    const auto elapsed = request->sw().ElapsedTicks();
    Frames(10);
    request->Dispose();
    EXPECT_EQ(request->completionRuns(), 1);
    EXPECT_EQ(request->sw().ElapsedTicks(), elapsed);
    EXPECT_TRUE(request->request()->isDisposed());
    EXPECT_EQ(request->responseCode(), 200);
    EXPECT_EQ(request->GetResponseHeader("x-test"), "yes");
}

TEST_F(WebRequestWrapperTest, AWrapperNeverSentCanBeDisposedAndDisposesItsRequest) {
    auto engineRequest = Engine::WebRequest::Create(Url("/ok"));
    {
        WebRequest request(engineRequest);
        request.Dispose();
        EXPECT_TRUE(request.statsLogged());
        EXPECT_FALSE(request.sw().IsRunning());
        EXPECT_EQ(request.sw().ElapsedTicks(), 0);
    }
    EXPECT_TRUE(engineRequest->isDisposed());
    // A wrapper dropped while its request is in flight disposes it; the late completion changes nothing.
    auto inFlight = std::make_unique<WebRequest>(Url("/slow?ms=200"));
    auto operation = inFlight->SendWebRequest();
    auto held = inFlight->request();
    inFlight.reset();
    EXPECT_TRUE(held->isDisposed());
    EXPECT_TRUE(Pump([&] { return operation->isDone(); }));
}

TEST_F(WebRequestWrapperTest, EachFactoryArrivesWithItsMethodPathAndBody) {
    Engine::WebForm form;
    form.AddField("x", "1 2");
    Engine::MultipartFormSections sections{
        std::make_shared<Engine::MultipartFormDataSection>("field", std::string_view("value")),
        std::make_shared<Engine::MultipartFormFileSection>("upload", std::vector<std::uint8_t>{'a', 'b'}, "a.bin")};
    const std::string boundary = "BOUNDARY42";
    const auto uri = *Engine::Uri::TryCreate(Url("/echo?via=uri"));
    struct Case {
        const char* name;
        std::shared_ptr<WebRequest> request;
        std::string method, path, body, contentType;
    };
    const Case cases[] = {
        {"get", WebRequest::Get(Url("/echo?g=1")), "GET", "/echo?g=1", "", ""},
        {"get by uri", WebRequest::Get(uri), "GET", "/echo?via=uri", "", ""},
        {"delete", WebRequest::Delete(Url("/echo/d")), "DELETE", "/echo/d", "", ""},
        {"head", WebRequest::Head(Url("/echo/h")), "HEAD", "/echo/h", "", ""},
        {"put bytes", WebRequest::Put(Url("/echo/pb"), std::vector<std::uint8_t>{'h', 'i'}), "PUT", "/echo/pb", "hi",
         "application/octet-stream"},
        {"put text", WebRequest::Put(uri, std::string_view("text body")), "PUT", "/echo?via=uri", "text body", ""},
        {"post text", WebRequest::Post(Url("/echo/pt"), std::string_view("a=1&b=%20")), "POST", "/echo/pt", "a=1&b=%20",
         "application/x-www-form-urlencoded"},
        {"post form", WebRequest::Post(Url("/echo/pf"), form), "POST", "/echo/pf", "x=1+2",
         "application/x-www-form-urlencoded"},
        {"post fields", WebRequest::Post(Url("/echo/pm"), Engine::OrderedMap<std::string, std::string>{{"z", "a b"}, {"a", "p&q"}}),
         "POST", "/echo/pm", "z=a+b&a=p%26q", "application/x-www-form-urlencoded"},
        {"post sections", WebRequest::Post(Url("/echo/ps"), sections, std::vector<std::uint8_t>(boundary.begin(), boundary.end())),
         "POST", "/echo/ps",
         "--BOUNDARY42\r\nContent-Disposition: form-data; name=\"field\"\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nvalue\r\n"
         "--BOUNDARY42\r\nContent-Disposition: form-data; name=\"upload\"; filename=\"a.bin\"\r\n"
         "Content-Type: application/octet-stream\r\n\r\nab\r\n--BOUNDARY42--\r\n",
         "multipart/form-data; boundary=BOUNDARY42"},
    };
    for (const auto& c : cases) Run(*c.request);
    const auto received = NewRequests();
    ASSERT_EQ(received.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        EXPECT_EQ(received[i]["method"], c.method) << c.name;
        EXPECT_EQ(received[i]["path"], c.path) << c.name;
        EXPECT_EQ(received[i]["body"], c.body) << c.name;
        if (!c.contentType.empty()) {
            EXPECT_EQ(Header(received[i], "Content-Type"), c.contentType) << c.name;
        }
        EXPECT_TRUE(c.request->statsLogged()) << c.name;
    }

    // Sections without a boundary get a random one, named in the header.
    auto random = WebRequest::Post(Url("/echo/pr"), sections);
    Run(*random);
    const auto last = NewRequests().back();
    const std::string type = Header(last, "Content-Type");
    ASSERT_THAT(type, ::testing::StartsWith("multipart/form-data; boundary="));
    const std::string made = type.substr(std::string("multipart/form-data; boundary=").size());
    EXPECT_EQ(made.size(), 40u);
    EXPECT_THAT(last["body"].get<std::string>(), ::testing::StartsWith("--" + made + "\r\n"));
    // A boundary that would break the header is refused before anything is sent.
    EXPECT_THROW(WebRequest::Post(Url("/echo"), sections, std::vector<std::uint8_t>{'a', '\r', '\n', 'b'}),
                 Engine::ArgumentException);
    EXPECT_THROW(WebRequest::Post(Url("/echo"), sections, std::vector<std::uint8_t>{}), Engine::ArgumentException);
}

TEST_F(WebRequestWrapperTest, TextureDownloadsGiveThePictureSizeAndABrokenPictureNone) {
    const auto png = Engine::Testing::EncodePng(3, 5);
    WriteFile("picture.png", png);
    WriteFile("picture.jpg", Engine::Testing::EncodeJpeg(16, 8));
    WriteFile("broken.png", std::vector<std::uint8_t>(png.begin(), png.begin() + static_cast<long>(png.size() / 2)));
    struct Case {
        const char* file;
        int width, height;
    };
    for (const Case& c : {Case{"picture.png", 3, 5}, Case{"picture.jpg", 16, 8}, Case{"broken.png", 0, 0}}) {
        auto request = c.width ? WebRequestTexture::GetTexture(Url(std::string("/files/") + c.file))
                               : WebRequestTexture::GetTexture(*Engine::Uri::TryCreate(Url(std::string("/files/") + c.file)), true);
        Run(*request);
        auto handler = std::dynamic_pointer_cast<Engine::DownloadHandlerTexture>(request->downloadHandler());
        ASSERT_TRUE(handler) << c.file;
        if (c.width == 0) {
            EXPECT_FALSE(handler->texture()) << c.file;
            EXPECT_EQ(request->request()->result(), Engine::WebRequestResult::DataProcessingError);
            continue;
        }
        ASSERT_TRUE(handler->texture()) << c.file << ": " << request->error().value_or("");
        EXPECT_EQ(handler->texture()->width(), c.width) << c.file;
        EXPECT_EQ(handler->texture()->height(), c.height) << c.file;
    }
}

TEST_F(WebRequestWrapperTest, AssetArchivesKeepTheirBytesAndCheckAGivenCrc) {
    const std::string bytes = "archive bytes";
    WriteFile("pack.bundle", bytes);
    const auto crc = Engine::Crc32(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    auto good = WebRequestAssetArchive::GetAssetArchive(Url("/files/pack.bundle"), 7u, crc);
    auto bad = WebRequestAssetArchive::GetAssetArchive(Url("/files/pack.bundle"), crc + 1);
    auto cached = WebRequestAssetArchive::GetAssetArchive(Url("/files/pack.bundle"),
                                                          Engine::CachedAssetArchive{"named", {1, 2}}, 0u);
    Run(*good);
    Run(*bad);
    Run(*cached);
    auto archive = std::dynamic_pointer_cast<Engine::DownloadHandlerAssetArchive>(good->downloadHandler())->archive();
    ASSERT_TRUE(archive);
    EXPECT_EQ(std::string(archive->bytes().begin(), archive->bytes().end()), bytes);
    EXPECT_EQ(archive->name(), "pack.bundle");
    EXPECT_FALSE(std::dynamic_pointer_cast<Engine::DownloadHandlerAssetArchive>(bad->downloadHandler())->archive());
    EXPECT_EQ(std::dynamic_pointer_cast<Engine::DownloadHandlerAssetArchive>(cached->downloadHandler())->archive()->name(),
              "named");
}

} // namespace
