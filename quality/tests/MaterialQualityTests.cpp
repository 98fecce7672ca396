/*
 * Tests the two handlers that change what renderers draw: MaterialQualityReplacer applies rules to
 * the renderers below its targets, and MaterialQuality gives one renderer a whole material list
 * per level. An identity rule swaps one material for another, while a shader rule draws a copy
 * with the shader of the level's material and the properties of the authored one. The replacer
 * works from the authored lists it keeps in sourceMaterials, so one switch does not build on the
 * last. It also owns the copies it makes, and several tests follow when those are destroyed.
 */
#include <gtest/gtest.h>

#include <unordered_set>

#include "engine/base/Exceptions.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "quality/MaterialQuality.h"
#include "quality/MaterialQualityReplacer.h"
#include "quality/tests/QualityTestSupport.h"

namespace qualitytest {
namespace {

using Engine::Material;
using Engine::Ref;
using Engine::SceneObject;
using Materials = std::vector<Ref<Material>>;

// The expectations compare materials by reference; the name helps in reading a failure.
Ref<Material> Make(const std::string& name, const std::string& shader = "Standard") {
    auto material = Material::Create(Engine::Shader::Find(shader));
    material->SetName(name);
    return material;
}

// Gives each test an empty root for the replacer to search. Add the renderers before the replacer:
// by the time AddReplacer returns, the renderer list has already been collected.
class MaterialTest : public QualityTest {
protected:
    void SetUp() override {
        QualityTest::SetUp();
        root = SceneObject::Create("Root");
    }
    // A renderer under root drawing the materials.
    Ref<Engine::MeshRenderer> AddRenderer(const Ref<SceneObject>& root, Materials materials) {
        auto renderer = SceneObject::Create("Mesh", root->transform())->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials(std::move(materials));
        return renderer;
    }
    // A replacer over root's tree, enabled (and so registered) once its rules are set.
    Ref<MaterialQualityReplacer> AddReplacer(const Ref<SceneObject>& root, std::vector<MaterialQualityReplacer::Rule> rules) {
        auto object = SceneObject::Create("Replacer");
        object->SetActive(false);
        auto replacer = object->AddComponent<MaterialQualityReplacer>();
        replacer->rules = std::move(rules);
        replacer->targets = {root};
        object->SetActive(true);
        return replacer;
    }
    Ref<SceneObject> root;
};

TEST_F(MaterialTest, AnIdentityRuleSwapsTheMatchedMaterialAndComesBack) {
    auto a = Make("A"), a2 = Make("A2"), a3 = Make("A3"), b = Make("B");
    auto renderer = AddRenderer(root, {a, b});
    // A rule holds its kind (false matches by identity, true by shader), then the materials for
    // Ultra, Medium and Low.
    auto replacer = AddReplacer(root, {{false, a, a2, a3}});
    EXPECT_EQ(replacer->GetInitialQualityLevel(), QualityLevel::Ultra);

    // B is in no rule and keeps its slot at every level. The way back from {a2, b} to {a, b} ends
    // at the authored list.
    const std::pair<QualityLevel, Materials> steps[] = {
        {QualityLevel::Low, {a3, b}}, {QualityLevel::Medium, {a2, b}}, {QualityLevel::Ultra, {a, b}}};
    for (const auto& [level, drawn] : steps) {
        QualityManager::SetCurrentLevel(level);
        EXPECT_EQ(renderer->sharedMaterials(), drawn) << QualityLevelName(level);
    }
    // The authored list is what was there when the handler first looked, however often it switches.
    EXPECT_EQ(replacer->sourceMaterials.at(renderer), (Materials{a, b}));
}

TEST_F(MaterialTest, TheInitialLevelIsTheLevelOfTheFirstMatchedMaterial) {
    auto a = Make("A"), a2 = Make("A2"), a3 = Make("A3"), other = Make("Other");
    const std::pair<Ref<Material>, QualityLevel> cases[] = {
        {a3, QualityLevel::Low}, {a2, QualityLevel::Medium}, {a, QualityLevel::Ultra}};
    for (const auto& [authored, level] : cases) {
        auto tree = SceneObject::Create("Tree");
        // The material without a rule comes first in the list, so the search has to go past it.
        // Each case has a tree of its own, which keeps the earlier cases' renderers out of the
        // reading.
        AddRenderer(tree, {other, authored});
        EXPECT_EQ(AddReplacer(tree, {{false, a, a2, a3}})->GetInitialQualityLevel(), level) << authored->name();
    }
}

TEST_F(MaterialTest, AShaderRuleDrawsACopyOfTheLevelMaterialWithTheAuthoredProperties) {
    auto texture = Engine::Object::Create<Engine::Texture2D>(4, 4);
    // The authored material is none of the rule's three; it is matched because it uses the Lit
    // shader.
    auto authored = Make("Bark", "Lit");
    authored->SetColor(Engine::Color(0.5f, 0.25f, 0, 1));
    authored->SetMainTexture(texture);
    auto ultra = Make("Lit HQ", "Lit");
    auto medium = Make("Lit MQ", "Lit");
    auto low = Make("Simple", "Simple Lit");
    // Low gets a colour that differs from the authored one, so a copy that took its properties
    // from the rule's material would be noticed.
    low->SetColor(Engine::Color(1, 1, 1, 1));
    auto renderer = AddRenderer(root, {authored});
    auto replacer = AddReplacer(root, {{true, ultra, medium, low}});
    // Medium uses the Lit shader as well, yet the authored material reads as Ultra.
    EXPECT_EQ(replacer->GetInitialQualityLevel(), QualityLevel::Ultra);

    QualityManager::SetCurrentLevel(QualityLevel::Low);
    const auto drawn = renderer->sharedMaterial();
    ASSERT_TRUE(drawn);
    // The drawn material has to be a third object: writing the authored properties into low would
    // change the rule, and changing the shader of authored would lose the material that later
    // switches start from.
    EXPECT_NE(drawn, low);
    EXPECT_NE(drawn, authored);
    EXPECT_EQ(drawn->shader(), low->shader());
    EXPECT_EQ(drawn->color(), authored->color());
    EXPECT_EQ(drawn->mainTexture(), texture);
    EXPECT_EQ(low->color(), Engine::Color(1, 1, 1, 1)); // the rule's material is left as it is

    // Each pass makes a fresh copy and the previous one goes.
    QualityManager::SetCurrentLevel(QualityLevel::Ultra);
    // The reference still names the earlier copy, and alive() tells whether the object behind it
    // exists. If old copies stayed, each switch would leave one more material behind.
    EXPECT_FALSE(drawn.alive());
    EXPECT_EQ(renderer->sharedMaterial()->shader(), ultra->shader());
    EXPECT_EQ(renderer->sharedMaterial()->color(), authored->color());
}

TEST_F(MaterialTest, TreesWithoutMatchedMaterialsReportLowAndStayAsAuthored) {
    auto a = Make("A"), b = Make("B");
    auto renderer = AddRenderer(root, {a, b});
    // Neither rule can match: the first names three materials that are not drawn, and the second
    // asks for the Water shader while A and B use Standard. The empty medium and low slots must do
    // no harm.
    auto replacer = AddReplacer(root, {{false, Make("X"), Make("Y"), Make("Z")}, {true, Make("S", "Water"), {}, {}}});
    EXPECT_EQ(replacer->GetInitialQualityLevel(), QualityLevel::Low);
    // Undefined passes without an exception here because no material is matched; with a match the
    // replacer throws, as AnUnknownLevelChangesNoRenderer checks.
    for (QualityLevel level : {QualityLevel::Ultra, QualityLevel::Medium, QualityLevel::Low, QualityLevel::Undefined}) {
        replacer->OnQualityLevelChanged(level);
        EXPECT_EQ(renderer->sharedMaterials(), (Materials{a, b})) << QualityLevelName(level);
    }
    // With neither rules nor targets set, the reading is Low as well.
    auto empty = SceneObject::Create("Empty")->AddComponent<MaterialQualityReplacer>();
    EXPECT_EQ(empty->GetInitialQualityLevel(), QualityLevel::Low);
}

TEST_F(MaterialTest, SwitchingOftenKeepsTheLiveMaterialsFlat) {
    auto lit = Make("Lit", "Lit"), a = Make("A"), a2 = Make("A2"), a3 = Make("A3");
    auto litHigh = Make("Lit HQ", "Lit"), litLow = Make("Lit LQ", "Simple Lit");
    std::vector<Ref<Engine::MeshRenderer>> renderers;
    for (int i = 0; i < 5; ++i) renderers.push_back(AddRenderer(root, {lit, a, Make("Plain")}));
    // The shader rule leaves its medium slot empty, and this test does not switch to Medium.
    AddReplacer(root, {{false, a, a2, a3}, {true, litHigh, {}, litLow}});

    // The authored and rule materials and every material a renderer has drawn since; the live ones
    // among them are counted.
    std::unordered_set<Ref<Material>> seen{lit, a, a2, a3, litHigh, litLow};
    for (const auto& r : renderers) seen.insert(r->sharedMaterials().begin(), r->sharedMaterials().end());
    // Adds what the renderers draw now to seen, then counts the members that are still alive.
    // Destroyed copies stay in seen as dead references and add nothing, so a copy that is no
    // longer drawn but was not destroyed raises the count.
    auto liveCount = [&] {
        for (const auto& r : renderers)
            for (const auto& m : r->sharedMaterials()) {
                EXPECT_TRUE(m.alive()) << "a renderer draws a destroyed material";
                seen.insert(m);
            }
        std::size_t live = 0;
        for (const auto& m : seen) live += m.alive();
        return live;
    };
    QualityManager::SetCurrentLevel(QualityLevel::Low);
    const std::size_t afterFirst = liveCount();
    EXPECT_EQ(afterFirst, 6u + 5 + 5); // the rules' and authored ones, the plain ones, a copy per renderer
    // Starts with Ultra because the level is Low at this point; setting the level already held
    // would do nothing. The count has to stay at 16. If the five old copies survived each switch,
    // it would be 21 after the first one and 516 after the last.
    for (int i = 0; i < 100; ++i) {
        QualityManager::SetCurrentLevel(i % 2 ? QualityLevel::Low : QualityLevel::Ultra);
        ASSERT_EQ(liveCount(), afterFirst) << "switch " << i;
    }
}

TEST_F(MaterialTest, AnUnknownLevelChangesNoRenderer) {
    auto lit = Make("Lit", "Lit"), a = Make("A"), a3 = Make("A3");
    auto first = AddRenderer(root, {a});
    auto second = AddRenderer(root, {lit});
    // The two renderers are matched by different rules, one by identity and one by shader, so both
    // kinds are checked for leaving their renderer alone.
    auto replacer = AddReplacer(root, {{false, a, a, a3}, {true, lit, lit, Make("Lit LQ", "Lit")}});
    replacer->OnQualityLevelChanged(QualityLevel::Low);
    // Taken after the switch to Low, so the lists hold a3 and a copy, not the authored materials.
    // A failed call that went back to the authored state would be noticed too.
    const Materials firstBefore = first->sharedMaterials(), secondBefore = second->sharedMaterials();

    EXPECT_THROW(replacer->OnQualityLevelChanged(QualityLevel::Undefined), Engine::InvalidOperationException);
    EXPECT_EQ(first->sharedMaterials(), firstBefore);
    EXPECT_EQ(second->sharedMaterials(), secondBefore);
    // The copy is still being drawn. Old copies may go only once the pass can no longer fail, or
    // this renderer would be left with a destroyed material.
    EXPECT_TRUE(second->sharedMaterial().alive());
}

TEST_F(MaterialTest, ADestroyedReplacerGivesBackTheAuthoredMaterialsAndTakesItsCopies) {
    auto lit = Make("Lit", "Lit"), plain = Make("Plain");
    auto renderer = AddRenderer(root, {lit, plain});
    auto replacer = AddReplacer(root, {{true, lit, {}, Make("Lit LQ", "Simple Lit")}});
    QualityManager::SetCurrentLevel(QualityLevel::Low);
    const auto copy = renderer->sharedMaterial();
    ASSERT_NE(copy, lit);

    // The renderer outlives the replacer, so it has to get its authored list back when the copy
    // goes; otherwise it would go on pointing at a destroyed material.
    Engine::Object::DestroyImmediate(replacer->sceneObject());
    EXPECT_FALSE(copy.alive());
    EXPECT_EQ(renderer->sharedMaterials(), (Materials{lit, plain}));
}

TEST_F(MaterialTest, RenderersAreCollectedFromWholeTreesInactiveOnesIncluded) {
    auto a = Make("A"), a3 = Make("A3");
    auto top = AddRenderer(root, {a});
    // Deep's renderer sits below an inactive object. If the search left it out, it would still
    // draw its authored material when the object was shown later.
    auto hidden = SceneObject::Create("Hidden", root->transform());
    hidden->SetActive(false);
    auto deep = SceneObject::Create("Deep", hidden->transform())->AddComponent<Engine::MeshRenderer>();
    deep->SetSharedMaterials({a});
    auto replacer = AddReplacer(root, {{false, a, a, a3}});
    // Already filled by enabling the replacer; no level has been switched yet.
    ASSERT_TRUE(replacer->meshRenderers.has_value());
    EXPECT_EQ(replacer->meshRenderers->size(), 2u);
    replacer->OnQualityLevelChanged(QualityLevel::Low);
    EXPECT_EQ(top->sharedMaterial(), a3);
    EXPECT_EQ(deep->sharedMaterial(), a3);
}

TEST_F(MaterialTest, ACopiedTreeCarriesItsAuthoredMaterialsForItsOwnRenderers) {
    auto a = Make("A"), a3 = Make("A3");
    auto tree = SceneObject::Create("Tree");
    AddRenderer(tree, {a});
    auto replacer = tree->AddComponent<MaterialQualityReplacer>();
    replacer->rules = {{false, a, a, a3}};
    // The target is the replacer's own tree, so the reference lies inside the hierarchy that is
    // copied.
    replacer->targets = {tree};
    replacer->OnValidate(); // as the editor fills it
    // Called for its side effect: it records the renderer's authored list in sourceMaterials,
    // which gives the copy an entry to carry over.
    replacer->GetSourceMaterials((*replacer->meshRenderers)[0]);

    auto copy = Engine::Object::Instantiate(tree);
    auto copied = copy->GetComponent<MaterialQualityReplacer>();
    ASSERT_EQ(copied->sourceMaterials.size(), 1u);
    const auto copiedRenderer = copy->GetComponentInChildren<Engine::MeshRenderer>();
    // The key has to be the copy's own renderer, since an entry for the original would be of no
    // use to the copy. The material lies outside the tree and stays shared.
    EXPECT_EQ(copied->sourceMaterials.begin()->first, copiedRenderer);
    EXPECT_EQ(copied->sourceMaterials.begin()->second, (Materials{a}));
}

TEST_F(MaterialTest, MaterialQualityComparesWholeListsInOrder) {
    auto m1 = Make("M1"), m2 = Make("M2"), l1 = Make("L1"), u1 = Make("U1");
    struct Case {
        Materials drawn;
        QualityLevel initial;
    };
    // Order and length both count: {m2, m1} and {m1} differ from the medium list {m1, m2}. Ultra
    // is also the fallback, so these two read the same as {u1}, which is the ultra list itself.
    const Case cases[] = {
        {{m1, m2}, QualityLevel::Medium}, {{m2, m1}, QualityLevel::Ultra}, {{l1}, QualityLevel::Low},
        {{m1}, QualityLevel::Ultra}, {{u1}, QualityLevel::Ultra}};
    for (const Case& c : cases) {
        auto object = SceneObject::Create("Prop");
        auto renderer = object->AddComponent<Engine::MeshRenderer>();
        renderer->SetSharedMaterials(c.drawn);
        auto handler = object->AddComponent<MaterialQuality>();
        handler->ultra = {u1};
        handler->medium = {m1, m2};
        handler->low = {l1};
        // The renderer was there before the handler, so adding the handler is enough for it to be
        // found.
        EXPECT_EQ(handler->cachedRenderer, renderer);
        EXPECT_EQ(handler->GetInitialQualityLevel(), c.initial) << c.drawn.size();
    }

    auto object = SceneObject::Create("Prop");
    // This time the handler comes first and the renderer is added later.
    auto handler = object->AddComponent<MaterialQuality>();
    handler->medium = {m1, m2};
    handler->low = {l1};
    EXPECT_EQ(handler->GetInitialQualityLevel(), QualityLevel::Low); // no renderer
    auto renderer = object->AddComponent<Engine::MeshRenderer>();
    handler->OnQualityLevelChanged(QualityLevel::Medium); // looked up before switching
    EXPECT_EQ(renderer->sharedMaterials(), (Materials{m1, m2}));
    // Undefined leaves the drawn list alone and does not throw, unlike a replacer with a matched
    // material.
    handler->OnQualityLevelChanged(QualityLevel::Undefined);
    EXPECT_EQ(renderer->sharedMaterials(), (Materials{m1, m2}));
    handler->OnQualityLevelChanged(QualityLevel::Low);
    EXPECT_EQ(renderer->sharedMaterials(), (Materials{l1}));
}

} // namespace
} // namespace qualitytest
