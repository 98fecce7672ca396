// The offer pack transition between the shop and an offer's preview, on the virtual clock: a grid card
// and the preview's card sharing the morph target name, the preview's reward tiles and description
// block inside a laid-out column.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "game/rewards/RewardViews.h"
#include "game/ui/TarskMorpher.h"
#include "metagame/screens/shop/ShopItemPreviewView.h"
#include "metagame/screens/shop/ShopOfferPackDetailTransitionAnimation.h"
#include "metagame/screens/shop/ShopView.h"

namespace {

using Engine::Ref;
using Engine::SceneObject;
using Tarsk::Views::ShopOfferPackDetailTransitionAnimation;
using ZEV::WindowManager::TransitionType;

// The virtual clock moves 0.05 s per step, so the 0.2 s slide set in SetUp takes four steps and
// the 0.4 s morph eight.
constexpr float kFrame = 0.05f;

// A test adds its tiles with Rewards, reads the laid-out positions with Placed, starts the
// transition with Run and then advances with Until. Tiles must exist before Placed, because its
// step is what gives the layout a chance to position them.
class ShopTransitionTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto shopObject = SceneObject::CreateUI("Shop");
        shop = shopObject->AddComponent<Tarsk::Views::ShopView>();
        Card("GridCard", shopObject->transform());
        auto previewObject = SceneObject::CreateUI("Preview");
        preview = previewObject->AddComponent<Tarsk::Views::ShopItemPreviewView>();
        auto column = SceneObject::CreateUI("MainLayout", previewObject->transform());
        column->AddComponent<Engine::VerticalLayoutGroup>();
        column->AddComponent<Engine::ContentSizeFitter>();
        mainLayout = column->GetComponent<Engine::RectTransform>();
        Card("Card", column->transform());
        descriptionBlock = SceneObject::CreateUI("Description", column->transform())->GetComponent<Engine::RectTransform>();
        transition = previewObject->AddComponent<ShopOfferPackDetailTransitionAnimation>();
        transition->mainLayout = mainLayout;
        transition->description = descriptionBlock;
        // The morph lasts longer than the slide, which leaves a gap between 0.2 s and 0.4 s. The
        // tests look at 0.3 s, when the tiles have stopped but the task is still running.
        transition->morphDuration = 0.4f;
        transition->rewardsAnimationTime = 0.2f;
        transition->rewardsAnimationDelta = 100;
    }

    static void Card(const char* name, const Ref<Engine::Transform>& parent) {
        auto target = SceneObject::CreateUI(name, parent)->AddComponent<Tarsk::Code::TarskMorpher::TarskMorphTarget>();
        target->SetTargetName("detail_item");
    }
    // Reward tiles in the preview's column.
    void Rewards(int count) {
        for (int i = 0; i < count; ++i) {
            auto tile = SceneObject::CreateUI("Reward", mainLayout->transform())->AddComponent<Tarsk::Views::RewardItemView>();
            rewards.push_back(tile->GetComponent<Engine::RectTransform>());
        }
    }
    // Where the column's layout places the tiles and the description.
    std::vector<float> Placed() {
        // The step comes before the reading because new tiles have no layout position until a
        // frame has run. This frame is not added to `elapsed`.
        Engine::Application::Step(kFrame);
        return Xs();
    }
    // Each tile moved by `rewardsBy`, the description by `descriptionBy`.
    static std::vector<float> Moved(std::vector<float> xs, float rewardsBy, float descriptionBy) {
        // The last entry is the description, so the loop stops one short of it. Writing `i + 1 <
        // xs.size()` avoids the unsigned wrap that `xs.size() - 1` would have on an empty list.
        // With no tiles the list has one entry and the loop does nothing.
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) xs[i] += rewardsBy;
        xs.back() += descriptionBy;
        return xs;
    }

    Engine::Task<> Run(TransitionType type) {
        const ZEV::WindowManager::WindowRef grid(shop);
        const ZEV::WindowManager::WindowRef detail(preview);
        // Opening runs from the grid to the detail window, while Back and Change run from the
        // detail window to the grid.
        return type == TransitionType::Add ? transition->Run(grid, detail, type) : transition->Run(detail, grid, type);
    }
    std::vector<float> Xs() const {
        std::vector<float> xs;
        // Tiles come first and the description last, whatever their order in the column. Moved and
        // the indexes used in the tests depend on this order.
        for (const auto& reward : rewards) xs.push_back(reward->position().x);
        xs.push_back(descriptionBlock->position().x);
        return xs;
    }
    bool LayoutOn() const { return mainLayout->GetComponent<Engine::VerticalLayoutGroup>()->enabled(); }
    bool FitterOn() const { return mainLayout->GetComponent<Engine::ContentSizeFitter>()->enabled(); }
    // Frames until `seconds` of game time have passed since the last call.
    void Until(float seconds) {
        // `seconds` is compared with the running total in `elapsed`, so Until(0.1f) followed by
        // Until(0.3f) steps two frames and then four. The half frame of tolerance keeps rounding
        // in the sum of 0.05 steps from adding or dropping a frame.
        while (elapsed + kFrame / 2 < seconds) {
            Engine::Application::Step(kFrame);
            elapsed += kFrame;
        }
    }

    Ref<Tarsk::Views::ShopView> shop;
    Ref<Tarsk::Views::ShopItemPreviewView> preview;
    Ref<Engine::RectTransform> mainLayout;
    Ref<Engine::RectTransform> descriptionBlock;
    std::vector<Ref<Engine::RectTransform>> rewards;
    Ref<ShopOfferPackDetailTransitionAnimation> transition;
    float elapsed = 0;
};

TEST_F(ShopTransitionTest, OpeningShiftsRewardsAndDescriptionApartAndSlidesThemBackWhileTheLayoutIsOff) {
    Rewards(2);
    const std::vector<float> placed = Placed();
    auto opening = Run(TransitionType::Add);
    const std::vector<float> apart = Moved(placed, 100, -100);
    // No frame has run since Run was called, so the shift must happen inside the call itself.
    // Otherwise the tiles would show unshifted for a moment.
    EXPECT_EQ(Xs(), apart) << "rewards right, description left, at once";
    EXPECT_FALSE(LayoutOn());
    EXPECT_FALSE(FitterOn());
    Until(0.1f);
    // With two tiles, index 0 is a tile and index 2 the description. The checks ask for a place
    // strictly between start and end, so they hold for different easing curves.
    const std::vector<float> halfway = Xs();
    EXPECT_GT(halfway[0], placed[0]);
    EXPECT_LT(halfway[0], apart[0]);
    EXPECT_LT(halfway[2], placed[2]);
    EXPECT_GT(halfway[2], apart[2]);
    Until(0.3f);
    EXPECT_EQ(Xs(), placed) << "back where the layout placed them";
    EXPECT_FALSE(opening.IsCompleted()) << "the morph still runs";
    EXPECT_FALSE(LayoutOn());
    Until(0.5f);
    ASSERT_TRUE(opening.IsCompletedSuccessfully());
    EXPECT_TRUE(LayoutOn());
    EXPECT_TRUE(FitterOn());
    EXPECT_EQ(Xs(), placed);
}

TEST_F(ShopTransitionTest, LeavingSlidesRewardsOutRightAndTheDescriptionOutLeftForBackAndChange) {
    Rewards(2);
    for (TransitionType type : {TransitionType::Back, TransitionType::Change}) {
        const std::vector<float> placed = Placed();
        // Until counts from this total. Left at 0.5 from the first round, it would make the second
        // round's calls return without stepping.
        elapsed = 0;
        auto leaving = Run(type);
        EXPECT_EQ(Xs(), placed) << "nothing jumps";
        EXPECT_FALSE(LayoutOn());
        Until(0.3f);
        EXPECT_EQ(Xs(), Moved(placed, 100, -100)) << "rewards out right, description out left";
        EXPECT_FALSE(leaving.IsCompleted());
        Until(0.5f);
        ASSERT_TRUE(leaving.IsCompletedSuccessfully());
        EXPECT_TRUE(LayoutOn());
    }
}

TEST_F(ShopTransitionTest, SlidesLongerThanTheMorphKeepTheLayoutOffUntilTheyEnd) {
    Rewards(1);
    // The slide now outlasts the 0.4 s morph, so the end of the task and the return of the layout
    // fall at different times. Code that awaits the task cannot take the layout to be on again.
    transition->rewardsAnimationTime = 0.6f;
    const std::vector<float> placed = Placed();
    auto opening = Run(TransitionType::Add);
    Until(0.45f);
    EXPECT_TRUE(opening.IsCompletedSuccessfully()) << "the task ends with the morph";
    Until(0.5f);
    EXPECT_FALSE(LayoutOn()) << "a layout switched on now would snap the sliding tiles";
    EXPECT_NE(Xs(), placed);
    // This is 0.1 s past the end of the slide, and by then both components must be back on.
    Until(0.7f);
    EXPECT_TRUE(LayoutOn());
    EXPECT_TRUE(FitterOn());
    EXPECT_EQ(Xs(), placed);
}

TEST_F(ShopTransitionTest, WithoutRewardTilesOnlyTheDescriptionSlidesAndTheCardMorphs) {
    const std::vector<float> placed = Placed();
    auto opening = Run(TransitionType::Add);
    // Placed returned one entry, the description, so the tile offset of 0 is never applied.
    EXPECT_EQ(Xs(), Moved(placed, 0, -100));
    Until(0.3f);
    EXPECT_EQ(Xs(), placed);
    EXPECT_FALSE(opening.IsCompleted()) << "the card's morph lasts its duration";
    Until(0.5f);
    EXPECT_TRUE(opening.IsCompletedSuccessfully());
    EXPECT_TRUE(LayoutOn());
}

} // namespace
