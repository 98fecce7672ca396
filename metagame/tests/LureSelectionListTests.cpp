// The selection list the lure screens are built on: its view model and view, over plain cards.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneObject.h"
#include "metagame/screens/lures/SelectView.h"
#include "metagame/screens/lures/SelectViewModel.h"
#include "metagame/tests/support/screens/LureScreenTest.h"
#include "ui/layouts/DynamicLayoutAnchorAlgorithm.h"
#include "ui/layouts/IDynamicLayoutAnchorAlgorithmDefinition.h"

namespace Tarsk::Testing {
namespace {

using Lines = std::vector<std::string>;

// A selection list of plain cards over shared items, counting the cards it makes.
struct Item {
    int number = 0;
};
using ItemPtr = std::shared_ptr<Item>;

// Holds the very item it was made for, so a test can compare a card's item with the source list by
// pointer and not by number.
class ItemCard : public ViewModels::TarskViewModel {
public:
    ItemCard(std::shared_ptr<IContext> context, ItemPtr item) : TarskViewModel(std::move(context)), item(std::move(item)) {}
    ItemPtr item;
};

// Supplies the two hooks the selection list leaves open, and makes both observable: what may be
// selected by index is scripted through refused, and card creation is counted in made.
class ItemList : public Views::SelectViewModel<ItemCard, ItemPtr> {
public:
    using SelectViewModel::SelectViewModel;
    // Goes up by one per created card; with the four items of the fixture it reads 4 after the
    // first read of the cards and has to stay there.
    int made = 0;
    // Items a selection by index refuses, as a list refuses a locked card.
    std::vector<int> refused;

protected:
    // Matches on the item's number, not on the object: with refused = {2} any item numbered 2 is
    // turned down. An empty list refuses nothing, but the item must not be null, since its number
    // is read in either case.
    bool CanSelect(const ItemPtr& item) const override {
        return std::find(refused.begin(), refused.end(), item->number) == refused.end();
    }
    std::shared_ptr<ItemCard> CreateViewModel(const ItemPtr& item) override {
        ++made;
        return std::make_shared<ItemCard>(Context(), item);
    }
};

class ItemCardView : public ViewModels::TarskViewElement<ItemCard> {
public:
    ENGINE_DERIVED_FIELDS(ItemCardView, Engine::UIBehaviour)
};

class ItemListView : public Views::SelectView<ItemList, ItemCard, ItemPtr> {
public:
    using Base = Views::SelectView<ItemList, ItemCard, ItemPtr>;
    ENGINE_DERIVED_FIELDS(ItemListView, Base)
};

// A layout that places nothing; it counts the adapters applied to it.
class ListLayout : public ZEV::Layouts::DynamicLayout {
public:
    // An empty rectangle and no created elements are enough here, because the tests look at the
    // adapter and at the recorded anchor moves, not at card positions.
    Engine::Rect GetRectForElement(int) const override { return {}; }
    std::vector<ZEV::Layouts::DynamicLayoutCreatedElement> CreatedElements() const override { return {}; }
    // Gives the number of elements in the adapter held now. -1 means that no adapter was ever
    // applied, which keeps that case apart from an adapter with zero elements.
    int Shown() const { return adapter ? adapter->Count() : -1; }
    ENGINE_DERIVED_FIELDS(ListLayout, ZEV::Layouts::DynamicLayout)

protected:
    void BeforeAdapterChanged() override {}
    void OnAdapterChanged() override {}
};

// The anchor's scrolling, scripted: the element the scroll rests on now and the one it will rest on
// with its ongoing movement; moves are recorded.
class ScriptedAnchorAlgorithm : public ZEV::Layouts::DynamicLayoutAnchorAlgorithm {
public:
    using DynamicLayoutAnchorAlgorithm::DynamicLayoutAnchorAlgorithm;
    // These are static because the algorithm is made inside Create, which leaves the test no
    // instance to reach. They are shared by all instances and outlive a test; SetUp clears only
    // the moves, so a test that fires an anchoring start has to set moving first.
    static inline int resting = 0;
    static inline int moving = 0;
    static inline Lines moves;
    // Immediate and animated moves are recorded under different words, so a test can tell a first
    // placement ("jump 1") from a later correction ("glide 3").
    void MoveToElementImmediately(int p) override { moves.push_back("jump " + std::to_string(p)); }
    void MoveToElement(int p) override { moves.push_back("glide " + std::to_string(p)); }
    // The flag picks the answer: with resting = 1 and moving = 3, a caller that takes the movement
    // into account gets 3, another one gets 1.
    int GetNearestElement(bool takeMovingIntoAccount) override { return takeMovingIntoAccount ? moving : resting; }
};

class ScriptedAnchorDefinition : public ZEV::Layouts::IDynamicLayoutAnchorAlgorithmDefinition {
public:
    // Claims only the test's own ListLayout, so that other layouts are not given the scripted
    // algorithm. A null layout is refused before the cast is tried.
    bool Accept(const Engine::Ref<ZEV::Layouts::DynamicLayout>& layout) override {
        return layout && dynamic_cast<ListLayout*>(layout.get());
    }
    std::shared_ptr<ZEV::Layouts::DynamicLayoutAnchorAlgorithm>
    Create(const Engine::Ref<ZEV::Layouts::DynamicLayoutAnchor>& anchor) override {
        return std::make_shared<ScriptedAnchorAlgorithm>(anchor);
    }
};

class SelectionListTest : public LureScreenTest {
protected:
    void SetUp() override {
        LureScreenTest::SetUp();
        // The registration goes through a static call and is not undone per test, so a
        // function-local static runs it once for the whole process; a plain call would register
        // one more definition for every test.
        static const bool registered = [] {
            ZEV::Layouts::DynamicLayoutAnchor::RegisterAlgorithm(std::make_shared<ScriptedAnchorDefinition>());
            return true;
        }();
        (void)registered;
        // The record is static and would still hold the moves of the test before, which would
        // break the exact comparisons of the whole list.
        ScriptedAnchorAlgorithm::moves.clear();
        // Numbers run from 0 to 3 in list order, so an item's number is also its index; refused =
        // {2} therefore refuses the card at index 2.
        for (int i = 0; i < 4; ++i) items.push_back(std::make_shared<Item>(Item{i}));
        StartLureScreens();
    }


    // A list view with the layout, a card template and, as asked, an anchor and a scroll, shown with
    // the list.
    Engine::Ref<ItemListView> ShowList(const std::shared_ptr<ItemList>& list, bool withAnchor, bool withScroll) {
        auto object = Engine::SceneObject::CreateUI("List", canvas->transform());
        // The object stays inactive while its parts are made and wired, so the view becomes active
        // only with its layout, template, anchor and scroll already in place.
        object->SetActive(false);
        auto view = object->AddComponent<ItemListView>();
        auto layoutObject = Engine::SceneObject::CreateUI("Layout", object->transform());
        layout = layoutObject->AddComponent<ListLayout>();
        view->layout = layoutObject;
        auto card = Engine::SceneObject::CreateUI("Card", object->transform());
        card->AddComponent<ItemCardView>();
        // The template is a child of the list and would otherwise become active together with it,
        // as one more card beside the real ones.
        card->SetActive(false);
        view->cardTemplate = card;
        if (withAnchor) {
            auto anchorObject = Engine::SceneObject::CreateUI("Anchor", object->transform());
            view->anchor = anchorObject->AddComponent<ZEV::Layouts::DynamicLayoutAnchor>();
            // The layout handed over is the ListLayout made above, the one type that
            // ScriptedAnchorDefinition accepts, so the anchor's moves end up in the script's
            // record.
            view->anchor->SetLayout(layout);
        }
        // The scroll is made in both cases and only its assignment to the view depends on the
        // flag. A test can thus invoke anchorStarted on it even when the view knows nothing of it.
        scroll = Engine::SceneObject::CreateUI("Scroll", object->transform())->AddComponent<ZEV::Layouts::AdvancedScrollRect>();
        if (withScroll) view->scroll = scroll;
        object->SetActive(true);
        view->Setup(list);
        Frame();
        return view;
    }

    std::vector<ItemPtr> items;
    Engine::Ref<ListLayout> layout;
    Engine::Ref<ZEV::Layouts::AdvancedScrollRect> scroll;
};

TEST_F(SelectionListTest, CardsAreMadeOnceOnTheFirstRead) {
    // The selection starts on items[1], which is why the index read below is 1 without any command
    // having been fired.
    auto list = std::make_shared<ItemList>(context, items, std::make_shared<ZEV::MVVM::ModifiableValue<ItemPtr>>(items[1]));
    EXPECT_EQ(list->made, 0) << "nothing before the first read";
    auto first = list->ViewModels();
    auto again = list->ViewModels();
    EXPECT_EQ(first, again);
    ASSERT_EQ(first->Value().size(), 4u);
    EXPECT_EQ(list->made, 4);
    EXPECT_EQ(first->Value()[2]->item, items[2]);
    EXPECT_EQ(list->SelectedIndex()->Value(), 1);
    // Reading the index must reuse the cards already made; a count of 8 would mean that it built
    // them a second time.
    EXPECT_EQ(list->made, 4);
}

TEST_F(SelectionListTest, TheIndexFollowsTheSharedSelectionAndAForeignModelIsMinusOne) {
    // Carries the same number as items[1] but is a separate object, so only a comparison by
    // pointer yields -1; a comparison by number would give 1.
    auto selected = std::make_shared<ZEV::MVVM::ModifiableValue<ItemPtr>>(std::make_shared<Item>(Item{1}));
    auto list = std::make_shared<ItemList>(context, items, selected);
    list->On();
    EXPECT_EQ(list->SelectedIndex()->Value(), -1) << "an equal-looking item that is another object";
    selected->Setup(items[3]);
    EXPECT_EQ(list->SelectedIndex()->Value(), 3) << "the owner's write moves the index";

    int heard = 0;
    // Added after the owner's write to items[3], so that heard counts only what the index commands
    // below cause.
    selected->AddUpdateListener([&heard](const ItemPtr&) { ++heard; });
    Fire(list->SelectElementWithIndex(), 3);
    EXPECT_EQ(heard, 0) << "the selected index again changes nothing";
    Fire(list->SelectElementWithIndex(), 0);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(selected->Value(), items[0]);
    EXPECT_EQ(list->SelectedIndex()->Value(), 0);

    log.sink().Clear();
    // Both sides of the valid range 0 to 3 are tried: 4 is one past the last item, and -1 is the
    // value the index itself uses for no selection, yet it is not accepted as a way to clear it.
    for (int outside : {4, -1}) Fire(list->SelectElementWithIndex(), outside);
    EXPECT_EQ(selected->Value(), items[0]);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning),
              (Lines{"SelectViewModel.SelectElementWithIndex: there is no element at index 4",
                     "SelectViewModel.SelectElementWithIndex: there is no element at index -1"}));
    list->Off();
}

TEST_F(SelectionListTest, AListWithoutASelectionOfItsOwnStartsOnNone) {
    auto list = std::make_shared<ItemList>(context, items);
    // Read before On(), so the starting value does not depend on the list being switched on.
    EXPECT_EQ(list->SelectedIndex()->Value(), -1);
    list->On();
    Fire(list->SelectElementWithIndex(), 2);
    EXPECT_EQ(list->SelectedModel()->Value(), items[2]);
    EXPECT_EQ(list->SelectedIndex()->Value(), 2);
    list->Off();
}

TEST_F(SelectionListTest, TheViewLaysOutTheCardsAndAnAnchoringStartSelectsWhereTheScrollWillRest) {
    auto selected = std::make_shared<ZEV::MVVM::ModifiableValue<ItemPtr>>(items[1]);
    auto list = std::make_shared<ItemList>(context, items, selected);
    auto view = ShowList(list, true, true);
    EXPECT_EQ(layout->Shown(), 4);
    ASSERT_TRUE(view->AnchorBinding());
    EXPECT_EQ(ScriptedAnchorAlgorithm::moves, (Lines{"jump 1"}));

    // Resting equals the present selection and moving differs from it. Were the view to ask for
    // the resting element, it would select items[1] again and no glide would follow.
    ScriptedAnchorAlgorithm::resting = 1;
    ScriptedAnchorAlgorithm::moving = 3;
    scroll->anchorStarted.Invoke();
    Frame();
    EXPECT_EQ(selected->Value(), items[3]) << "the element the movement ends on";
    EXPECT_EQ(ScriptedAnchorAlgorithm::moves, (Lines{"jump 1", "glide 3"}));

    // A new item has number 0 like items[0], but it is not in the list, so the index becomes -1
    // and there is no element to move to.
    selected->Setup(std::make_shared<Item>());
    EXPECT_EQ(list->SelectedIndex()->Value(), -1);
    EXPECT_EQ(ScriptedAnchorAlgorithm::moves, (Lines{"jump 1", "glide 3"})) << "no selected card keeps the anchor";
}

TEST_F(SelectionListTest, ASettleOnARefusedCardKeepsTheSelectionAndSendsTheAnchorBack) {
    auto selected = std::make_shared<ZEV::MVVM::ModifiableValue<ItemPtr>>(items[0]);
    auto list = std::make_shared<ItemList>(context, items, selected);
    // Set before the list is shown. Index 2 stays a valid index, so what is tested is the refusal
    // and not the range check.
    list->refused = {2};
    ShowList(list, true, true);
    ScriptedAnchorAlgorithm::moving = 2;
    scroll->anchorStarted.Invoke();
    Frame();
    EXPECT_EQ(selected->Value(), items[0]);
    // The selection did not change, so its value alone gives no reason to move; the glide to 0
    // shows that the view brings the anchor back to the selected card after a refusal.
    EXPECT_EQ(ScriptedAnchorAlgorithm::moves, (Lines{"jump 0", "glide 0"}));
}

TEST_F(SelectionListTest, WithoutAnchorOrScrollAnAnchoringStartSelectsNothing) {
    // Each pass leaves out exactly one part: first the anchor, then the scroll. The second pass
    // builds a new view, and ShowList points layout and scroll at the new objects.
    for (auto [withAnchor, withScroll] : {std::pair{false, true}, std::pair{true, false}}) {
        SCOPED_TRACE(withAnchor ? "no scroll" : "no anchor");
        auto selected = std::make_shared<ZEV::MVVM::ModifiableValue<ItemPtr>>(items[0]);
        auto view = ShowList(std::make_shared<ItemList>(context, items, selected), withAnchor, withScroll);
        EXPECT_EQ(static_cast<bool>(view->AnchorBinding()), withAnchor);
        // Element 2 is neither selected nor refused, so a view that did act on the start would
        // visibly change the selection to items[2].
        ScriptedAnchorAlgorithm::moving = 2;
        scroll->anchorStarted.Invoke();
        Frame();
        EXPECT_EQ(selected->Value(), items[0]);
    }
}

} // namespace
} // namespace Tarsk::Testing
