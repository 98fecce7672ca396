/*
 * Checks what Object::Instantiate does with references, placement and hooks. The fixture builds a
 * small template tree whose Card refers to objects inside and outside it; the tests then copy that
 * tree, one of its components or the material, and look at the result. Card::awakened counts Awake
 * calls over all cards and is set to zero before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Scenes.h"
#include "engine/testing/EngineTest.h"

using namespace Engine;

namespace {

class Label : public Behaviour {
public:
    std::string text;
    ENGINE_DERIVED_FIELDS(Label, Behaviour, text)
};

// Puts a reference inside a nested record, where the remapping has to find it too.
struct Slot {
    Ref<Label> label;
    int order = 0;
    ENGINE_FIELDS(Slot, label, order)
};

// A card with references into its own tree and out of it, and a run-time counter that is not stored.
class Card : public Behaviour {
public:
    static inline int awakened = 0;
    Ref<Label> title;            // inside
    Ref<SceneObject> icon;       // inside
    Ref<Transform> anchor;       // outside: a scene object
    Ref<Material> material;      // outside: an asset
    std::vector<Ref<Transform>> parts;
    Slot slot;
    int count = 0;
    int runtimeCounter = 0;
    void Awake() override { ++awakened; }
    ENGINE_DERIVED_FIELDS(Card, Behaviour, title, icon, anchor, material, parts, slot, count)
};

class InstantiateTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Card::awakened = 0;
        anchor = SceneObject::Create("anchor");
        material = Object::Create<Material>();
        // What is created from here to the end of SetUp belongs to the template. anchor and
        // material are made before the scope opens, so they are ordinary objects outside it.
        TemplateScope scope;
        root = SceneObject::Create("Card");
        auto title = SceneObject::Create("Title", root->transform());
        auto icon = SceneObject::Create("Icon", root->transform());
        icon->SetActive(false);
        card = root->AddComponent<Card>();
        card->title = title->AddComponent<Label>();
        card->title->text = "Hello";
        card->icon = icon;
        card->anchor = anchor->transform();
        card->material = material;
        // Mixes inside and outside references in one list, so the copy must decide for each
        // element and keep the order.
        card->parts = {title->transform(), icon->transform(), anchor->transform()};
        card->slot.label = card->title;
        card->slot.order = 3;
        card->count = 2;
        // Differs from the default so that the copy's 0 shows the member was not carried over; it
        // is missing from the field list.
        card->runtimeCounter = 99;
        // A disabled component and the inactive icon check that both states are copied along with
        // the fields.
        card->title->SetEnabled(false);
        root->transform()->SetLocalPosition({5, 0, 0});
        root->transform()->SetLocalScale({2, 2, 2});
    }
    Ref<SceneObject> anchor;
    Ref<Material> material;
    Ref<SceneObject> root;
    Ref<Card> card;
};

TEST_F(InstantiateTest, ACopyRemapsInsideReferencesKeepsOutsideOnesAndDropsRunTimeMembers) {
    EXPECT_EQ(Card::awakened, 0); // a template gets no hooks
    auto copy = Object::Instantiate(root);
    auto c = copy->GetComponent<Card>();
    ASSERT_TRUE(c);
    EXPECT_EQ(copy->name(), "Card(Clone)");
    EXPECT_EQ(Card::awakened, 1);

    auto copyTitle = copy->transform()->Find("Title");
    auto copyIcon = copy->transform()->Find("Icon");
    EXPECT_EQ(c->title, copyTitle->GetComponent<Label>());
    EXPECT_EQ(c->title->text, "Hello");
    EXPECT_FALSE(c->title->enabled());
    EXPECT_EQ(c->icon, copyIcon->sceneObject());
    EXPECT_FALSE(copyIcon->sceneObject()->activeSelf());
    EXPECT_EQ(c->anchor, anchor->transform());
    EXPECT_EQ(c->material, material);
    EXPECT_EQ(c->parts, (std::vector<Ref<Transform>>{copyTitle, copyIcon, anchor->transform()}));
    EXPECT_EQ(c->slot.label, c->title);
    EXPECT_EQ(c->slot.order, 3);
    EXPECT_EQ(c->count, 2);
    EXPECT_EQ(c->runtimeCounter, 0);
    // The template is untouched.
    EXPECT_EQ(card->title->sceneObject(), root->transform()->Find("Title")->sceneObject());
    // The template's own Card is not found, even with true passed; the copy is the one result.
    EXPECT_EQ(Object::FindObjectsOfType<Card>(true), std::vector{c});
}

TEST_F(InstantiateTest, PlacementKeepsLocalOrWorldValuesAsAsked) {
    auto parent = SceneObject::Create("parent")->transform();
    parent->SetPosition({100, 0, 0});
    // The local position 5 is kept under a parent at 100, so the world position becomes 105.
    auto local = Object::Instantiate(root, parent);
    EXPECT_EQ(local->transform()->parent(), parent);
    EXPECT_EQ(local->transform()->localPosition(), Vector3(5, 0, 0));
    EXPECT_EQ(local->transform()->position(), Vector3(105, 0, 0));
    // With true the world position 5 is kept, and the local one becomes 5 - 100 = -95.
    auto world = Object::Instantiate(root, parent, true);
    EXPECT_EQ(world->transform()->position(), Vector3(5, 0, 0));
    EXPECT_EQ(world->transform()->localPosition(), Vector3(-95, 0, 0));
    EXPECT_EQ(world->transform()->lossyScale(), Vector3(2, 2, 2));
    auto top = Object::Instantiate(root);
    EXPECT_FALSE(top->transform()->parent());
    EXPECT_EQ(top->scene(), SceneManager::GetActiveScene());
}

TEST_F(InstantiateTest, InstantiatingAComponentAnswersTheCopysCounterpart) {
    // The component's own object is copied with its descendants.
    auto copy = Object::Instantiate(card);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->sceneObject()->name(), "Card(Clone)");
    EXPECT_NE(copy, card);
    // Copies the Title object alone. It holds no Card, so this copy adds nothing to the count of 3
    // checked below.
    auto label = Object::Instantiate(card->title);
    EXPECT_EQ(label->sceneObject()->name(), "Title(Clone)");
    EXPECT_EQ(label->text, "Hello");

    // A copy of a live object wakes like any new object; its references stay inside the copy.
    auto live = Object::Instantiate(root);
    auto again = Object::Instantiate(live);
    EXPECT_EQ(again->name(), "Card(Clone)(Clone)");
    // Copying a copy must redirect its references once more: the title's parent has to be again,
    // not live.
    EXPECT_EQ(again->GetComponent<Card>()->title->sceneObject()->transform()->parent(), again->transform());
    EXPECT_EQ(Card::awakened, 3); // copy, live, again
    EXPECT_THROW(Object::Instantiate(Ref<SceneObject>()), ArgumentException);
}

TEST_F(InstantiateTest, AssetsAreCopiedThroughTheirFields) {
    material->SetName("Metal");
    material->SetColor({1, 0, 0, 1});
    auto copy = Object::Instantiate(material);
    EXPECT_EQ(copy->name(), "Metal(Clone)");
    EXPECT_EQ(copy->color(), Color(1, 0, 0, 1));
    // Changing the copy afterwards shows that the two materials do not share their colour.
    copy->SetColor({0, 1, 0, 1});
    EXPECT_EQ(material->color(), Color(1, 0, 0, 1));
}

} // namespace
