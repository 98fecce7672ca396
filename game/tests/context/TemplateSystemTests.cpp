/*
 * Exercises loading, instantiating and releasing through a template system on top of a fake asset
 * store that counts its operations. Each case acts through the system and then reads the store's
 * counters to see whether handles were given back. Releases reach the store just for what the
 * system itself loaded, and a pending load does not depend on the system staying alive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/DataAsset.h"
#include "engine/testing/EngineTest.h"
#include "game/context/TemplateSystem.h"

using namespace Engine;
using Tarsk::Systems::TemplateSystem;

namespace {

class Marker : public Behaviour {
public:
    ENGINE_DERIVED_FIELDS(Marker, Behaviour)
};
class Tuning : public DataAsset {
public:
    ENGINE_DERIVED_FIELDS(Tuning, DataAsset)
};

class TemplateSystemTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Assets::RegisterTemplate("marked", [] {
            auto root = SceneObject::Create("Marked");
            root->AddComponent<Marker>();
            return root;
        });
        // Two assets of one type let a test load one through the system and the other directly
        // from the store.
        Assets::RegisterAsset("tuning", Object::Create<Tuning>());
        Assets::RegisterAsset("other", Object::Create<Tuning>());
    }
    std::shared_ptr<TemplateSystem> templates = std::make_shared<TemplateSystem>();
};

TEST_F(TemplateSystemTest, ReleaseFreesAnInstanceWithItsHandle) {
    Ref<SceneObject> instance = templates->Get("marked").Result();
    // The typed form instantiates a second copy and returns the component on it, hence two
    // instances below.
    Ref<Marker> marker = templates->Get<Marker>("marked").Result();
    ASSERT_TRUE(instance);
    ASSERT_TRUE(marker);
    EXPECT_FALSE(instance->transform()->parent());
    EXPECT_EQ(Assets::Stats("marked").instances, 2);
    templates->Release(instance);
    // Release takes the scene object, so a component must be traced back to its owner first.
    templates->Release(marker->sceneObject());
    Frames(1);
    EXPECT_FALSE(instance);
    EXPECT_EQ(Assets::Stats("marked").instanceReleases, 2);
    EXPECT_EQ(Assets::Outstanding(), 0);
}

TEST_F(TemplateSystemTest, ReleaseAssetReleasesOnlyWhatItLoadedAndOnce) {
    Ref<Tuning> tuning = templates->LoadAsset<Tuning>("tuning").Result();
    ASSERT_TRUE(tuning);
    templates->ReleaseAsset(tuning);
    // The second call finds no load left to give back, so the count stays at 1.
    templates->ReleaseAsset(tuning);
    EXPECT_EQ(Assets::Stats("tuning").releases, 1);

    // Loaded behind the system's back, so the system ignores it and the test must release it
    // itself.
    Ref<Tuning> outside = Assets::LoadAssetAsync<Tuning>("other").Result();
    templates->ReleaseAsset(outside);
    EXPECT_EQ(Assets::Stats("other").releases, 0);
    EXPECT_EQ(Assets::Outstanding(), 1);
    Assets::Release(outside);
}

TEST_F(TemplateSystemTest, AFailingLoadFailsWithTheLoadersError) {
    Assets::SetFailure("tuning", std::make_exception_ptr(std::runtime_error("disk gone")));
    Task<Ref<Tuning>> load = templates->LoadAsset<Tuning>("tuning");
    // The inner catch checks the message and rethrows, so that the outer macro can still check the
    // type.
    EXPECT_THROW(
        try { load.Result(); } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "disk gone");
            throw;
        },
        std::runtime_error);
    EXPECT_TRUE(templates->Get("missing").IsFaulted());
    EXPECT_TRUE(templates->Get<Marker>("missing").IsFaulted());
}

TEST_F(TemplateSystemTest, ALoadCompletingAfterTheSystemWentStillCompletes) {
    // Two frames of delay keep the load pending while the system is destroyed; three frames then
    // carry it past completion.
    Assets::SetDelayFrames("tuning", 2);
    Task<Ref<Tuning>> load = templates->LoadAsset<Tuning>("tuning");
    templates.reset();
    Frames(3);
    ASSERT_TRUE(load.IsCompletedSuccessfully());
    EXPECT_TRUE(load.Result());
    // With the system gone, the handle goes back to the store directly.
    Assets::Release(load.Result());
}

} // namespace
