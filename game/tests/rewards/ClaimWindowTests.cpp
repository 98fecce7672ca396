/*
 * Runs reward claiming through real windows: ShowAndClaim puts a granted reward into a claim
 * window, its button starts the claim, boosters in the reward then open windows of their own, and
 * the returned task ends when the last of them is gone. The fixture loads content and a player and
 * slips in a reward system that counts claims and can hold them back. Windows, bindings and tasks
 * advance as frames are stepped, so the tests act, step or wait for a condition, and then compare
 * window stack, tiles, balance and script trace. Smaller tests cover the tile table, template
 * choice and booster look-ups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/SequencePlayer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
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
#include "ui/layouts/UnityLayoutWrapper.h"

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
    // A missing key and an empty one give different texts, so a test expecting [] shows that a key
    // was passed and that it was empty.
    std::string GetLockit(const std::optional<std::string>& id) const override {
        return "[" + id.value_or("<none>") + "]";
    }
    std::string ProcessText(const std::optional<std::string>& text) const override { return text.value_or(""); }
    Engine::Task<> Load(std::string, std::string) override { return {}; }
};

// Null and any other kind of source both fail the cast and give the same placeholder, so a wrong
// icon shows up as a text mismatch instead of a null dereference.
std::string IconName(const std::shared_ptr<ZEV::LibraryConnector::ISpriteSource>& source) {
    auto named = std::dynamic_pointer_cast<ZEV::LibraryConnector::NameSpriteSource>(source);
    return named ? named->name : "<not a name>";
}

// A single amount is a range with equal ends, which the tiles show as one number.
std::shared_ptr<IRewardItemModel> Item(RewardItemType type, std::optional<std::string> id, int amount) {
    return std::make_shared<RewardItemModel>(type, std::move(id), RewardStatus::Granted,
                                             Code::Utils::MinMaxModel(amount));
}

// Holds the given items.
class HeldBooster : public BoosterRewardItemModel {
public:
    // The parameter hides the member of the same name: the initializer moves the argument. The
    // base class is given an amount of 1 and an empty BoosterInfo.
    HeldBooster(std::string id, ItemList items)
        : BoosterRewardItemModel(std::move(id), RewardStatus::Granted, 1, ::BoosterInfo()), items(std::move(items)) {}
    const ItemList& Items() const override { return items; }

private:
    ItemList items;
};

// Confirms each claim before making it, as the metagame's reward system does with the backend; the
// confirmation is held while `hold` is set.
class ConfirmingRewardSystem : public RewardSystem {
public:
    using RewardSystem::Claim;
    // Overriding one Claim would hide any other overloads of the base class, hence the using
    // declaration above. The reward changes in the qualified base call at the end, so while a
    // claim is held its status stays Granted.
    Engine::Task<> Claim(std::int64_t id) override {
        // Counted before the wait, so a test can tell a claim under way from one that never
        // started.
        ++claims;
        if (hold) {
            Engine::Task<> confirmed = hold->Task();
            co_await confirmed;
        }
        Engine::Task<> claim = RewardSystem::Claim(id);
        co_await claim;
    }
    int claims = 0;
    // Has to be set before the claim starts, since a claim looks at it once; TrySetResult then
    // lets the waiting claim continue.
    std::optional<Engine::TaskCompletionSource<>> hold;
};

// The window system over a Default layer with the claim and booster windows, the packed content, key
// texts, a loaded player and a reward system derived from the real one; a bare window lies underneath.
class ClaimTest : public Testing::WindowTest {
protected:
    // The order matters: templates, the picture and the extra signal are in place before Start,
    // content is loaded before the player, and the bare window comes last, when there is a window
    // system to add it to.
    void SetUp() override {
        WindowTest::SetUp();
        Engine::Assets::RegisterTemplate("ui/claim", [this] { return ClaimTemplate(); });
        Engine::Assets::RegisterTemplate("ui/booster", [this] { return BoosterTemplate(); });
        // The booster test compares the sprite object itself, so the size of the texture does not
        // matter. It is registered under starter, the icon name the content gives for
        // booster_starter.
        starterPicture = Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8), Engine::Rect(0, 0, 8, 8));
        Engine::Assets::RegisterAsset("starter", starterPicture);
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
                // Added under the interface, so code that asks the context for an IRewardSystem
                // reaches the one that counts and holds claims.
                c.Add<IRewardSystem>(rewards);
            });
        auto loading = content->LoadLocal(PlayerTest::PackedText());
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against
        // half-loaded content.
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
        loading.Result();
        players->Load(PlayerTest::LoadedPlayer());
        Add<Testing::BareWindow>(Model("base"));
        // Drops what opening the bare window left in the trace, so a test's counts start from
        // zero.
        windowScript().Take();
    }
    void TearDown() override {
        // A static member outlives the fixture; without the reset it would still refer to this
        // test's content in the next one.
        RewardItemGenerator::content = nullptr;
        WindowTest::TearDown();
    }

    Engine::Ref<Engine::SceneObject> ClaimTemplate() {
        auto object = Engine::SceneObject::CreateUI("Claim");
        // Inactive while its fields are filled and switched on as the last step, so the window is
        // never active with some of them unset. BoosterTemplate does the same.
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
        // Stays inactive because it is the template for the tiles, not one of them.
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
        // The view supplies the animation itself, with the states Opening and Finished that the
        // opening test looks for.
        window->animator->SetRuntimeAnimatorController(Views::BoosterView::OpeningAnimation());
        auto effects = Engine::SceneObject::CreateUI("effects", object->transform());
        window->controller = effects->AddComponent<Engine::SequencePlayer>();
        window->controller->steps.push_back(effects->AddComponent<Engine::CallbackStep>());
        object->SetActive(true);
        return object;
    }

    // A reward has to be registered before it can be claimed by id. The default source OTHER has
    // no description key, so the window's description then reads [].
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
        // The last child is the uppermost window. The result is empty when the layer has no
        // windows and also when the top one is of another type, so a wait on Top ends when a
        // window of the wanted type has come to the top.
        const int count = defaultLayer->transform()->childCount();
        return count ? defaultLayer->transform()->GetChild(count - 1)->GetComponent<T>() : Engine::Ref<T>();
    }
    static std::vector<std::string> Tiles(const Engine::Ref<Views::ClaimRewardsView>& window) {
        // Each text is the amount, a space and the name, such as x2 [prey.boar.title]; inactive
        // tiles are skipped. Call it after the window has had some frames to build its views.
        std::vector<std::string> texts;
        for (const auto& tile : *window->rewardView->itemViews)
            if (tile->sceneObject()->activeSelf())
                texts.push_back(tile->amountText->text() + " " + tile->nameText->text());
        return texts;
    }
    int Soft() const { return players->Player()->SoftCurrency()->Value(); }

    // Declared before players, whose initializer takes it: members are initialized in the order of
    // declaration, and moving this one down would hand over a member not yet constructed.
    std::shared_ptr<Model::PlayerCurrencyAmountChanged> currency = std::make_shared<Model::PlayerCurrencyAmountChanged>();
    std::shared_ptr<Systems::ContentSystem> content = std::make_shared<Systems::ContentSystem>();
    std::shared_ptr<Systems::PlayerSystem> players = std::make_shared<Systems::PlayerSystem>(
        currency, std::make_shared<Model::PlayerPreyTokenAmountChanged>(),
        std::make_shared<Model::PlayerWeaponTokenAmountChanged>(), nullptr);
    // The picture of booster_starter.
    Engine::Ref<Engine::Sprite> starterPicture;
    std::shared_ptr<ConfirmingRewardSystem> rewards = std::make_shared<ConfirmingRewardSystem>();
};

TEST_F(ClaimTest, TheTileTableCoversEveryItemType) {
    RewardItemViewModelGenerator generator(context);
    struct Row {
        std::shared_ptr<IRewardItemModel> item;
        std::string icon, name;
    };
    // Currencies need no id, as icon and name follow from the type, and the rarity items go by
    // their rarity. The others go by id, where the text is looked up either under a key from the
    // content, as boar gives prey.boar.title, or under the id itself, as with Radar.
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
    // With different ends the amount is shown as a range, 10 and 50 giving x10-50, where equal
    // ends gave x250.
    auto ranged = std::make_shared<RewardItemModel>(RewardItemType::SC, std::nullopt, RewardStatus::Granted,
                                                    Code::Utils::MinMaxModel(10, 50));
    EXPECT_EQ(generator.Create(*ranged)->AmountText(), "x10-50");

    try {
        // Caught by hand rather than with EXPECT_THROW because the message, with the refused
        // number in it, is part of the check.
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
    // From here the look-up goes own variant, main source's variant, main source's default, own
    // default. HC has no variant in either, so it ends at "main default", and "own default" comes
    // into play once the main source is removed.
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
    // Set directly, without going through the reward system.
    claimed->SetStatus(RewardStatus::Claimed);
    auto model = std::make_shared<RewardViewModel>(context, *claimed);
    view->Setup(model);
    Frames(2);
    // Two frames have passed, so a failed binding to a missing button or layout would have been
    // logged by now.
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

TEST_F(ClaimTest, ARewardViewLaysItsTilesOutWithTheTemplateOfEachKindAndClaims) {
    auto tile = [](const std::string& name, bool named) {
        auto object = Engine::SceneObject::CreateUI(name);
        object->SetActive(false);
        auto view = object->AddComponent<Views::RewardItemView>();
        view->amountText = Engine::SceneObject::CreateUI("amount", object->transform())->AddComponent<Engine::TextLabel>();
        view->icon = object->AddComponent<Engine::Image>();
        // Left unset for the coin template, which shows that a view without a name text works and
        // makes its line below end at the amount: coin x10.
        if (named)
            view->nameText = Engine::SceneObject::CreateUI("name", object->transform())->AddComponent<Engine::TextLabel>();
        return view;
    };
    auto object = Engine::SceneObject::CreateUI("reward", canvas->transform());
    auto tiles = Engine::SceneObject::CreateUI("tiles", object->transform());
    auto layout = tiles->AddComponent<ZEV::Layouts::UnityLayoutWrapper>();
    auto view = object->AddComponent<Views::RewardView>();
    // The view is given the object that carries the layout component, not the component.
    view->layout = tiles;
    view->templates.defaultTemplate = tile("plain", true);
    view->templates.templateVariants.Set(RewardItemType::SC, tile("coin", false));
    view->claimButton = Button(false, object->transform());
    // SC has its own variant and gets the coin tile; the lure and HC have none and fall back to
    // the plain default.
    auto reward = Register(8, {Item(RewardItemType::SC, std::nullopt, 10), Item(RewardItemType::Lure, "boar", 1),
                               Item(RewardItemType::HC, std::nullopt, 2)});
    view->Setup(std::make_shared<RewardViewModel>(context, *reward));
    Frames(2);

    auto created = layout->CreatedElements();
    // Sorted by position, because the expected list is in layout order and the order of creation
    // is not part of the check.
    std::sort(created.begin(), created.end(), [](const auto& a, const auto& b) { return a.Position() < b.Position(); });
    std::vector<std::string> shown;
    for (const auto& element : created) {
        auto tileView = element.RectTransform()->GetComponent<Views::RewardItemView>();
        // The template's name, without the clone's suffix.
        const std::string name = element.RectTransform()->sceneObject()->name();
        // A clone named coin(Clone) is cut to coin; without a bracket, find gives npos and substr
        // keeps the whole name.
        std::string line = name.substr(0, name.find('('));
        line += " ";
        line += tileView->amountText->text();
        if (tileView->nameText) {
            line += " ";
            line += tileView->nameText->text();
        }
        shown.push_back(line);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"coin x10", "plain x1 [prey.boar.title]", "plain x2 [reward_hard_currency]"}));

    const int before = Soft();
    view->claimButton->Press();
    Frames(1);
    EXPECT_EQ(reward->Status(), RewardStatus::Claimed);
    // Of the three items, the SC one alone adds to the soft currency, hence 10.
    EXPECT_EQ(Soft(), before + 10);
    EXPECT_EQ(rewards->claims, 1) << "through the context's reward system";
}

TEST_F(ClaimTest, ShowAndClaimOfTwoIdsShowsTheSecondWindowAfterTheFirstClosed) {
    auto first = Register(1, {Item(RewardItemType::SC, std::nullopt, 100), Item(RewardItemType::Lure, "boar", 2)});
    auto booster = std::make_shared<HeldBooster>("booster_starter", ItemList{Item(RewardItemType::SC, std::nullopt, 5)});
    auto second = Register(2, {Item(RewardItemType::HC, std::nullopt, 3), booster}, Source::LEVEL_UP);
    // Set before the window is shown, so the claim from the first press stays open until
    // TrySetResult below.
    rewards->hold.emplace();
    // Id 99 is not registered and yields no window; the two others follow one another.
    auto shown = rewards->ShowAndClaim(std::vector<std::int64_t>{1, 99, 2});
    // Two windows are the bare one plus the first claim window.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Windows().size() == 2; }));
    Frames(3);
    auto window = Top<Views::ClaimRewardsView>();
    ASSERT_TRUE(window);
    EXPECT_EQ(Tiles(window), (std::vector<std::string>{"x100 [reward_soft_currency]", "x2 [prey.boar.title]"}));
    EXPECT_EQ(window->descriptionText->text(), "[]") << "a source without description key: the empty key";
    auto heard = windowScript().Take();
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "sound.PlayUiEvent(2)"), 1) << "the reward sound";

    // The claim goes through the derived system; a second press while it runs does nothing.
    const int before = Soft();
    window->claimButton->Press();
    window->claimButton->Press();
    Frames(3);
    EXPECT_EQ(rewards->claims, 1);
    EXPECT_EQ(first->Status(), RewardStatus::Granted) << "not before the confirmation";
    EXPECT_EQ(Windows().size(), 2u) << "the second window waits for the first to close";
    rewards->hold->TrySetResult();
    // The window count cannot tell the first from the second, being 2 in both cases, so the wait
    // goes by the description: LEVEL_UP has a key, while OTHER gave [].
    ASSERT_TRUE(Engine::Testing::StepUntil([&] {
        auto top = Top<Views::ClaimRewardsView>();
        return top && top->descriptionText->text() == "[reward.description.level_up]";
    })) << "the second window shows the key the content gives for LEVEL_UP";
    EXPECT_EQ(first->Status(), RewardStatus::Claimed);
    EXPECT_EQ(Soft(), before + 100) << "claimed once";
    EXPECT_FALSE(Engine::Object::IsAlive(window)) << "the first window went before the second came";
    EXPECT_EQ(Windows().size(), 2u);
    // The task covers both windows and has to wait for the second to close.
    EXPECT_FALSE(shown.IsCompleted());

    // Closed without the claim button: nothing claimed and no booster window.
    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return shown.IsCompleted(); }));
    shown.Result();
    back.Result();
    Frames(3);
    EXPECT_EQ(rewards->claims, 1);
    EXPECT_EQ(second->Status(), RewardStatus::Granted);
    EXPECT_EQ(booster->Status(), RewardStatus::Granted);
    EXPECT_EQ(Windows(), std::vector<std::string>{"Bare(Clone)"});
    EXPECT_TRUE(std::none_of(opened.begin(), opened.end(), [](const auto& model) {
        return static_cast<bool>(std::dynamic_pointer_cast<ViewModels::BoosterViewModel>(model));
    }));
}

TEST_F(ClaimTest, TheClaimOpensEachBoosterAfterThePreviousClosedThenGoesBack) {
    auto one = std::make_shared<HeldBooster>("booster_starter", ItemList{Item(RewardItemType::SC, std::nullopt, 5)});
    // The content has no record with this id, so this booster checks the window for an unknown
    // one.
    auto two = std::make_shared<HeldBooster>("nothing", ItemList{Item(RewardItemType::HC, std::nullopt, 1)});
    auto reward = Register(3, {Item(RewardItemType::SC, std::nullopt, 1), one, two});
    auto shown = rewards->ShowAndClaim(3);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Windows().size() == 2; }));
    Frames(3);
    // Nothing is held in this test: hold stays empty, and the derived system passes straight on to
    // the base class.
    Top<Views::ClaimRewardsView>()->claimButton->Press();

    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return static_cast<bool>(Top<Views::BoosterView>()); }));
    Frames(3);
    auto booster = Top<Views::BoosterView>();
    EXPECT_EQ(booster->titleText->text(), "[booster.starter.name]");
    EXPECT_EQ(booster->boosterImage->sprite(), starterPicture);
    EXPECT_EQ(reward->Status(), RewardStatus::Claimed);
    // Compared after the change of boosters: an equal height means the second window replaced the
    // first instead of lying on top of it.
    const auto stack = Windows().size();
    // Closing the first booster window brings the second, and only then the claim window goes.
    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    // Both boosters use the same view type, so the second is recognised by being a different
    // object.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] {
        auto top = Top<Views::BoosterView>();
        return top && top != booster;
    }));
    Frames(3);
    EXPECT_EQ(Windows().size(), stack);
    EXPECT_FALSE(shown.IsCompleted());

    // A booster without record: the text of the empty key, no picture, and it still opens.
    auto bare = Top<Views::BoosterView>();
    EXPECT_EQ(bare->titleText->text(), "[]");
    EXPECT_FALSE(bare->boosterImage->sprite());
    bare->openButton->Press();
    // The contents appear in a second claim window above the booster; the reward's own claim
    // window is still open below, where Top does not look.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return static_cast<bool>(Top<Views::ClaimRewardsView>()); }));
    Frames(3);
    auto contents = Top<Views::ClaimRewardsView>();
    EXPECT_EQ(Tiles(contents), std::vector<std::string>{"x1 [reward_hard_currency]"});
    // Its claim button claims the unregistered contents without effect and closes the window at once,
    // which closes the booster window, after which the claim window goes.
    const int hard = players->Player()->HardCurrency()->Value();
    contents->claimButton->Press();
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return shown.IsCompleted(); }));
    shown.Result();
    EXPECT_EQ(players->Player()->HardCurrency()->Value(), hard);
    EXPECT_EQ(Windows(), std::vector<std::string>{"Bare(Clone)"});
}

TEST_F(ClaimTest, TheBoosterSystemGivesTitleAndPictureByIdAndTheEmptyOnesWithoutRecord) {
    Systems::BoosterSystem boosters(content, context->Get<Systems::ILockitSystem>());
    EXPECT_EQ(boosters.GetBoosterTitle("booster_starter"), "[booster.starter.name]");
    EXPECT_EQ(boosters.GetBoosterIcon("booster_starter"), "starter");
    // The title goes through the text look-up, which puts brackets around the empty key; the icon
    // name is returned as it is, hence [] beside an empty string.
    EXPECT_EQ(boosters.GetBoosterTitle("nothing"), "[]");
    EXPECT_EQ(boosters.GetBoosterIcon("nothing"), "");
}

TEST_F(ClaimTest, TheBoosterOpensOnceAndShowsItsContentsWhenTheAnimationFinished) {
    // A booster from content holds rarity placeholders.
    std::shared_ptr<IBoosterRewardItemModel> booster = std::make_shared<HeldBooster>(
        "booster_starter", RewardItemGenerator::FromBooster(*content->GetBoosterContentModel("booster_starter")));
    // Makes sure the content holds a rarity item, as the check on the placeholders at the end
    // would mean nothing without one.
    ASSERT_TRUE(std::any_of(booster->Items().begin(), booster->Items().end(),
                            [](const auto& item) { return item->ItemType() == RewardItemType::LureWithRarity; }));
    auto model = std::make_shared<ViewModels::BoosterViewModel>(context, booster);
    auto opening = windows->AddWindow<Views::BoosterView>(model);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return opening.IsCompleted(); }));
    auto window = opening.Result();
    // A step's listeners are not cloned with the template: listen on the window's own step.
    window->controller->steps.at(0).Cast<Engine::CallbackStep>()->callback.Add(
        [] { windowScript().trace.push_back("effects"); });
    Frames(3);
    // Empties the trace, so the counts below cover the presses and nothing from opening the
    // window.
    windowScript().Take();

    window->openButton->Press();
    // Checked without stepping a frame: the press itself has to turn the button off, which is why
    // the second press below has no effect.
    EXPECT_FALSE(model->ClaimButtonActive()->Value());
    EXPECT_FALSE(window->openButton->IsInteractable());
    window->openButton->Press();
    Frames(1);
    EXPECT_TRUE(window->animator->GetCurrentAnimatorStateInfo(0).IsName("Opening")) << "the trigger \"open\" was set";
    auto trace = windowScript().Take();
    // One sound and one run of the effects for two presses.
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "sound.PlayUiEvent(4)"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "effects"), 1);
    EXPECT_FALSE(Top<Views::ClaimRewardsView>()) << "not on the tap";

    // The contents come at the end of the animation: by the time their window is on top, the
    // animator is in Finished.
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return static_cast<bool>(Top<Views::ClaimRewardsView>()); }));
    EXPECT_EQ(window->animator->GetCurrentAnimatorStateInfo(0).IsName("Finished"), true);
    Frames(3);
    auto contents = Top<Views::ClaimRewardsView>();
    const auto tiles = Tiles(contents);
    // A tile for each item, rarity placeholders included; those appear under their rarity, with
    // their amount.
    EXPECT_EQ(tiles.size(), booster->Items().size());
    for (const std::string placeholder : {"x2 [COMMON]", "x1 [RARE]"})
        EXPECT_NE(std::find(tiles.begin(), tiles.end(), placeholder), tiles.end()) << placeholder;

    auto back = windows->BackToPreviousWindow(ViewModels::WindowLayer::Default);
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return Windows() == std::vector<std::string>{"Bare(Clone)"}; }))
        << "closing the contents closes the booster window too";
}

} // namespace
