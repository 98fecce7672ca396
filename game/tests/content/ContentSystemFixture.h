/*
 * Lets content tests go through real files and real HTTP requests. A test serves bodies or
 * statuses, calls Make, starts a load against Base and steps frames with Finish before it reads
 * the result. The server and its folder live for the whole suite while the context, system and
 * assets folder are new for each test, so the count in seen separates a test's own requests from
 * earlier ones.
 */
#pragma once
// A context with the resource, web request and content systems over a temporary assets folder, and a
// loopback server that serves a second folder under "/files/" and lists the requests it received.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/base/Json.h"
#include "engine/app/Resources.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/WebRequestTestServer.h"
#include "engine/tests/TemporaryFolder.h"
#include "game/content/ContentSystem.h"
#include "game/context/ResourceSystem.h"
#include "game/context/WebRequestSystem.h"
#include "game/tests/ContextFixtures.h"

namespace ContentTest {

// Reads from the source tree, not from the temporary root, so edits a test makes to its copy don't
// show here. The text is empty if the file can't be opened.
inline std::string PackedModel() {
    std::ifstream file(Engine::Testing::SourceDir() / "assets/Content/model.json");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class ContentSystemFixture : public Engine::Testing::EngineTest {
protected:
    // The server is given the folder's path, so the folder is created first and deleted last.
    static void SetUpTestSuite() {
        served = new Engine::Testing::TemporaryFolder();
        http = new Engine::Testing::LoopbackHttpServer(served->path());
    }
    static void TearDownTestSuite() {
        delete http;
        delete served;
    }
    void SetUp() override {
        EngineTest::SetUp();
        Engine::Resources::SetRoot(assets.path());
        assets.Write("Content/model.json", PackedModel());
        // The served folder outlives each test, so statuses set by an earlier one are cleared
        // here.
        served->Write(".status.json", "{}");
        // seen is still 0 at this point, so Requests returns the server's whole list and its size
        // becomes the starting mark.
        seen = Requests().size();
    }
    void TearDown() override {
        Engine::Resources::SetRoot("");
        EngineTest::TearDown();
    }

    // Creates the context; the manifest is read then.
    // More systems, after the content system, may be added by the hook.
    std::shared_ptr<Tarsk::Systems::ContentSystem>
    Make(const std::optional<std::string>& manifest,
         std::function<void(Tarsk::Testing::TestContext&)> more = {}) {
        // Without a value no manifest file is written, which gives a system with no local model
        // hash.
        if (manifest) assets.Write("Content/manifest.json", *manifest);
        context->addSignals = [](Tarsk::Testing::TestContext& c) {
            c.Signals().Add<Tarsk::Systems::ContentLoadedSignal>();
        };
        // The hook is stored in the context and so copies more instead of referring to the
        // parameter.
        context->addSystems = [this, more](Tarsk::Testing::TestContext& c) {
            c.Add<Tarsk::Systems::IResourceSystem>(std::make_shared<Tarsk::Systems::ResourceSystem>());
            c.Add<Tarsk::Systems::IWebRequestSystem>(web ? web : std::make_shared<Tarsk::Systems::WebRequestSystem>());
            c.Add<Tarsk::Systems::IContentSystem>(system);
            if (more) more(c);
        };
        context->Create(nullptr);
        return system;
    }

    static void Serve(const std::string& path, const std::string& text) { served->Write(path, text); }
    static void Statuses(const std::string& json) { served->Write(".status.json", json); }
    static std::string Base() { return http->Url("/files/"); }

    // The paths (with query) requested since the test began.
    std::vector<std::string> Requests() {
        // Uses a web request system of its own, so the list can be read even when a test has
        // replaced the one in web.
        auto web = std::make_shared<Tarsk::Systems::WebRequestSystem>();
        auto request = web->Get(http->Url("/requests"));
        auto task = web->SendWebRequest(request);
        EXPECT_TRUE(Engine::Testing::StepUntil([&] { return task.IsCompleted(); }));
        auto list = ZEV::Base::Json::Deserialize(request->downloadedText());
        std::vector<std::string> all;
        for (const auto& path : list)
            all.push_back(path.get<std::string>());
        // Skips the first seen entries: with seen at 2 and five paths listed, the last three are
        // returned. The min keeps the start inside the list if it is shorter than seen.
        return std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(std::min(seen, all.size())),
                                        all.end());
    }

    // A failed task counts as completed too, so callers check success or the error separately.
    template <class T> static bool Finish(const Engine::Task<T>& task) {
        return Engine::Testing::StepUntil([&] { return task.IsCompleted(); });
    }
    // Call it after Finish. It turns the task's exception into its message, so a test can compare
    // the text or print it beside a failed check.
    template <class T> static std::string FailureOf(const Engine::Task<T>& task) {
        try {
            task.Result();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "(no failure)";
    }

    Engine::Testing::TemporaryFolder assets;
    std::shared_ptr<Tarsk::Testing::TestContext> context = std::make_shared<Tarsk::Testing::TestContext>();
    // Made before Make is called and added to the context there. A test that calls Make twice has
    // to replace both this and the context.
    std::shared_ptr<Tarsk::Systems::ContentSystem> system = std::make_shared<Tarsk::Systems::ContentSystem>();
    std::size_t seen = 0;
    // The web request system Make adds; none: the real one.
    std::shared_ptr<Tarsk::Systems::IWebRequestSystem> web;
    static inline Engine::Testing::TemporaryFolder* served = nullptr;
    static inline Engine::Testing::LoopbackHttpServer* http = nullptr;
};

} // namespace ContentTest
