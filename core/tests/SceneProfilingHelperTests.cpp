/*
 * Drives the click actions of SceneProfilingHelper on small scenes: one hides groups of objects in
 * turn, one swaps the materials of a group for a plain one, and one cycles the shadow mode of a
 * light. The fixture creates the helper and can build groups whose material names reveal which
 * materials are in place. The actions are first called directly and later through buttons after a
 * frame has run. The last test checks the child search, on which the material checks here also
 * rely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/profiling/SceneProfilingHelper.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"

using ZEV::Profiling::SceneProfilingHelper;

namespace {

class SceneProfilingHelperTest : public Engine::Testing::EngineTest {
protected:
    // Overriding replaces the inherited set-up, so that one is called explicitly, before any scene
    // object is made. No group, light or button is added here; a test that needs one supplies it.
    void SetUp() override {
        EngineTest::SetUp();
        helper = Engine::SceneObject::Create("Profiler")->AddComponent<SceneProfilingHelper>();
        helper->basicMaterial = Engine::Material::Create(Engine::Shader::Find("Plain"));
        helper->basicMaterial->SetName("plain");
    }
    // A group root with a mesh renderer of two materials, and an inactive child with one more.
    Engine::Ref<Engine::SceneObject> Group(const std::string& name) {
        // Names derive from the group: "g0" gets the materials "g0 a" and "g0 b" on the root and
        // "g0 c" on the child, so a list of names shows which slot holds what.
        auto root = Engine::SceneObject::Create(name);
        auto renderer = root->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials({Material(name + " a"), Material(name + " b")});
        auto child = Engine::SceneObject::Create(name + " child", root->transform());
        child->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(Material(name + " c"));
        // The inactive child makes a search that skips inactive objects visible: "c" would keep
        // its material and be absent from the name list.
        child->SetActive(false);
        // Appends the group to the helper's list, so the order of the calls to Group is the order
        // in which the actions visit the groups.
        helper->entryPoints.push_back({{root}});
        return root;
    }
    static Engine::Ref<Engine::Material> Material(const std::string& name) {
        auto material = Engine::Material::Create(Engine::Shader::Find("Lit"));
        material->SetName(name);
        return material;
    }
    // Flattens the materials of the renderers below root into one list, so a single comparison
    // covers both the materials and their slots.
    static std::vector<std::string> MaterialNames(const Engine::Ref<Engine::SceneObject>& root) {
        std::vector<std::string> names;
        for (const auto& r : SceneProfilingHelper::GetComponentsInChildrenAll<Engine::MeshRenderer>(root))
            for (const auto& m : r->sharedMaterials()) names.push_back(m->name());
        return names;
    }

    Engine::Ref<SceneProfilingHelper> helper;
};

TEST_F(SceneProfilingHelperTest, TheMeshActionHidesOneGroupAfterAnother) {
    std::vector<Engine::Ref<Engine::SceneObject>> groups = {Group("g0"), Group("g1"), Group("g2")};
    auto hidden = [&] {
        std::vector<int> out;
        for (int i = 0; i < 3; ++i)
            if (!groups[i]->activeSelf()) out.push_back(i);
        return out;
    };
    // The fourth click wraps round to group 0. Each step expects exactly one hidden group, so the
    // one hidden before must be active again.
    for (int expected : {0, 1, 2, 0}) {
        helper->OnMeshClick();
        EXPECT_EQ(hidden(), std::vector<int>{expected});
    }
}

TEST_F(SceneProfilingHelperTest, TheMaterialActionReachesInactiveChildrenAndRestoresTheOriginals) {
    auto first = Group("g0");
    auto second = Group("g1");
    helper->OnMaterialsClick();
    // Three copies of the plain name: two slots on the root and one on the inactive child.
    EXPECT_EQ(MaterialNames(first), (std::vector<std::string>(3, helper->basicMaterial->name())));
    EXPECT_EQ(MaterialNames(second), (std::vector<std::string>{"g1 a", "g1 b", "g1 c"}));

    // Moves on to g1 and must also give g0 its own materials back, each in its former slot.
    helper->OnMaterialsClick();
    EXPECT_EQ(MaterialNames(first), (std::vector<std::string>{"g0 a", "g0 b", "g0 c"}));
    EXPECT_EQ(MaterialNames(second), (std::vector<std::string>(3, helper->basicMaterial->name())));
}

TEST_F(SceneProfilingHelperTest, AnObjectInTheOnlyGroupKeepsItsRealMaterials) {
    auto only = Group("g0");
    // With one group, each click finds the group it replaced last time. A click that remembered
    // the current materials without restoring them first would save the plain one as the original.
    for (int i = 0; i < 3; ++i) helper->OnMaterialsClick();
    // An empty group gives the next click another place to go, so g0 is only restored and its
    // remembered materials can be checked.
    helper->entryPoints.push_back({});
    helper->OnMaterialsClick();
    EXPECT_EQ(MaterialNames(only), (std::vector<std::string>{"g0 a", "g0 b", "g0 c"}));
}

TEST_F(SceneProfilingHelperTest, ShadowsCycleAndNothingHappensWithoutGroupsOrLight) {
    // With no groups and no light the three clicks must do nothing. Both indices stay at -1, the
    // value before the first group, which has index 0.
    helper->OnMeshClick();
    helper->OnMaterialsClick();
    helper->OnShadowsClick();
    EXPECT_EQ(helper->meshEntryIndex(), -1);
    EXPECT_EQ(helper->materialEntryIndex(), -1);

    helper->dynamicLight = Engine::SceneObject::Create("Sun")->AddComponent<Engine::Light>();
    helper->dynamicLight->SetShadows(Engine::LightShadows::Hard);
    std::vector<Engine::LightShadows> seen;
    for (int i = 0; i < 3; ++i) {
        helper->OnShadowsClick();
        seen.push_back(helper->dynamicLight->shadows());
    }
    EXPECT_EQ(seen, (std::vector{Engine::LightShadows::Soft, Engine::LightShadows::None, Engine::LightShadows::Hard}));
}

TEST_F(SceneProfilingHelperTest, TheButtonsDriveTheActionsOnceStarted) {
    auto group = Group("g");
    auto button = [](const char* name) { return Engine::SceneObject::CreateUI(name)->AddComponent<Engine::Button>(); };
    helper->meshButton = button("mesh");
    helper->materialsButton = button("materials");
    helper->shadowsButton = button("shadows");
    helper->dynamicLight = Engine::SceneObject::Create("Sun")->AddComponent<Engine::Light>();
    // The buttons and the light are assigned before this frame and clicked after it, so the helper
    // has had its chance to connect the actions.
    Frames(1);

    helper->meshButton->Click();
    helper->materialsButton->Click();
    helper->shadowsButton->Click();
    EXPECT_FALSE(group->activeSelf());
    EXPECT_EQ(helper->materialEntryIndex(), 0);
    // Hard follows None in the cycle of the previous test, so this also expects a new light to
    // begin without shadows.
    EXPECT_EQ(helper->dynamicLight->shadows(), Engine::LightShadows::Hard);
}

TEST_F(SceneProfilingHelperTest, ComponentsInChildrenAllWalksDepthFirstWithInactiveObjects) {
    auto root = Engine::SceneObject::Create("r");
    auto a = Engine::SceneObject::Create("a", root->transform());
    auto a1 = Engine::SceneObject::Create("a1", a->transform());
    auto b = Engine::SceneObject::Create("b", root->transform());
    // Switches off a, with a1 below it; both must still appear in the results.
    a->SetActive(false);
    for (const auto& o : {b, a1, root, a}) o->AddComponent<Engine::MeshRenderer>();
    std::vector<std::string> order;
    for (const auto& t : SceneProfilingHelper::GetComponentsInChildrenAll<Engine::Transform>(root)) order.push_back(t->name());
    // A parent comes before its children, and the whole branch of a before its sibling b. A
    // breadth-first walk would give r, a, b, a1.
    EXPECT_EQ(order, (std::vector<std::string>{"r", "a", "a1", "b"}));
    int renderers = 0;
    for (const auto& r : SceneProfilingHelper::GetComponentsInChildrenAll<Engine::MeshRenderer>(root)) renderers += r ? 1 : 0;
    EXPECT_EQ(renderers, 4);
}

} // namespace
