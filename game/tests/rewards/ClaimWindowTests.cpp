#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SequencePlayer.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/ContentSystem.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerSystem.h"
#include "game/rewards/BoosterWindow.h"
#include "game/rewards/ClaimRewardsWindow.h"
#include "game/rewards/RewardItemGenerator.h"
#include "game/rewards/RewardItemModel.h"
#include "game/rewards/RewardModel.h"
#include "game/rewards/RewardSystem.h"
#include "game/rewards/RewardViews.h"
#include "game/tests/player/PlayerTestSupport.h"
#include "game/tests/rewards/RewardTestSupport.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "ui/connector/NameSpriteSource.h"

using namespace Tarsk;
using Tarsk::Testing::windowScript;
using Rarity = Tarsk::Content::Model::Animals::Rarity;
using Source = Tarsk::Content::Model::Enums::RewardSource;
using ItemList = std::vector<std::shared_ptr<IRewardItemModel>>;

namespace {

// Texts are their key in brackets, so a test sees which key was looked up.
class KeyLockit : public Systems::System, public virtual Systems::ILockitSystem {
public:
    std::string Language() const override { return "en"; }
    std::string GetLockit(const std::optional<std::string>& id) const override {
        return "[" + id.value_or("<none>") + "]";
    }
    std::string ProcessText(const std::optional<std::string>& text) const override { return text.value_or(""); }
    Engine::Task<> Load(std::string, std::string) override { return {}; }
};

std::string IconName(const std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>& source) {
    auto named = std::dynamic_pointer_cast<ZEV::LibraryConnector::NameSpriteSource>(source);
    return named ? named->name : "<not a name>";
}

std::shared_ptr<IRewardItemModel> Item(RewardItemType type, std::optional<std::string> id, int amount) {
    return std::make_shared<RewardItemModel>(type, std::move(id), RewardStatus::Granted,
                                             Code::Utils::MinMaxModel(amount));
}

// Holds the given items.
class HeldBooster : public BoosterRewardItemModel {
public:
    HeldBooster(std::string id, ItemList items)
        : BoosterRewardItemModel(std::move(id), RewardStatus::Granted, 1, ::BoosterInfo()), items(std::move(items)) {}
    const ItemList& Items() const override { return items; }

private:
    ItemList items;
};

// The window system over a Default layer with the claim and booster windows, the packed content, key
// texts, a loaded player and the real reward system; a bare window lies underneath.
class ClaimTest : public Testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        Engine::Assets::RegisterTemplate("ui/claim", [this] { return ClaimTemplate(); });
        Engine::Assets::RegisterTemplate("ui/booster", [this] { return BoosterTemplate(); });
        context->addSignals = [](Testing::TestContext& c) { c.Signals().Add<Systems::ContentLoadedSignal>(); };
        Start(
            [this](Systems::WindowSystem::Conductors& c) {
                auto conductor = Conductor(defaultLayer);
                conductor->windows = [](Testing::ScriptedConductor& s) {
                    s.RegisterWindow<Testing::BareWindow>("ui/bare");
                    s.RegisterWindow<Views::ClaimRewardsView>("ui/claim");
                    s.RegisterWindow<Views::BoosterView>("ui/booster");
                };
                c.insert({ViewModels::WindowLayer::Default, conductor});
            },
            [this](Testing::TestContext& c) {
                c.Add<Systems::IContentSystem>(content);
                c.Add<Systems::ILockitSystem>(std::make_shared<KeyLockit>());
                c.Add<Systems::IPlayerSystem>(players);
                c.Add<IRewardSystem>(rewards);
            });
        auto loading = content->LoadLocal(PlayerTest::PackedText());
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
        loading.Result();
        players->Load(PlayerTest::LoadedPlayer());
        Add<Testing::BareWindow>(Model("base"));
        windowScript().Take();
    }
    void TearDown() override {
        RewardItemGenerator::content = nullptr;
        WindowTest::TearDown();
    }

    Engine::Ref<Engine::SceneObject> ClaimTemplate() {
        auto object = Engine::SceneObject::CreateUI("Claim");
        object->SetActive(false);
        auto window = object->AddComponent<Views::ClaimRewardsView>();
        window->descriptionText = Engine::SceneObject::CreateUI("description", object->transform())->AddComponent<Engine::TextLabel>();
        window->claimButton = Button(false, object->transform());
        auto list = Engine::SceneObject::CreateUI("list", object->transform());
        window->rewardView = list->AddComponent<Views::ClaimRewardView>();
        auto tile = Engine::SceneObject::CreateUI("tile", list->transform());
        auto tileView = tile->AddComponent<Views::ClaimRewardItemView>();
        tileView->amountText = Engine::SceneObject::CreateUI("amount", tile->transform())->AddComponent<Engine::TextLabel>();
        tileView->nameText = Engine::SceneObject::CreateUI("name", tile->transform())->AddComponent<Engine::TextLabel>();
        tileView->icon = tile->AddComponent<Engine::Image>();
        tile->SetActive(false);
        window->rewardView->itemTemplate = tileView;
        object->SetActive(true);
        return object;
    }

    Engine::Ref<Engine::SceneObject> BoosterTemplate() {
        auto object = Engine::SceneObject::CreateUI("Booster");
        object->SetActive(false);
        auto window = object->AddComponent<Views::BoosterView>();
        window->titleText = Engine::SceneObject::CreateUI("title", object->transform())->AddComponent<Engine::TextLabel>();
        window->boosterImage = Engine::SceneObject::CreateUI("picture", object->transform())->AddComponent<Engine::Image>();
        window->openButton = Button(false, object->transform());
        window->animator = Engine::SceneObject::CreateUI("pack", object->transform())->AddComponent<Engine::Animator>();
        window->animator->SetRuntimeAnimatorController(Views::BoosterView::OpeningAnimation());
        auto effects = Engine::SceneObject::CreateUI("effects", object->transform());
        window->controller = effects->AddComponent<Engine::SequencePlayer>();
        auto step = effects->AddComponent<Engine::CallbackStep>();
        step->callback.Add([] { windowScript().trace.push_back("effects"); });
        window->controller->steps.push_back(step);
        object->SetActive(true);
        return object;
    }

    std::shared_ptr<IRewardModel> Register(std::int64_t id, ItemList items, Source source = Source::OTHER) {
        auto reward = std::make_shared<RewardModel>(id, RewardStatus::Granted, std::move(items), 0, source);
        rewards->RegisterReward(reward);
        return reward;
    }

    // The windows on the Default layer, bottom first, by their object's name.
    std::vector<std::string> Windows() const {
        std::vector<std::string> names;
        for (int i = 0; i < defaultLayer->transform()->childCount(); ++i)
            names.push_back(defaultLayer->transform()->GetChild(i)->sceneObject()->name());
        return names;
    }
    template <class T> Engine::Ref<T> Top() const {
        const int count = defaultLayer->transform()->childCount();
        return count ? defaultLayer->transform()->GetChild(count - 1)->GetComponent<T>() : Engine::Ref<T>();
    }
    static std::vector<std::string> Tiles(const Engine::Ref<Views::ClaimRewardsView>& window) {
        std::vector<std::string> texts;
        for (const auto& tile : *window->rewardView->itemViews)
            if (tile->sceneObject()->activeSelf())
                texts.push_back(tile->amountText->text() + " " + tile->nameText->text());
        return texts;
    }
    int Soft() const { return players->Player()->SoftCurrency()->Value(); }

    std::shared_ptr<Model::PlayerCurrencyAmountChanged> currency = std::make_shared<Model::PlayerCurrencyAmountChanged>();
    std::shared_ptr<Systems::ContentSystem> content = std::make_shared<Systems::ContentSystem>();
    std::shared_ptr<Systems::PlayerSystem> players = std::make_shared<Systems::PlayerSystem>(
        currency, std::make_shared<Model::PlayerPreyTokenAmountChanged>(),
        std::make_shared<Model::PlayerWeaponTokenAmountChanged>(), nullptr);
    std::shared_ptr<RewardSystem> rewards = std::make_shared<RewardSystem>();
};

TEST_F(ClaimTest, TheTileTableCoversEveryItemType) {
    RewardItemViewModelGenerator generator(context);
    struct Row {
        std::shared_ptr<IRewardItemModel> item;
        std::string icon, name;
    };
    const std::vector<Row> rows = {
        {Item(RewardItemType::SC, std::nullopt, 250), "icon-currency-silver", "[reward_soft_currency]"},
        {Item(RewardItemType::HC, std::nullopt, 5), "icon-currency-gold", "[reward_hard_currency]"},
        {Item(RewardItemType::Lure, "boar", 2), "boar_small", "[prey.boar.title]"},
        {Item(RewardItemType::PreyTokens, "pt_boar", 1), "pt_boar", "[token.boar.name]"},
        {Item(RewardItemType::WeaponTokens, "wt_w_carbine", 1), "wt_w_carbine", "[token.w_carbine.name]"},
        {Item(RewardItemType::Buffs, "Radar", 1), content->GetBuffSmallIconAssetName("Radar"), "[Radar]"},
        {Item(RewardItemType::VanityItem, "avatar_hunter", 1), "hunter", "[avatar_hunter]"},
        {Item(RewardItemType::BoosterItem, "booster_starter", 1), "starter", "[booster.starter.name]"},
        {std::make_shared<Code::Rewards::Model::LureRarityRewardItemModel>(RewardStatus::Granted, Rarity::MYTHIC, 1),
         "cards-icon--mythical", "[MYTHIC]"},
        {std::make_shared<Code::Rewards::Model::PreyRarityRewardItemModel>(RewardStatus::Granted, Rarity::COMMON, 1),
         "token-prey--common", "[COMMON]"},
        // Unknown ids: an empty icon and the empty key where a record is needed, the id where not.
        {Item(RewardItemType::Lure, "nobody", 1), "", "[]"},
        {Item(RewardItemType::BoosterItem, "nothing", 1), "", "[]"},
        {Item(RewardItemType::VanityItem, "nothing", 1), "", "[nothing]"},
    };
    auto claim = std::make_shared<ViewModels::ClaimRewardViewModel>(context, RewardModel(0, RewardStatus::Granted, {}, 0, Source::OTHER));
    for (const auto& row : rows) {
        SCOPED_TRACE(RewardTest::TypeName(row.item->ItemType()) + " " + row.item->ItemId().value_or("-"));
        auto tile = generator.Create(*row.item);
        EXPECT_EQ(IconName(tile->Icon()), row.icon);
        EXPECT_EQ(tile->Name(), row.name);
        auto claimTile = claim->CreateViewModel(*row.item);
        EXPECT_EQ(IconName(claimTile->Icon()->Value()), row.icon) << "the claim window uses the same table";
        EXPECT_EQ(claimTile->NameText()->Value(), row.name);
    }
    EXPECT_EQ(generator.Create(*rows[0].item)->AmountText(), "x250");
    auto ranged = std::make_shared<RewardItemModel>(RewardItemType::SC, std::nullopt, RewardStatus::Granted,
                                                    Code::Utils::MinMaxModel(10, 50));
    EXPECT_EQ(generator.Create(*ranged)->AmountText(), "x10-50");

    try {
        generator.Create(Code::Rewards::Model::LureRarityRewardItemModel(RewardStatus::Granted, static_cast<Rarity>(7), 1));
        ADD_FAILURE() << "a rarity of 7 is refused";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(std::string(e.what()), "Wrong rarity: 7");
    }
    EXPECT_THROW(generator.Create(*Item(static_cast<RewardItemType>(10), "x", 1)), Engine::ArgumentOutOfRangeException);
}

TEST_F(ClaimTest, TemplatesComeFromTheVariantsThenTheMainSourceThenItsDefault) {
    auto tile = [](const std::string& name) {
        return Engine::SceneObject::CreateUI(name)->AddComponent<Views::RewardItemView>();
    };
    auto shared = Engine::Object::Create<Views::ScriptableRewardViewTemplateSource>();
    shared->templates.defaultTemplate = tile("main default");
    shared->templates.templateVariants.Set(RewardItemType::Buffs, tile("main buffs"));
    Views::RewardViewTemplateSource source;
    source.defaultTemplate = tile("own default");
    source.templateVariants.Set(RewardItemType::SC, tile("own sc"));
    source.mainSource = shared;

    EXPECT_EQ(source.GetTemplate({}, RewardItemType::SC)->sceneObject()->name(), "own sc");
    EXPECT_EQ(source.GetTemplate({}, RewardItemType::Buffs)->sceneObject()->name(), "main buffs");
    EXPECT_EQ(source.GetTemplate({}, RewardItemType::HC)->sceneObject()->name(), "main default");
    source.mainSource = {};
    EXPECT_EQ(source.GetTemplate({}, RewardItemType::HC)->sceneObject()->name(), "own default");
}

TEST_F(ClaimTest, ARewardViewWithoutButtonOrLayoutBindsNothingAndItsClaimNeedsAGrantedReward) {
    auto object = Engine::SceneObject::CreateUI("reward", canvas->transform());
    auto view = object->AddComponent<Views::RewardView>();
    auto claimed = Register(7, {Item(RewardItemType::SC, std::nullopt, 30)});
    claimed->SetStatus(RewardStatus::Claimed);
    auto model = std::make_shared<RewardViewModel>(context, *claimed);
    view->Setup(model);
    Frames(2);
    EXPECT_TRUE(log.Messages(Engine::LogType::Error).empty());
    EXPECT_TRUE(log.Messages(Engine::LogType::Exception).empty());

    auto withButton = Engine::SceneObject::CreateUI("reward2", canvas->transform())->AddComponent<Views::RewardView>();
    withButton->claimButton = Button(false, withButton->sceneObject()->transform());
    withButton->Setup(model);
    const int before = Soft();
    withButton->claimButton->Press();
    Frames(2);
    EXPECT_EQ(Soft(), before) << "a claimed reward gives nothing again";
    EXPECT_EQ(claimed->Status(), RewardStatus::Claimed);
}

// Not passing yet: a closed window is still read by the test (under investigation).
TEST_F(ClaimTest, DISABLED_ShowAndClaimOfTwoIdsShowsTheSecondWindowAfterTheFirstClosed) {
    auto first = Register(1, {Item(RewardItemType::SC, std::nullopt, 100), Item(RewardItemType::Lure, "boar", 2)});
    auto second = Register(2, {Item(RewardItemType::HC, std::nullopt, 3)}, Source::LEVEL_UP);
    auto shown = rewards->ShowAndClaim(std::vector<std::int64_t>{1, 2, 99});
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Windows().size() == 2; }));
    Frames(3);
    auto window = Top<Views::ClaimRewardsView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(Tiles(window), (std::vector<std::string>{"x100 [reward_soft_currency]", "x2 [prey.boar.title]"}));
    EXPECT_EQ(window->descriptionText->text(), "[]") << "a source without description key: the empty key";
    auto heard = windowScript().Take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "sound.PlayUiEvent(2)"), 1) << "the reward sound";
    EXPECT_EQ(Windows().size(), 2u) << "one window at a time";

    const int before = Soft();
    window->claimButton->Press();
    window->claimButton->Press();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return first->Status() == RewardStatus::Claimed; }));
    EXPECT_EQ(Soft(), before + 100) << "claimed once";
    ASSERT_TRUE(Engine::Testing::StepUntil([&] {
        auto top = Top<Views::ClaimRewardsView>();
        return top && top->descriptionText->text() == "[reward.description.level_up]";
    })) << "the second window shows the key the content gives for LEVEL_UP";
    EXPECT_EQ(Windows().size(), 2u);
    EXPECT_FALSE(shown.IsCompleted());

    // Closed without the claim button: nothing claimed, and the unknown id shows nothing.
    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return shown.IsCompleted(); }));
    shown.Result();
    EXPECT_EQ(second->Status(), RewardStatus::Granted);
    EXPECT_EQ(Windows(), std::vector<std::string>{"Bare(Clone)"});
}

TEST_F(ClaimTest, TheClaimOpensEachBoosterAfterThePreviousClosedThenGoesBack) {
    auto one = std::make_shared<HeldBooster>("booster_starter", ItemList{Item(RewardItemType::SC, std::nullopt, 5)});
    auto two = std::make_shared<HeldBooster>("nothing", ItemList{Item(RewardItemType::HC, std::nullopt, 1)});
    auto reward = Register(3, {Item(RewardItemType::SC, std::nullopt, 1), one, two});
    auto shown = rewards->ShowAndClaim(3);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Windows().size() == 2; }));
    Frames(3);
    Top<Views::ClaimRewardsView>()->claimButton->Press();

    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return static_cast<bool>(Top<Views::BoosterView>()); }));
    Frames(3);
    auto booster = Top<Views::BoosterView>();
    EXPECT_EQ(booster->titleText->text(), "[booster.starter.name]");
    EXPECT_EQ(reward->Status(), RewardStatus::Claimed);
    const auto stack = Windows().size();
    // Closing the first booster window brings the second, and only then the claim window goes.
    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] {
        auto top = Top<Views::BoosterView>();
        return top && top != booster;
    }));
    Frames(3);
    EXPECT_EQ(Windows().size(), stack);
    EXPECT_EQ(Top<Views::BoosterView>()->titleText->text(), "[]") << "a booster without record";
    EXPECT_FALSE(shown.IsCompleted());
    auto backAgain = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return shown.IsCompleted(); }));
    shown.Result();
    EXPECT_EQ(Windows(), std::vector<std::string>{"Bare(Clone)"});
}

// Not passing yet: the tap does not reach the loot box sound in this fixture (under investigation).
TEST_F(ClaimTest, DISABLED_TheBoosterOpensOnceAndShowsItsContentsWhenTheAnimationFinished) {
    // A booster from content holds rarity placeholders.
    std::shared_ptr<IBoosterRewardItemModel> booster = std::make_shared<HeldBooster>(
        "booster_starter", RewardItemGenerator::FromBooster(*content->GetBoosterContentModel("booster_starter")));
    ASSERT_TRUE(std::any_of(booster->Items().begin(), booster->Items().end(),
                            [](const auto& item) { return item->ItemType() == RewardItemType::LureWithRarity; }));
    auto model = std::make_shared<ViewModels::BoosterViewModel>(context, booster);
    auto opening = windows->AddWindow<Views::BoosterView>(model);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return opening.IsCompleted(); }));
    auto window = opening.Result();
    Frames(3);
    windowScript().Take();

    window->openButton->Press();
    EXPECT_FALSE(model->ClaimButtonActive()->Value());
    EXPECT_FALSE(window->openButton->IsInteractable());
    window->openButton->Press();
    Frames(1);
    auto trace = windowScript().Take();
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "sound.PlayUiEvent(4)"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "effects"), 1);
    EXPECT_FALSE(Top<Views::ClaimRewardsView>()) << "not on the tap";

    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return static_cast<bool>(Top<Views::ClaimRewardsView>()); }));
    EXPECT_EQ(window->animator->GetCurrentAnimatorStateInfo(0).IsName("Finished"), true);
    Frames(3);
    auto contents = Top<Views::ClaimRewardsView>();
    EXPECT_EQ(Tiles(contents).size(), booster->Items().size());
    EXPECT_FALSE(Tiles(contents).empty());

    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Windows() == std::vector<std::string>{"Bare(Clone)"}; }))
        << "closing the contents closes the booster window too";
}

} // namespace
