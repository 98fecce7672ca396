/*
 * Checks the hooks that run around saving, loading and copying fields, the validate pass, and the
 * loading of templates and scenes by address. A map kept as two stored lists shows the path of the
 * data: the lists are filled from the map before a write, and the map is rebuilt from them after a
 * load or a copy. The hooks note their names in a shared list, which the fixture clears, so that
 * their order can be tested.
 */
#include <map>

#include <gtest/gtest.h>

#include "engine/app/Resources.h"
#include "engine/assets/Scenes.h"
#include "engine/scene/ValidateHandler.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

std::vector<std::string> hookOrder;

// A map stored as two lists, as authored dictionaries are.
struct Dictionary {
    std::vector<std::string> keys;
    std::vector<int> values;
    std::map<std::string, int> map; // run-time only

    void OnBeforeSerialize() {
        // The lists still hold the last load or write; without clearing, the pairs would be
        // appended a second time.
        keys.clear();
        values.clear();
        // The map iterates in key order, so the lists come out sorted whatever the order of
        // insertion.
        for (const auto& [k, v] : map) {
            keys.push_back(k);
            values.push_back(v);
        }
    }
    void OnAfterDeserialize() {
        map.clear();
        // Pairs are matched by index up to the shorter list, so a key or value without a partner
        // is dropped. For a repeated key the last value wins.
        for (std::size_t i = 0; i < keys.size() && i < values.size(); ++i)
            map[keys[i]] = values[i];
        hookOrder.push_back("dictionary");
    }
    ENGINE_FIELDS(Dictionary, keys, values)
};

class RewardStatus : public Behaviour {
public:
    Dictionary rewards;
    Ref<SceneObject> target;
    std::string targetName; // set by the hook, from the remapped reference
    void OnAfterDeserialize() {
        hookOrder.push_back("status");
        targetName = target ? target->name() : "";
    }
    // The target's name is not listed as a field, so a copy that has it must have got it from the
    // hook.
    ENGINE_DERIVED_FIELDS(RewardStatus, Behaviour, rewards, target)
};

class SerializationHooksTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        Testing::EngineTest::SetUp();
        hookOrder.clear();
    }
};

TEST_F(SerializationHooksTest, MapsAreRebuiltAfterLoadsAndCopiesAndWrittenFromTheMap) {
    auto status = SceneObject::Create("status")->AddComponent<RewardStatus>();
    Fields::FromJsonOverwrite(Fields::Parse(R"({"rewards":{"keys":["gold","gems"],"values":[5,2]}})"),
                              *status);
    EXPECT_EQ(status->rewards.map, (std::map<std::string, int>{{"gems", 2}, {"gold", 5}}));
    // The hook of the member runs before that of its owner, so the owner can already use the
    // rebuilt map.
    EXPECT_EQ(hookOrder, (std::vector<std::string>{"dictionary", "status"}));

    status->rewards.map["xp"] = 7;
    // The new key was added only to the map, so finding it in the list shows that the hook ran
    // before the write.
    EXPECT_EQ(Fields::ToJson(status->rewards)["keys"], Json::array({"gems", "gold", "xp"}));

    hookOrder.clear();
    auto child = SceneObject::Create("chest");
    // The chest must sit below the copied object: the copy then gets a chest of its own, and its
    // target points there.
    child->transform()->SetParent(status->transform(), false);
    status->target = child;
    auto copy = Object::Instantiate(status);
    EXPECT_EQ(copy->rewards.map.size(), 3u);
    EXPECT_EQ(copy->targetName, "chest");
    EXPECT_NE(copy->target, Ref<SceneObject>(child)); // remapped before the hook ran
    EXPECT_EQ(hookOrder, (std::vector<std::string>{"dictionary", "status"}));

    // A bad member fails the load before any hook runs.
    hookOrder.clear();
    EXPECT_THROW(Fields::FromJsonOverwrite(Fields::Parse(R"({"rewards":{"keys":3}})"), *status),
                 ArgumentException);
    EXPECT_TRUE(hookOrder.empty());
}

class Filler : public Behaviour, public IValidateHandler {
public:
    int validated = 0;
    void OnValidate() override { ++validated; }
    ENGINE_DERIVED_FIELDS(Filler, Behaviour)
};

TEST_F(SerializationHooksTest, TheValidatePassRunsInEditModeOnly) {
    auto object = SceneObject::Create("view");
    auto filler = object->AddComponent<Filler>();
    // The object stays inactive through both passes, and the edit-mode pass still reaches its
    // component.
    object->SetActive(false);
    Behaviour::RunValidatePass();
    EXPECT_EQ(filler->validated, 0);
    Application::SetIsPlaying(false);
    Behaviour::RunValidatePass();
    EXPECT_EQ(filler->validated, 1);
}

TEST_F(SerializationHooksTest, TemplatesAndScenesByAddress) {
    EXPECT_EQ(std::string(Assets::templateExtension), ".template");
    int builds = 0;
    Resources::RegisterTemplate("icons/notification", [&] {
        ++builds;
        return SceneObject::Create("notification");
    });
    auto icon = Resources::LoadTemplate("icons/notification");
    ASSERT_TRUE(icon);
    EXPECT_EQ(Resources::LoadTemplate("icons/notification"), icon);
    EXPECT_EQ(builds, 1);
    // An address without a registration gives an empty reference, not an exception.
    EXPECT_FALSE(Resources::LoadTemplate("icons/missing"));

    Assets::RegisterScene("Location_Forest", [] { SceneObject::Create("terrain"); });
    Assets::SetDelayFrames("Location_Forest", 2);
    auto load = Assets::LoadSceneAsync("Location_Forest", LoadSceneMode::Additive);
    // With a delay of two frames the load is still open after one frame and done by the third.
    Frames(1);
    EXPECT_FALSE(load.IsCompleted());
    Frames(2);
    ASSERT_TRUE(load.IsCompleted());
    EXPECT_EQ(load.Result().name(), "Location_Forest");
    EXPECT_TRUE(SceneObject::Find("terrain"));
    // An additive load keeps the scene that was already there, hence two.
    EXPECT_EQ(SceneManager::sceneCount(), 2);

    auto unknown = Assets::LoadSceneAsync("Location_Moon");
    // An unknown scene is reported through the returned task; the call itself does not throw.
    EXPECT_TRUE(unknown.IsFaulted());
}

} // namespace
