/*
 * Checks that a list view grows and shrinks by position: a longer list adds items for the new
 * positions only, a shorter one drops the last, and kept items are not set up again. The fixture
 * builds an inactive template and a container below the list's root. The tests push lists through
 * Setup, directly or by a binding, and read back what each item recorded. Destroyed objects go at
 * the end of the frame, so a test runs one frame before it counts the container's children.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/testing/EngineTest.h"
#include "game/ui/UniformListBinding.h"
#include "game/ui/UniformListView.h"
#include "mvvm/mvvm/ModifiableValue.h"

using Engine::Ref;
using Engine::SceneObject;
using Tarsk::Views::UniformList;

namespace {

// An item that remembers each value it was set up with.
class NumberItem : public Engine::Behaviour, public ZEV::Base::ISetupable<int> {
public:
    // Grows by one with each Setup, so a kept item that was set up twice would show as {1, 7}
    // instead of {1}.
    std::vector<int> shown;
    void Setup(int value) override { shown.push_back(value); }
    ENGINE_DERIVED_FIELDS(NumberItem, Engine::Behaviour)
};

class NumberList : public Tarsk::Views::UniformListView<int> {
public:
    NumberList() = default;
};

class UniformListTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        itemTemplate = SceneObject::Create("item");
        itemTemplate->AddComponent<NumberItem>();
        // Instances of an inactive template are active only if the list switches them on, which
        // the first test checks.
        itemTemplate->SetActive(false);
        auto root = SceneObject::Create("list");
        container = SceneObject::Create("container", root->transform());
        list = root->AddComponent<NumberList>();
        list->itemTemplate = itemTemplate;
        list->itemContainer = container;
    }
    // What each instance was set up with, in list order.
    std::vector<std::vector<int>> Shown() const {
        std::vector<std::vector<int>> all;
        for (const auto& instance : list->instances) all.push_back(instance->GetComponent<NumberItem>()->shown);
        return all;
    }

    Ref<SceneObject> itemTemplate;
    Ref<SceneObject> container;
    Ref<NumberList> list;
};

TEST_F(UniformListTest, ItemsAreMadeOncePerNewPositionAndKeptItemsKeepTheirValues) {
    list->Setup(std::vector<int>{1, 2});
    EXPECT_EQ(Shown(), (std::vector<std::vector<int>>{{1}, {2}}));
    for (const auto& instance : list->instances) {
        EXPECT_TRUE(instance->activeSelf());
        EXPECT_EQ(instance->transform()->parent(), container->transform());
    }
    // A copy of the references, so the same instances can be recognised after the list has
    // changed.
    const auto firstTwo = list->instances;

    list->Setup(std::vector<int>{7, 8});
    EXPECT_EQ(Shown(), (std::vector<std::vector<int>>{{1}, {2}})) << "same length: nothing changes";

    // From length 2 to 5: both 9s fall on kept positions and are ignored, and only 3, 4 and 5
    // reach new items.
    list->Setup(std::vector<int>{9, 9, 3, 4, 5});
    EXPECT_EQ(Shown(), (std::vector<std::vector<int>>{{1}, {2}, {3}, {4}, {5}}));
    EXPECT_EQ(std::vector<Ref<SceneObject>>(list->instances.begin(), list->instances.begin() + 2), firstTwo);

    list->Setup(std::vector<int>{0, 0});
    EXPECT_EQ(list->instances, firstTwo) << "the last items go";
    Frames(1);
    EXPECT_EQ(container->transform()->childCount(), 2);
}

TEST_F(UniformListTest, NoListAndAnEmptyListBothDestroyEveryItem) {
    // No list and an empty list are different values, and both must clear. The second pass starts
    // from a list that the first has emptied, so it also shows that a cleared list can be filled
    // again.
    for (const UniformList<int>& cleared : {UniformList<int>(), UniformList<int>(std::vector<int>{})}) {
        list->Setup(std::vector<int>{1, 2, 3});
        ASSERT_EQ(list->instances.size(), 3u);
        // Keeps references past the clearing; a reference to a destroyed object tests false.
        auto made = list->instances;
        list->Setup(cleared);
        EXPECT_TRUE(list->instances.empty()) << "left at once";
        Frames(1);
        for (const auto& instance : made) EXPECT_FALSE(instance) << "destroyed at the frame's end";
        EXPECT_EQ(container->transform()->childCount(), 0);
    }
}

TEST_F(UniformListTest, TheBindingHandsEachListToTheTargetsSetupable) {
    auto source = std::make_shared<ZEV::MVVM::ModifiableValue<UniformList<int>>>(std::vector<int>{4, 5});
    Tarsk::Views::UniformListBinding<int> binding(list->sceneObject(), source);
    // Switching on delivers the current value at once; later values follow as the source is set.
    binding.On();
    EXPECT_EQ(Shown(), (std::vector<std::vector<int>>{{4}, {5}}));
    source->Setup(std::vector<int>{4, 5, 6});
    EXPECT_EQ(Shown(), (std::vector<std::vector<int>>{{4}, {5}, {6}}));
    source->Setup(std::nullopt);
    EXPECT_TRUE(list->instances.empty());

    EXPECT_THROW(Tarsk::Views::UniformListBinding<int>(Ref<SceneObject>(), source), Engine::ArgumentException);
}

TEST_F(UniformListTest, TheOneReferencedTemplateIsItem) {
    const auto templates = list->GetReferencedTemplates();
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].first, "item");
    EXPECT_EQ(templates[0].second, itemTemplate);
}

TEST_F(UniformListTest, ATemplateWithoutASetupableItemFailsAndLeavesNoCopy) {
    // The bare object has nothing that takes an int. The throw must leave no entry in the
    // instances and, a frame later, no child in the container.
    list->itemTemplate = SceneObject::Create("bare");
    EXPECT_THROW(list->Setup(std::vector<int>{1}), Engine::NullReferenceException);
    EXPECT_TRUE(list->instances.empty());
    Frames(1);
    EXPECT_EQ(container->transform()->childCount(), 0);
}

} // namespace
