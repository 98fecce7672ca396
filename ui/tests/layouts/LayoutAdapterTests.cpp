/*
 * Checks the adapters that feed layouts with element counts, types, templates and setup calls. A
 * small recording adapter plays the wrapped one, so the tests can see which positions a wrapper
 * passes on and how it translates them. The reorder test follows an order from the models through
 * the raised event to the separator adapter that listens to it. Refused input is checked by
 * exception type, in places by message, and where state could change, also by what stayed
 * untouched.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineTest.h"
#include "engine/tests/ExceptionMessage.h"
#include "ui/layouts/DifferentPrefabsListAdapter.h"
#include "ui/layouts/DifferentPrefabsSetupableListAdapter.h"
#include "ui/layouts/PrefabListAdapter.h"
#include "ui/layouts/ReorderedAdapter.h"
#include "ui/layouts/SeparatorListAdapter.h"
#include "ui/layouts/UniformListAdapter.h"
#include "ui/tests/layouts/LayoutFakes.h"

using namespace ZEV::Layouts;
using namespace LayoutFakes;
using Engine::Testing::MessageOf;

namespace {

// Types as given; records the positions it sets up.
class TypedAdapter : public BaseAdapter {
public:
    explicit TypedAdapter(std::vector<int> types) : types(std::move(types)) {}
    int Count() const override { return static_cast<int>(types.size()); }
    // at() throws std::out_of_range, not the engine's exception. A test that expects
    // Engine::ArgumentOutOfRangeException therefore shows that the wrapper checked the position
    // itself before asking this adapter.
    int GetType(int position) const override { return types.at(static_cast<std::size_t>(position)); }
    // One template for every type; it stays null until a test assigns it.
    ElementRef GetPrefabForType(int) const override { return prefab; }
    // The element is ignored, which is why the tests can pass an empty reference.
    void Setup(const ElementRef&, int position) override { setups.push_back(position); }
    // Differs from the PerType that separators report, so a test can tell whose answer came back.
    SizeCacheType GetSizeCache(int) const override { return SizeCacheType::Never; }
    void Raise(const NewOrder& order) { NotifyReordered(order); }

    std::vector<int> types;
    ElementRef prefab;
    std::vector<int> setups;
};

class LayoutAdapterTest : public Engine::Testing::EngineTest {};

TEST_F(LayoutAdapterTest, SeparatorsStandBetweenInnerElements) {
    struct Case {
        int innerCount;
        int count;
        std::vector<int> separators;
    };
    auto separator = MakeTemplate("Separator");
    // n inner elements give 2n - 1 positions, and none when n is 0. With three, the positions 0 to
    // 4 hold inner elements at 0, 2 and 4, which map to 0, 1 and 2, and separators at 1 and 3.
    for (const Case& c : {Case{0, 0, {}}, Case{1, 1, {}}, Case{3, 5, {1, 3}}}) {
        SCOPED_TRACE(c.innerCount);
        auto inner =
            std::make_shared<TypedAdapter>(std::vector<int>(static_cast<std::size_t>(c.innerCount), 0));
        inner->prefab = MakeTemplate("Inner");
        SeparatorListAdapter adapter(inner, separator);
        ASSERT_EQ(adapter.Count(), c.count);
        std::vector<int> separators;
        for (int p = 0; p < adapter.Count(); ++p) {
            if (adapter.GetType(p) == adapter.separatorType) separators.push_back(p);
            // Called for separators too: they must not reach the inner adapter, or its record
            // would hold extra entries.
            adapter.Setup(ElementRef(), p);
        }
        EXPECT_EQ(separators, c.separators);
        // Only inner elements are set up, at their inner positions; separators keep the defaults.
        std::vector<int> innerPositions;
        for (int k = 0; k < c.innerCount; ++k)
            innerPositions.push_back(k);
        EXPECT_EQ(inner->setups, innerPositions);
        // Only the case with three elements has both kinds to look at: position 1 is a separator
        // and position 2 an inner element.
        if (c.count == 5) {
            EXPECT_EQ(adapter.GetPrefabForType(adapter.separatorType), separator);
            EXPECT_EQ(adapter.GetPrefabForType(0), inner->prefab);
            EXPECT_EQ(adapter.GetSizeCache(1), SizeCacheType::PerType);
            EXPECT_EQ(adapter.GetSizeCache(2), SizeCacheType::Never);
            EXPECT_FALSE(adapter.GetElementValue(1, "key").HasValue());
        }
    }
}

TEST_F(LayoutAdapterTest, SeparatorPositionsOutOfRangeFail) {
    auto inner = std::make_shared<TypedAdapter>(std::vector<int>{0, 0, 0});
    SeparatorListAdapter adapter(inner, MakeTemplate("Separator"));
    ASSERT_EQ(adapter.Count(), 5);
    // Both parities are tried on both sides of the range, because odd positions would otherwise
    // pass for separators and even ones for inner elements. Halving alone would not catch -1,
    // since -1 / 2 is 0 in C++.
    for (int p : {-2, -1, 5, 6, 7}) {
        SCOPED_TRACE(p);
        EXPECT_THROW(adapter.GetType(p), Engine::ArgumentOutOfRangeException);
        EXPECT_THROW(adapter.Setup(ElementRef(), p), Engine::ArgumentOutOfRangeException);
        EXPECT_THROW(adapter.GetSizeCache(p), Engine::ArgumentOutOfRangeException);
        EXPECT_THROW(adapter.GetElementScale(p), Engine::ArgumentOutOfRangeException);
        EXPECT_THROW(adapter.HasElementValue(p, "key"), Engine::ArgumentOutOfRangeException);
        EXPECT_THROW(adapter.GetElementValue(p, "key"), Engine::ArgumentOutOfRangeException);
        EXPECT_THROW(adapter.GetCustomElementSize(p), Engine::ArgumentOutOfRangeException);
    }
    // None of the refused calls got through to the wrapped adapter.
    EXPECT_TRUE(inner->setups.empty());
}

TEST_F(LayoutAdapterTest, SeparatorTypeIsFixedWhenBuilt) {
    auto inner = std::make_shared<TypedAdapter>(std::vector<int>{0, 4, 2});
    SeparatorListAdapter adapter(inner, MakeTemplate("Separator"));
    // One more than the highest inner type, 4, and not than the last one, so it cannot clash with
    // a type present at construction.
    EXPECT_EQ(adapter.separatorType, 5);
    // The inner types change after construction. Position 1 still reports the old separator type
    // 5, while position 2 reads the new type of inner element 1.
    inner->types = {9, 9};
    EXPECT_EQ(adapter.GetType(1), 5);
    EXPECT_EQ(adapter.GetType(2), 9);

    auto empty = std::make_shared<TypedAdapter>(std::vector<int>{});
    // Without inner elements the type is 1, and a null separator template is accepted by the
    // constructor.
    EXPECT_EQ(SeparatorListAdapter(empty, ElementRef()).separatorType, 1);
}

TEST_F(LayoutAdapterTest, UniformReorderRearrangesModelsAndTheSeparatorsFollow) {
    auto prefab = MakeTemplate("Cell")->GetComponent<Cell>();
    auto uniform = std::make_shared<UniformListAdapter<std::string>>(
        Engine::Ref<ZEV::Base::ISetupable<std::string>>(prefab), std::vector<std::string>{"a", "b", "c"},
        false);
    std::vector<NewOrder> uniformRaised, separatorRaised;
    uniform->AddReorderedListener([&](const NewOrder& order) { uniformRaised.push_back(order); });
    // Held by a pointer so that the test can destroy it below while the adapter it wraps lives on.
    auto separators = std::make_unique<SeparatorListAdapter>(uniform, MakeTemplate("Separator"));
    separators->AddReorderedListener([&](const NewOrder& order) { separatorRaised.push_back(order); });

    uniform->Reorder({2, 1, 0});
    EXPECT_EQ(uniform->models, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(uniformRaised, (std::vector<NewOrder>{{2, 1, 0}}));
    // Inner entries are doubled and separators keep their places: 2, 1, 0 becomes 4, 2, 0 at the
    // even positions, with 1 and 3 between them.
    EXPECT_EQ(separatorRaised, (std::vector<NewOrder>{{4, 1, 2, 3, 0}}));

    // An order that reads past the models fails before anything changes.
    EXPECT_THROW(uniform->Reorder({0, 3, 1}), Engine::ArgumentOutOfRangeException);
    // Too short: two entries for three models.
    EXPECT_THROW(uniform->Reorder({0, 1}), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(uniform->models, (std::vector<std::string>{"c", "b", "a"}));
    EXPECT_EQ(uniformRaised.size(), 1u);

    // A separator adapter that is gone no longer listens to the adapter it wrapped.
    const std::size_t handlers = uniform->reordered.Count();
    separators.reset();
    EXPECT_EQ(uniform->reordered.Count(), handlers - 1);
    // The order is valid, so the event is raised; the second list must still hold just the earlier
    // entry.
    uniform->Reorder({1, 0, 2});
    EXPECT_EQ(separatorRaised.size(), 1u);
}

TEST_F(LayoutAdapterTest, UniformAdapterSetsUpTheCellAndCachesBySetting) {
    auto prefab = MakeTemplate("Cell");
    // The last argument chooses the size cache: false gives one size per type, true one per item.
    UniformListAdapter<std::string> fixed(prefab->sceneObject(), {"x", "y"}, false);
    UniformListAdapter<std::string> resizable(prefab->sceneObject(), {"x"}, true);
    // There is a single template, so the type asked for does not matter.
    EXPECT_EQ(fixed.GetPrefabForType(7), prefab);
    EXPECT_EQ(fixed.GetSizeCache(1), SizeCacheType::PerType);
    EXPECT_EQ(resizable.GetSizeCache(0), SizeCacheType::PerItem);
    // The template itself serves as the element, so the model can be read straight from its Cell.
    fixed.Setup(prefab, 1);
    EXPECT_EQ(prefab->GetComponent<Cell>()->model, "y");
    EXPECT_THROW(fixed.Setup(prefab, 2), Engine::ArgumentOutOfRangeException);

    Engine::TemplateScope scope;
    // An object without a component that takes the model is refused at construction, even with no
    // models to show; so is a null component reference.
    auto plain = Engine::SceneObject::CreateUI("Plain");
    EXPECT_THROW(UniformListAdapter<std::string>(plain, {}, false), Engine::NullReferenceException);
    EXPECT_THROW(
        UniformListAdapter<std::string>(Engine::Ref<ZEV::Base::ISetupable<std::string>>(), {}, false),
        Engine::NullReferenceException);
}

TEST_F(LayoutAdapterTest, ReorderedAdapterReadsThroughItsOrder) {
    auto inner = std::make_shared<TypedAdapter>(std::vector<int>{10, 11, 12});
    // The order is shorter than the inner adapter on purpose. Count still reports the inner 3,
    // position 0 reads inner 2 and position 1 reads inner 0, while position 2 has no entry and
    // fails.
    auto order = std::make_shared<std::vector<int>>(std::vector<int>{2, 0});
    ReorderedAdapter adapter(inner, order);
    EXPECT_EQ(adapter.Count(), 3);
    EXPECT_EQ(adapter.GetType(0), 12);
    EXPECT_EQ(adapter.GetType(1), 10);
    EXPECT_THROW(adapter.GetType(2), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(adapter.Setup(ElementRef(), 2), Engine::ArgumentOutOfRangeException);
    // The order is shared: the caller's change shows at once.
    order->push_back(1);
    EXPECT_EQ(adapter.GetType(2), 11);
}

TEST_F(LayoutAdapterTest, DifferentPrefabAdaptersPickTemplatesByModel) {
    auto small = MakeTemplate("Small");
    auto large = MakeTemplate("Large");
    auto prefabs = std::make_shared<PrefabsByType>(PrefabsByType{{0, small}, {1, large}});
    std::vector<std::string> filled;
    // The last callback maps a model to a type and the type selects the template: 5 gives type 0,
    // `small`, and 12 gives type 1, `large`. The other callback fills the element and gets its
    // scene object together with the model at that position.
    DifferentPrefabsListAdapter<int> byObject(
        prefabs, {5, 12},
        [&](const Engine::Ref<Engine::SceneObject>& o, const int& m) {
            filled.push_back(o->name() + ":" + std::to_string(m));
        },
        [](const int& m) { return m >= 10 ? 1 : 0; }, true);
    EXPECT_EQ(byObject.GetType(1), 1);
    EXPECT_EQ(byObject.GetPrefabForType(byObject.GetType(0)), small);
    EXPECT_EQ(byObject.GetSizeCache(0), SizeCacheType::PerItem);
    byObject.Setup(large, 1);
    EXPECT_EQ(filled, (std::vector<std::string>{"Large:12"}));
    // A type without a template throws instead of returning null.
    EXPECT_THROW(byObject.GetPrefabForType(2), Engine::KeyNotFoundException);

    auto cells = std::make_shared<std::map<int, Engine::Ref<Cell>>>(
        std::map<int, Engine::Ref<Cell>>{{3, large->GetComponent<Cell>()}});
    // This form keeps a component per type and hands that component to the callback.
    // GetPrefabForType still returns the layout element of the same object.
    DifferentPrefabsListAdapter<Cell, std::string> byElement(
        cells, {"m"},
        [](const Engine::Ref<Cell>& cell, const std::string& m) { cell->model = "element " + m; },
        [](const std::string&) { return 3; }, false);
    EXPECT_EQ(byElement.GetPrefabForType(3), large);
    EXPECT_EQ(byElement.GetSizeCache(0), SizeCacheType::PerType);
    byElement.Setup(large, 0);
    EXPECT_EQ(large->GetComponent<Cell>()->model, "element m");

    // No fill callback here: the element's own component takes the model, as the Cell shows.
    DifferentPrefabsSetupableListAdapter<std::string> setupable(
        prefabs, {"s"}, [](const std::string&) { return 0; }, false);
    setupable.Setup(small, 0);
    EXPECT_EQ(small->GetComponent<Cell>()->model, "s");
}

TEST_F(LayoutAdapterTest, ConstructorsRefuseMissingParts) {
    auto prefab = MakeTemplate("Cell");
    auto prefabs = std::make_shared<PrefabsByType>(PrefabsByType{{0, prefab}});
    auto getType = [](const int&) { return 0; };
    auto setup = [](const Engine::Ref<Engine::SceneObject>&, const int&) {};
    // MessageOf runs the lambda and returns the text of the exception, so these checks cover both
    // type and wording.
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] {
                  // One null among valid templates is enough for a refusal.
                  PrefabListAdapter({prefab, ElementRef()});
              }),
              "PrefabListAdapter doesn't support null as prefab");
    EXPECT_EQ(MessageOf<Engine::ArgumentException>(
                  [&] { DifferentPrefabsListAdapter<int>(nullptr, {}, setup, getType, false); }),
              "Prefab cannot be null");
    EXPECT_EQ(MessageOf<Engine::ArgumentException>(
                  [&] { DifferentPrefabsListAdapter<int>(prefabs, {}, nullptr, getType, false); }),
              "Setup cannot be null");
    // The map is empty but not null, so the missing callback is what gets refused.
    auto cells = std::make_shared<std::map<int, Engine::Ref<Cell>>>();
    EXPECT_EQ(MessageOf<Engine::ArgumentException>(
                  [&] { DifferentPrefabsListAdapter<Cell, int>(cells, {}, nullptr, getType, false); }),
              "Setup cannot be null");
    // The callback is valid this time and the map is null. The component form reports that as
    // ArgumentNullException, while the object form above answers with a message of its own.
    EXPECT_THROW((DifferentPrefabsListAdapter<Cell, int>(
                     nullptr, {}, [](const Engine::Ref<Cell>&, const int&) {}, getType, false)),
                 Engine::ArgumentNullException);

    // Without templates the adapter is valid and empty.
    PrefabListAdapter none;
    EXPECT_EQ(none.Count(), 0);
    PrefabListAdapter two({prefab, MakeTemplate("Other")});
    // Each template is its own type, so the type equals the position, and type 2 lies past the two
    // templates.
    EXPECT_EQ(two.GetType(1), 1);
    EXPECT_THROW(two.GetPrefabForType(2), Engine::ArgumentOutOfRangeException);
}

} // namespace
