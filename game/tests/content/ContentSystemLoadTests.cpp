/*
 * Covers which requests a load sends, what it does when one fails and when the new model becomes
 * visible. With a local hash, Load asks for a diff and applies it to the packed model, turning to
 * the full model only if the diff can't be fetched. Without a hash it asks for the full model
 * straight away. A successful load replaces Content first and then announces it, by signal and
 * then by event, while a failed one changes and announces nothing.
 */
#include <gtest/gtest.h>

#include "game/content/JsonPatch.h"
#include "game/tests/content/ContentSystemFixture.h"
#include "game/tests/content/JsonPatchPeer.h"

using namespace Tarsk::Systems;
using JsonValue = ZEV::Base::JsonValue;

namespace {

class ContentSystemLoadTest : public ContentTest::ContentSystemFixture {
protected:
    // The packed model with one more prey, so a loaded model tells which text it came from.
    static std::string FullModel() {
        JsonValue model = ZEV::Base::Json::Deserialize(ContentTest::PackedModel());
        model["prey"]["served"] = model["prey"]["fox"];
        // The record is a copy of fox, so its id is changed to agree with its new key.
        model["prey"]["served"]["id"] = "served";
        return model.dump();
    }
    // Counts the announcements and checks that Content is already the new model at each.
    void Watch() {
        // Call this after Make, because the signal is only registered when the context is created.
        context->Signals().Get<ContentLoadedSignal>()->AddListener(
            Tarsk::Code::Signals::Signal<IContentSystem::Shared<ContentRecords::ContentModel>>::Callback(
                [this](const IContentSystem::Shared<ContentRecords::ContentModel>& model) {
                    EXPECT_EQ(model, system->Content());
                    trace.push_back("signal");
                }));
        system->ContentLoaded().Add([this] {
            EXPECT_TRUE(system->Content());
            trace.push_back("event");
        });
    }
    // One entry per announcement, in order: a single successful load adds signal and then event.
    std::vector<std::string> trace;
};

TEST_F(ContentSystemLoadTest, ADiffThatCannotBeFetchedLeadsToExactlyOneFullRequest) {
    // The hash in the manifest becomes the source of the diff request. No diff is served, so that
    // request fails and the full model is asked for once.
    auto content = Make(R"({"modelHash":"abc"})");
    Watch();
    Serve("content/model", FullModel());
    auto load = content->Load(Base(), "def", "7");
    ASSERT_TRUE(Finish(load));
    EXPECT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/files/content/model-diff?source=abc&target=def&patch=7",
                                                    "/files/content/model?model=def&patch=7"}));
    EXPECT_TRUE(content->GetPreyContentModel("served"));
    EXPECT_EQ(trace, (std::vector<std::string>{"signal", "event"}));

    // The hash is one query value, whatever it holds.
    seen += Requests().size();
    // An unescaped & would end the target value and start another parameter. The source is still
    // abc after def was loaded, because the diff starts from the packed model.
    ASSERT_TRUE(Finish(content->Load(Base(), "d&e", "7")));
    EXPECT_EQ(Requests().at(0), "/files/content/model-diff?source=abc&target=d%26e&patch=7");
}

TEST_F(ContentSystemLoadTest, WithoutALocalHashTheFullModelIsRequestedFirst) {
    auto content = Make(std::nullopt);
    Serve("content/model", FullModel());
    auto load = content->Load(Base(), "def", "7");
    ASSERT_TRUE(Finish(load));
    EXPECT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);
    EXPECT_EQ(Requests(), (std::vector<std::string>{"/files/content/model?model=def&patch=7"}));
}

TEST_F(ContentSystemLoadTest, FailedLoadsLeaveContentAndSubscribersUntouched) {
    auto content = Make(R"({"modelHash":"abc"})");
    ASSERT_TRUE(Finish(content->LoadLocal("")));
    // Keeps the loaded model, so the end of the test can check that the very same object is still
    // in place.
    auto before = content->Content();
    ASSERT_TRUE(before);
    // Starts after the local load, so the trace stays empty unless one of the failing loads
    // announces something.
    Watch();

    Statuses(R"({"/files/content/model":500})");
    auto failed = content->Load(Base(), "def", "7");
    ASSERT_TRUE(Finish(failed));
    // rfind with position 0 finds the prefix only at the very start, so the text after it may
    // vary.
    EXPECT_EQ(FailureOf(failed).rfind("Can not load content: ", 0), 0u) << FailureOf(failed);

    // A diff that does not apply fails with the patch's error and does not fall back.
    Statuses("{}");
    // The patch is fetched without trouble but removes a path the model lacks. Only the diff
    // appears in the requests, so an error while patching does not lead to the full model.
    Serve("content/model-diff", R"([{"op":"remove","path":"/nothing"}])");
    seen += Requests().size();
    auto unpatched = content->Load(Base(), "def", "7");
    ASSERT_TRUE(Finish(unpatched));
    EXPECT_EQ(
        FailureOf(unpatched),
        R"(JsonPatch patch path invalid - path not valid - nothing - patch: {"op":"remove","path":"/nothing"})");
    EXPECT_EQ(Requests(),
              (std::vector<std::string>{"/files/content/model-diff?source=abc&target=def&patch=7"}));

    EXPECT_EQ(content->Content(), before);
    EXPECT_TRUE(trace.empty());
}

// A send that fails without marking its request failed: its error is what the load fails with.
class BrokenSend : public Tarsk::Systems::WebRequestSystem {
public:
    Engine::Task<> SendWebRequest(std::shared_ptr<ZEV::Base::IWebRequest>) override {
        throw Engine::IOException("the send broke");
        // Never reached, but it makes the function a coroutine. The exception is therefore stored
        // in the returned task instead of being thrown at the caller.
        co_return;
    }
};

TEST_F(ContentSystemLoadTest, AnErrorOfTheSendIsTheLoadsFailure) {
    // Must be set before Make, which falls back to the real system when web is empty.
    web = std::make_shared<BrokenSend>();
    // With a local hash (the diff is sent first) and without (the full model).
    for (const std::string manifest : {R"({"modelHash":"abc"})", "{}"}) {
        // Make creates the member context and adds the member system, so each pass needs new ones.
        context = std::make_shared<Tarsk::Testing::TestContext>();
        system = std::make_shared<ContentSystem>();
        auto content = Make(manifest);
        auto load = content->Load(Base(), "def", "7");
        ASSERT_TRUE(Finish(load));
        EXPECT_EQ(FailureOf(load), "the send broke") << manifest;
        EXPECT_FALSE(content->Content());
    }
}

TEST_F(ContentSystemLoadTest, AMissingPackedModelFailsTheLoad) {
    std::filesystem::remove(assets.path() / "Content/model.json");
    auto content = Make(R"({"modelHash":"abc"})");
    // An empty patch is valid, so the only thing that can fail is reading the packed model it
    // should be applied to.
    Serve("content/model-diff", "[]");
    auto load = content->Load(Base(), "def", "7");
    ASSERT_TRUE(Finish(load));
    EXPECT_TRUE(load.IsFaulted());
    EXPECT_TRUE(log.Contains(Engine::LogType::Error, "Missing local model"));

    auto local = content->LoadLocal(std::nullopt);
    ASSERT_TRUE(Finish(local));
    EXPECT_TRUE(local.IsFaulted());
    EXPECT_FALSE(content->Content());
}

TEST_F(ContentSystemLoadTest, ADiffMadeByAnIndependentLibraryLoadsTheEditedModel) {
    auto content = Make(R"({"modelHash":"abc"})");
    JsonValue edited = ZEV::Base::Json::Deserialize(ContentTest::PackedModel());
    // Index 0 holds lure level 1, which is why the check below asks for level 1 and expects 321.
    edited["prey"]["boar"]["lureLevels"][0]["reward"]["xp"] = 321;
    edited["weapons"].erase("w_longbow");
    JsonValue asked = JsonValue::array();
    // Asks the other library for the diff between the packed text and the edited one. Its patch
    // may be worded differently from the project's own, yet has to give the same model.
    asked.push_back({{"diff", {ContentTest::PackedModel(), edited.dump()}}});
    Serve("content/model-diff", ContentTest::RunJsonPatchPeer(asked)[0]["ok"].get<std::string>());

    auto load = content->Load(Base(), "def", "7");
    ASSERT_TRUE(Finish(load));
    EXPECT_TRUE(load.IsCompletedSuccessfully()) << FailureOf(load);
    EXPECT_EQ(content->GetLureUpgradeXpReward("boar", 1), 321);
    EXPECT_FALSE(content->GetWeaponContentModel("w_longbow"));
    // An untouched weapon shows that the patch removed one entry and not the whole dictionary.
    EXPECT_TRUE(content->GetWeaponContentModel("w_carbine"));
}

TEST_F(ContentSystemLoadTest, TheModelIsReadOnAWorkerAndAnnouncedInTheCompletingFrame) {
    auto content = Make(std::nullopt);
    Watch();
    auto first = content->LoadLocal("");
    // Still pending straight after the call, with no content yet, so callers can't use the model
    // until frames have run.
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_FALSE(content->Content());
    ASSERT_TRUE(Finish(first));
    auto old = content->Content();
    ASSERT_TRUE(old);
    EXPECT_TRUE(content->GetPreyContentModel("boar"));
    EXPECT_EQ(trace, (std::vector<std::string>{"signal", "event"}));

    auto kept = content->GetPreyContentModel("boar");
    auto second = content->LoadLocal(FullModel());
    EXPECT_FALSE(second.IsCompleted());
    // The old model keeps answering while the next one is being read.
    EXPECT_EQ(content->Content(), old);
    // Drops the test's own hold on the first model, so that only the record in kept can keep its
    // data alive.
    old.reset();
    ASSERT_TRUE(Finish(second));
    EXPECT_TRUE(content->GetPreyContentModel("served"));
    // Two entries for each of the two loads.
    EXPECT_EQ(trace.size(), 4u);
    // The first model is gone from the system, and the record still owns it.
    EXPECT_EQ(kept->id, "boar");
    EXPECT_FALSE(kept->lureLevels.empty());
}

} // namespace
