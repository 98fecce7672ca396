/*
 * Exercises UnityWrapper and its certificate handler against real loopback servers, one plain and
 * one using a self-signed certificate. Requests are built by the wrapper, sent, and completed by
 * stepping engine frames, after which the tests inspect both the returned task and the request.
 * The platform chosen before a request is built decides whether it gets the pinning handler. The
 * pinned keys are static state of that handler, so the fixture clears them before a test and
 * reloads them afterwards.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/base/CustomCertificateHandler.h"
#include "core/base/UnityWebRequestWrapper.h"
#include "core/base/UnityWrapper.h"
#include "engine/app/Application.h"
#include "engine/app/Prefs.h"
#include "engine/app/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/WebRequestTestServer.h"

using namespace ZEV::Base;
using Engine::Testing::LoopbackHttpServer;
using Engine::Testing::StepUntil;
using Engine::Testing::TestCertificate;
using Handler = UnityWrapper::CustomCertificateHandler;

namespace {

// A resources root in a temporary directory, restored on destruction.
class TemporaryAssets {
public:
    TemporaryAssets() {
        // mkdtemp overwrites the trailing X characters in place, so the pattern has to be a
        // writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "ktvr-assets-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        Engine::Resources::SetRoot(root_);
    }
    ~TemporaryAssets() {
        // The root is reset before the directory goes, so it does not point at deleted files.
        Engine::Resources::SetRoot("");
        std::filesystem::remove_all(root_);
    }
    void Write(const std::string& relative, const std::string& text) const {
        std::filesystem::create_directories((root_ / relative).parent_path());
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // a test loads it. An existing file is replaced, which lets a test change a setting
        // halfway.
        std::ofstream(root_ / relative) << text;
    }

private:
    std::filesystem::path root_;
};

class UnityWrapperTest : public Engine::Testing::EngineTest {
protected:
    // The servers and the certificate are shared by the whole suite, so they are made only once;
    // tests must not change them.
    static void SetUpTestSuite() {
        http = new LoopbackHttpServer();
        certificate = new TestCertificate();
        https = new LoopbackHttpServer(certificate);
    }
    static void TearDownTestSuite() {
        // Deleted in reverse order of creation, because the https server was given a pointer to
        // the certificate.
        delete https;
        delete certificate;
        delete http;
    }
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Prefs::UseMemory();
        Handler::SetPinnedKeys("", "");
    }
    void TearDown() override {
        // A test's local TemporaryAssets is already destroyed here, so the reload does not read
        // that test's settings and its keys do not leak into the next one.
        Handler::ReloadPinnedKeys();
        EngineTest::TearDown();
    }

    // Sends through the wrapper and steps frames until the task ends.
    Engine::Task<> SendAndWait(const std::shared_ptr<IWebRequest>& request) {
        auto task = wrapper.SendWebRequest(request);
        EXPECT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
        return task;
    }

    UnityWrapper wrapper;
    static inline LoopbackHttpServer* http = nullptr;
    static inline TestCertificate* certificate = nullptr;
    static inline LoopbackHttpServer* https = nullptr;
};

TEST_F(UnityWrapperTest, ForwardsPrefsResourcesAndLanguageToTheEngine) {
    Engine::Application::SetSystemLanguage(Engine::SystemLanguage::German);
    EXPECT_EQ(wrapper.SystemLanguage(), Engine::SystemLanguage::German);

    EXPECT_EQ(wrapper.GetStringFromPrefs("CurrentLanguage", "en"), "en");
    wrapper.SetStringToPlayerPrefs("CurrentLanguage", "de");
    EXPECT_EQ(wrapper.GetStringFromPrefs("CurrentLanguage", "en"), "de");
    EXPECT_EQ(Engine::Prefs::GetString("CurrentLanguage"), "de");
    wrapper.SavePlayerPrefs();

    TemporaryAssets assets;
    assets.Write("Lockits/settings.json", R"({"mode":"Dev"})");
    // Resources are named without their extension, and a missing one gives nullopt instead of an
    // exception.
    EXPECT_EQ(wrapper.LoadTextFromResources("Lockits/settings"), R"({"mode":"Dev"})");
    EXPECT_EQ(wrapper.LoadTextFromResources("Lockits/missing"), std::nullopt);
}

TEST_F(UnityWrapperTest, GetWebRequestPinsOnlyOnAndroidAndDoesNotStart) {
    struct Case {
        Engine::RuntimePlatform platform;
        bool pinned;
    };
    for (auto [platform, pinned] : {Case{Engine::RuntimePlatform::Android, true}, Case{Engine::RuntimePlatform::LinuxPlayer, false},
                                    Case{Engine::RuntimePlatform::IPhonePlayer, false}, Case{Engine::RuntimePlatform::Editor, false}}) {
        SCOPED_TRACE(static_cast<int>(platform));
        Engine::Application::SetPlatform(platform);
        auto request = wrapper.GetWebRequest(http->Url("/ok"));
        EXPECT_EQ(request->method(), "GET");
        EXPECT_TRUE(request->isModifiable());
        // The two checks differ: this one looks for the pinning handler, the next one shows that
        // other platforms have no handler at all, rather than one of another type.
        EXPECT_EQ(dynamic_cast<Handler*>(request->certificateHandler().get()) != nullptr, pinned);
        EXPECT_EQ(request->certificateHandler() != nullptr, pinned);
        EXPECT_EQ(request->timeout(), 30);
        EXPECT_EQ(request->redirectLimit(), 10);
    }
    auto engineRequest = Engine::WebRequest::Get(http->Url("/ok"));
    EXPECT_EQ(engineRequest->timeout(), 0) << "the engine's own request keeps 0 as none";
    // Five requests have been created by now and none was sent, so nothing is in flight.
    EXPECT_EQ(Engine::WebRequest::InFlightCount(), 0u);
}

TEST_F(UnityWrapperTest, SendCompletesOnSuccessAndFailsOnAnErrorStatus) {
    auto ok = wrapper.GetWebRequest(http->Url("/ok"));
    SendAndWait(ok).Result();
    EXPECT_EQ(ok->downloadedText(), "hello");
    EXPECT_EQ(ok->responseCode(), 200);

    auto missing = wrapper.GetWebRequest(http->Url("/status/404"));
    auto task = SendAndWait(missing);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), Engine::WebRequestException);
    // An error status is a complete answer: the task fails, but isError stays false, and the
    // status code and body can still be read.
    EXPECT_TRUE(missing->isHttpError());
    EXPECT_FALSE(missing->isError());
    EXPECT_EQ(missing->responseCode(), 404);
    EXPECT_TRUE(missing->error());
    EXPECT_EQ(missing->downloadedText(), "status 404");
}

TEST_F(UnityWrapperTest, ATransportFailureIsAnErrorAndDisposingReleasesTheRequest) {
    auto slow = wrapper.GetWebRequest(http->Url("/slow?ms=3000"));
    auto task = wrapper.SendWebRequest(slow);
    // One frame passes before disposal, while the server is still holding back its answer for 3000
    // ms, so the request is disposed with its task pending.
    Engine::Application::Step(1.0f / 60);
    slow->Dispose();
    ASSERT_TRUE(StepUntil([&] { return task.IsCompleted(); }));
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(slow->isError());
    EXPECT_TRUE(slow->isNetworkError());
    EXPECT_FALSE(slow->isHttpError());
    EXPECT_TRUE(slow->downloadHandler()->isDisposed());

    auto engineRequest = Engine::WebRequest::Get(http->Url("/ok"));
    { UnityWebRequestWrapper owner(engineRequest); }
    EXPECT_TRUE(engineRequest->isDisposed()) << "the wrapper owns its request";
}

TEST_F(UnityWrapperTest, OnTheAndroidPathOnlyAConfiguredKeyIsAccepted) {
    const std::string key = certificate->publicKeyHex();
    // Two hex digits per byte make this 270 bytes. The check must stop the test on failure, as the
    // next lines index into the string.
    ASSERT_EQ(key.size(), 540u) << "a 2048-bit RSA key";
    std::string other = key;
    // Changes exactly one digit, whatever it was, so the key differs from the real one in a single
    // place.
    other[100] = other[100] == 'A' ? 'B' : 'A';
    std::string lower = key;
    // The cast to unsigned char is needed because tolower is undefined for negative values other
    // than EOF.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));

    struct Case {
        std::string pub, dev;
        bool accepted;
    };
    // Either slot may hold the matching key, and a wrong key in the other slot does no harm. With
    // no key at all the request is refused, and the lower-case row shows that the comparison is
    // case-sensitive.
    const std::vector<Case> cases = {
        {key, "", true}, {other, key, true}, {key, other, true}, {other, other, false}, {"", "", false}, {lower, "", false},
    };
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pub.substr(0, 8) + "/" + c.dev.substr(0, 8));
        Handler::SetPinnedKeys(c.pub, c.dev);
        auto request = wrapper.GetWebRequest(https->Url("/ok"));
        auto task = SendAndWait(request);
        EXPECT_EQ(task.IsCompletedSuccessfully(), c.accepted);
        if (c.accepted) {
            EXPECT_EQ(request->downloadedText(), "hello");
        } else {
            EXPECT_TRUE(request->isError());
            // The refusal comes before any of the body has been received.
            EXPECT_EQ(request->downloadedBytes(), 0u);
        }
    }
}

TEST_F(UnityWrapperTest, PinnedKeysComeFromTheSetting) {
    TemporaryAssets assets;
    // The first key matches nothing, so the request below can only succeed through the second one.
    assets.Write("settings/PinnedKeys.json", R"({"PUB_KEY": "00", "DEV_KEY": ")" + certificate->publicKeyHex() + R"("})");
    Handler::ReloadPinnedKeys();
    EXPECT_EQ(Handler::PUB_KEY(), "00");
    EXPECT_EQ(Handler::DEV_KEY(), certificate->publicKeyHex());

    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    // Result() throws if the request failed, so this line is itself the check.
    SendAndWait(wrapper.GetWebRequest(https->Url("/ok"))).Result();

    // Without the setting nothing is pinned, so nothing is accepted.
    assets.Write("settings/PinnedKeys.json", "{}");
    Handler::ReloadPinnedKeys();
    EXPECT_TRUE(SendAndWait(wrapper.GetWebRequest(https->Url("/ok"))).IsFaulted());
    EXPECT_TRUE(log.Contains(Engine::LogType::Warning,
                             "No pinned server keys configured: every certificate on the pinned path is rejected"));
}

TEST_F(UnityWrapperTest, APinnedRequestNeverFollowsARedirectToPlainHttp) {
    // The server's real key is pinned, so the first hop is accepted and the failure comes from the
    // redirect.
    Handler::SetPinnedKeys(certificate->publicKeyHex(), "");
    Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
    auto request = wrapper.GetWebRequest(https->Url("/redirect?to=" + http->Url("/ok")));
    EXPECT_TRUE(SendAndWait(request).IsFaulted());
    EXPECT_TRUE(request->isError());
    EXPECT_EQ(request->downloadedBytes(), 0u);
}

TEST_F(UnityWrapperTest, OffTheAndroidPathStandardValidationApplies) {
    // The matching key is pinned on purpose: it must not rescue a request that has no pinning
    // handler.
    Handler::SetPinnedKeys(certificate->publicKeyHex(), "");
    auto request = wrapper.GetWebRequest(https->Url("/ok"));
    EXPECT_TRUE(SendAndWait(request).IsFaulted()) << "the self-signed test server is not trusted";
    EXPECT_EQ(request->error(), "Unable to complete SSL connection");
}

TEST_F(UnityWrapperTest, TheHandlerRejectsBytesThatAreNoCertificate) {
    // A real key is pinned, so the rejections below are due to the bytes and not to a lack of
    // keys.
    Handler::SetPinnedKeys(certificate->publicKeyHex(), "");
    Handler handler;
    EXPECT_FALSE(handler.ValidateCertificate({}));
    EXPECT_FALSE(handler.ValidateCertificate({0x30, 0x82, 0x01}));
}

} // namespace
