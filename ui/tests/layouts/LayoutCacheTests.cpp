/*
 * Tests how the layout cache hands out, measures, takes back and reuses elements built from an
 * adapter's templates. Each test gives a cache an adapter through Setup, then pops, pushes or
 * measures by position and looks at the children of one parent, where elements stay whether in use
 * or idle. The counting adapter reports one type and one template for all positions and counts its
 * fills, which tells whether a size was measured or remembered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Exceptions.h"
#include "engine/testing/EngineTest.h"
#include "engine/tests/ExceptionMessage.h"
#include "ui/layouts/BaseAdapter.h"
#include "ui/layouts/DynamicLayoutCache.h"
#include "ui/layouts/IDynamicLayoutElementValueReceiver.h"
#include "ui/tests/layouts/LayoutFakes.h"

using namespace ZEV::Layouts;
using namespace LayoutFakes;
using Engine::Testing::MessageOf;

namespace {

// The cache carries no element values and takes none.
static_assert(!std::is_base_of_v<IDynamicLayoutElementValueReceiver, DynamicLayoutCache>);

// `count` positions of one type, one template; counts its set-ups.
class CountingAdapter : public BaseAdapter {
public:
    CountingAdapter(int count, ElementRef prefab, int type = 0)
        : count(count), prefab(std::move(prefab)), type(type) {}
    int Count() const override { return count; }
    int GetType(int) const override { return type; }
    ElementRef GetPrefabForType(int) const override { return prefab; }
    // Throws before counting, so setups holds completed fills only. A failAt of -1 matches no
    // position.
    void Setup(const ElementRef&, int position) override {
        if (position == failAt) throw std::runtime_error("cannot fill");
        ++setups;
    }
    SizeCacheType GetSizeCache(int) const override { return kind; }
    // Depends on the position and differs from the template sizes used here, so a custom size
    // cannot be mistaken for a measured one.
    Engine::Vector2 GetCustomElementSize(int position) const override { return {1.0f * position, 2}; }

    int count;
    ElementRef prefab;
    int type;
    SizeCacheType kind = SizeCacheType::PerType;
    int setups = 0;
    int failAt = -1;
};

class LayoutCacheTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        parent = Engine::SceneObject::CreateUI("Layout")->rectTransform();
        cachePtr = std::make_unique<DynamicLayoutCache>(parent);
    }

    ElementRef parent;
    std::unique_ptr<DynamicLayoutCache> cachePtr;
    DynamicLayoutCache& cache() { return *cachePtr; }
};

TEST_F(LayoutCacheTest, IdleElementsServeTheNextAdapterWithTheSameTemplate) {
    auto cell = MakeTemplate("Cell");
    cache().Setup(std::make_shared<CountingAdapter>(2, cell, 0));
    auto first = cache().Pop(0);
    auto second = cache().Pop(1);
    EXPECT_TRUE(first->sceneObject()->activeSelf());
    EXPECT_EQ(first->parent(), parent);
    cache().Push(first);
    cache().Push(second);
    EXPECT_FALSE(first->sceneObject()->activeSelf());
    cache().Clear();

    // Same template, but type 5 in place of 0: idle elements are matched by template, not by type
    // number. Comparing sets leaves open the order in which they come back.
    cache().Setup(std::make_shared<CountingAdapter>(2, cell, 5));
    std::set<ElementRef> reused{cache().Pop(0), cache().Pop(1)};
    EXPECT_EQ(reused, (std::set<ElementRef>{first, second}));
    EXPECT_EQ(parent->childCount(), 2);

    // A template never used before gets a new element although backups of another one exist.
    for (const auto& element : reused)
        cache().Push(element);
    cache().Clear();
    auto other = MakeTemplate("Other");
    cache().Setup(std::make_shared<CountingAdapter>(1, other));
    auto fresh = cache().Pop(0);
    EXPECT_EQ(reused.count(fresh), 0u);
    EXPECT_EQ(parent->childCount(), 3);
    EXPECT_FALSE(first->sceneObject()->activeSelf());
}

TEST_F(LayoutCacheTest, SizesAreMeasuredAsTheSizeCacheKindSays) {
    struct Case {
        SizeCacheType kind;
        int setupsAfterTwoRounds;
    };
    auto cell = MakeTemplate("Cell", 100, 40);
    // A 100 by 40 cell scaled by 2 and 0.5 must measure 200 by 20, so the element's scale counts
    // in its size.
    cell->SetLocalScale({2, 0.5f, 1});
    // Three positions are measured twice. One fill serves the shared type, three serve the items,
    // without caching each of the 2 x 3 queries fills again, and custom sizes come from the
    // adapter with no fill.
    for (const Case& c : {Case{SizeCacheType::PerType, 1}, Case{SizeCacheType::PerItem, 3},
                          Case{SizeCacheType::Never, 6}, Case{SizeCacheType::Custom, 0}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        // A new cache for each case keeps sizes remembered under one kind from serving the next.
        DynamicLayoutCache sizes(parent);
        auto adapter = std::make_shared<CountingAdapter>(3, cell);
        adapter->kind = c.kind;
        sizes.Setup(adapter);
        for (int round = 0; round < 2; ++round)
            for (int p = 0; p < 3; ++p) {
                Engine::Vector2 size = sizes.GetElementSize(p);
                if (c.kind == SizeCacheType::Custom)
                    EXPECT_EQ(size, Engine::Vector2(1.0f * p, 2));
                else
                    EXPECT_EQ(size, Engine::Vector2(200, 20));
            }
        EXPECT_EQ(adapter->setups, c.setupsAfterTwoRounds);
    }
}

TEST_F(LayoutCacheTest, ExtensionsSeeElementsStartAndStopShowing) {
    auto adapter = std::make_shared<CountingAdapter>(3, MakeTemplate("Cell"));
    // With Never, a size query puts an element to use and takes it back, which is what the
    // extension reports below.
    adapter->kind = SizeCacheType::Never;
    cache().Setup(adapter);
    auto extension = Engine::SceneObject::Create("Extension")->AddComponent<RecordingExtension>();
    cache().AddExtension(extension);
    cache().GetElementSize(2);
    EXPECT_EQ(extension->Take(), (Lines{"enabled 2", "disabled 2"}));

    // Attaching and detaching replay the elements in use.
    auto shown = cache().Pop(1);
    auto late = Engine::SceneObject::Create("Late")->AddComponent<RecordingExtension>();
    cache().AddExtension(late);
    // Only position 1 is in use: the element measured for position 2 has already been returned and
    // is not replayed.
    EXPECT_EQ(late->Take(), (Lines{"enabled 1"}));
    cache().RemoveExtension(late);
    EXPECT_EQ(late->Take(), (Lines{"disabled 1"}));
    cache().Push(shown);
    EXPECT_EQ(extension->Take(), (Lines{"enabled 1", "disabled 1"}));
    EXPECT_TRUE(late->calls.empty());
}

TEST_F(LayoutCacheTest, RefusesForeignElementsAndUnknownSizeKinds) {
    auto adapter = std::make_shared<CountingAdapter>(1, MakeTemplate("Cell"));
    cache().Setup(adapter);
    auto foreign = Engine::SceneObject::CreateUI("Foreign")->rectTransform();
    EXPECT_EQ(MessageOf<Engine::ArgumentException>([&] { cache().Push(foreign); }),
              "Trying to push transform not created with different cache");
    // The kind is read at the query, so changing it after Setup takes effect; 7 matches no known
    // kind and its number ends up in the message.
    adapter->kind = static_cast<SizeCacheType>(7);
    EXPECT_EQ(MessageOf<Engine::ArgumentOutOfRangeException>([&] { cache().GetElementSize(0); }),
              "Specified argument was out of the range of valid values. (Parameter 'Wrong size cache: 7')");
}

TEST_F(LayoutCacheTest, AnElementTheAdapterCannotFillGoesBackToItsPool) {
    auto adapter = std::make_shared<CountingAdapter>(2, MakeTemplate("Cell"));
    adapter->failAt = 1;
    cache().Setup(adapter);
    EXPECT_THROW(cache().Pop(1), std::runtime_error);
    // The exception reaches the caller, but the element made for it remains as an inactive child.
    // The next pop takes it instead of creating another, so the count stays 1.
    ASSERT_EQ(parent->childCount(), 1);
    auto failed = parent->GetChild(0);
    EXPECT_FALSE(failed->sceneObject()->activeSelf());
    EXPECT_EQ(cache().Pop(0), failed);
    EXPECT_EQ(parent->childCount(), 1);
}

} // namespace
