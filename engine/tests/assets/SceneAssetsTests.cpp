/*
 * Exercises loading by address: templates registered as builder functions and assets registered as
 * finished objects, both fetched through tasks that complete at once or after a set number of
 * frames. The fixture registers "row" and "icon" for each test and counts builder runs and Awake
 * calls, which tells a built template from its copies. Frames moves delayed tasks on, and the
 * statistics per address set loads and instances against releases.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"
#include "engine/tests/ExceptionMessage.h"

using namespace Engine;

namespace {

class Row : public Behaviour {
public:
    // Static so that it counts over all rows; the fixture sets it back to zero, or counts would
    // carry over from one test to the next.
    static inline int awakened = 0;
    std::string caption;
    void Awake() override { ++awakened; }
    ENGINE_DERIVED_FIELDS(Row, Behaviour, caption)
};

class AssetsTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Row::awakened = 0;
        builds = 0;
        // The builder captures the fixture to count its runs, so it must not be called once the
        // test is over.
        Assets::RegisterTemplate("row", [this] {
            ++builds;
            auto root = SceneObject::Create("Row");
            root->transform()->SetLocalPosition({3, 0, 0});
            root->AddComponent<Row>()->caption = "template";
            return root;
        });
        sprite = Sprite::Create(Object::Create<Texture2D>(64, 32), Rect(0, 0, 64, 32));
        Assets::RegisterAsset("icon", sprite);
    }
    // The exception text of a failed task.
    template <class E, class T>
    static std::string FailureOf(const Task<T>& task) {
        // Result() throws the stored failure of a faulted task, and E names the exception type
        // expected.
        return Testing::MessageOf<E>([&] { task.Result(); });
    }
    int builds = 0;
    Ref<Sprite> sprite;
};

TEST_F(AssetsTest, InstantiateCompletesAfterItsFramesUnderTheParent) {
    auto parent = SceneObject::Create("list")->transform();
    // Far from the origin, so that a local position kept by the copy can be told from a world
    // position kept.
    parent->SetPosition({100, 0, 0});
    Assets::SetDelayFrames("row", 2);
    auto first = Assets::InstantiateAsync("row", parent);
    auto second = Assets::InstantiateAsync("row", parent);
    Frames(1);
    EXPECT_FALSE(first.IsCompleted());
    EXPECT_EQ(parent->childCount(), 0);
    Frames(1);
    ASSERT_TRUE(first.IsCompletedSuccessfully());
    ASSERT_TRUE(second.IsCompletedSuccessfully());
    auto row = first.Result();
    EXPECT_EQ(row->transform()->parent(), parent);
    // The template's x of 3 becomes local to the parent, so the row stands at 103 in the world;
    // keeping the world position would give -97 here.
    EXPECT_EQ(row->transform()->localPosition(), Vector3(3, 0, 0));
    EXPECT_EQ(row->GetComponent<Row>()->caption, "template");
    EXPECT_EQ(parent->childCount(), 2);
    EXPECT_EQ(builds, 1);                 // built once, copied twice
    EXPECT_EQ(Row::awakened, 2);          // only the copies wake
    // The template holds a Row as well, but the search finds only the two copies, even with true
    // passed.
    EXPECT_EQ(Object::FindObjectsOfType<Row>(true).size(), 2u);
    EXPECT_EQ(Assets::Stats("row").instances, 2);

    EXPECT_TRUE(Assets::ReleaseInstance(row));
    // The parent was created directly, not through Assets, so there is no instance to release and
    // the call returns false.
    EXPECT_FALSE(Assets::ReleaseInstance(parent->sceneObject()));
    Frames(1);
    EXPECT_FALSE(row.alive());
    EXPECT_EQ(Assets::Stats("row").instanceReleases, 1);
    // Two instances less one release.
    EXPECT_EQ(Assets::Outstanding(), 1);
}

TEST_F(AssetsTest, UnknownAddressesInjectedFailuresAndWrongTypesFail) {
    auto unknown = Assets::InstantiateAsync("nowhere");
    // No delay is set for this address, so the task has already failed when the call returns.
    EXPECT_EQ(FailureOf<KeyNotFoundException>(unknown), "No asset is registered at address 'nowhere'");
    Assets::SetFailure("row", std::make_exception_ptr(TimeoutException("network down")));
    Assets::SetDelayFrames("row", 1);
    auto failing = Assets::InstantiateAsync("row");
    // An injected failure waits out the delay like a success would.
    EXPECT_FALSE(failing.IsCompleted());
    Frames(1);
    EXPECT_EQ(FailureOf<TimeoutException>(failing), "network down");
    // The failure came before the builder was ever run.
    EXPECT_EQ(builds, 0);
    // A null exception removes the injected failure; with the delay back at 0, the type errors
    // below show without a frame.
    Assets::SetFailure("row", nullptr);
    Assets::SetDelayFrames("row", 0);
    EXPECT_EQ(FailureOf<InvalidCastException>(Assets::LoadSpriteAsync("row")),
              "The asset at address 'row' is a SceneObject, not a Sprite");
    EXPECT_EQ(FailureOf<InvalidCastException>(Assets::InstantiateAsync("icon")),
              "The asset at address 'icon' is not a template");
    // None of the failed operations counts as something to release.
    EXPECT_EQ(Assets::Outstanding(), 0);
}

TEST_F(AssetsTest, ADestroyedParentFailsTheInstantiation) {
    auto parent = SceneObject::Create("gone");
    Assets::SetDelayFrames("row", 1);
    auto task = Assets::InstantiateAsync("row", parent->transform());
    // The parent dies while the task is still waiting, so completion has to cope with a parent
    // that was alive at the call. The task faults and no row is left behind.
    Object::DestroyImmediate(parent);
    Frames(1);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_TRUE(Object::FindObjectsOfType<Row>(true).empty());
}

TEST_F(AssetsTest, SpriteLoadsAndReleasesAreCounted) {
    auto a = Assets::LoadSpriteAsync("icon");
    auto b = Assets::LoadSpriteAsync("icon");
    ASSERT_TRUE(a.IsCompletedSuccessfully());
    EXPECT_EQ(a.Result(), sprite);
    EXPECT_EQ(a.Result()->texture()->width(), 64);
    EXPECT_TRUE(Assets::Release(a.Result()));
    EXPECT_EQ(Assets::Stats("icon").loads, 2);
    EXPECT_EQ(Assets::Stats("icon").releases, 1);
    EXPECT_EQ(Assets::Outstanding(), 1); // b was never released: a leak shows
    EXPECT_TRUE(Assets::Release(b.Result()));
    // Both tasks gave the same sprite, so releases are counted against its two loads, not per
    // task. The third is refused and accounts for the single warning.
    EXPECT_FALSE(Assets::Release(b.Result()));
    EXPECT_EQ(log.Messages(LogType::Warning).size(), 1u);
}

TEST_F(AssetsTest, AnAssetReferenceLoadsOnceThroughItsOwnOperation) {
    Assets::RegisterAsset("atlas[coin]", sprite);
    Assets::SetDelayFrames("atlas[coin]", 1);
    AssetReference reference("atlas", "coin");
    // Copied before any load starts, yet the copy shares the operation the original begins later.
    AssetReference sharing = reference;
    EXPECT_EQ(reference.RuntimeKey(), "atlas[coin]");
    EXPECT_FALSE(reference.IsValid());
    // Before a load there is still a task to ask for, but a faulted one.
    EXPECT_TRUE(reference.OperationTask().IsFaulted());

    auto load = reference.LoadSpriteAsync();
    EXPECT_TRUE(sharing.IsValid());
    EXPECT_TRUE(sharing.LoadSpriteAsync().IsFaulted()); // its own load runs already
    Frames(1);
    EXPECT_EQ(load.Result(), sprite);
    // The operation's task is typed for any Object, hence the conversion of the expected sprite.
    EXPECT_EQ(sharing.OperationTask().Result(), Ref<Object>(sprite));
    EXPECT_EQ(Assets::Stats("atlas[coin]").loads, 1);
    // Released through the copy, which makes the original invalid as well.
    sharing.ReleaseAsset();
    EXPECT_FALSE(reference.IsValid());
    EXPECT_EQ(Assets::Outstanding(), 0);
}

} // namespace
