#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/ContentSystem.h"
#include "game/context/LockitSystem.h"
#include "game/player/IBuffSystem.h"
#include "game/player/LureModel.h"
#include "game/player/LureModelExtensions.h"
#include "game/player/PlayerModel.h"
#include "game/player/PlayerSystem.h"
#include "game/tests/player/PlayerTestSupport.h"
#include "game/tests/ui/LockitAssets.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "game/ui/ITooltipSystem.h"
#include "game/ui/MainscreenBuffView.h"
#include "game/ui/MainscreenHuntView.h"
#include "game/ui/MainscreenLureView.h"
#include "game/ui/MainscreenRankView.h"
#include "game/ui/OpenShopSignal.h"
#include "mvvm/mvvm/ListWatcher.h"
#include "mvvm/mvvm/ObservableValueWatcher.h"

using namespace Tarsk;
using namespace Tarsk::Testing;
using Content::Model::Shop::ShopCategory;
using Engine::Ref;
using Engine::SceneObject;

namespace {

// Sets the buff model's flag, as the game's buff systems do, and records each request.
class FakeBuffSystem : public Systems::System, public virtual Systems::IBuffSystem {
public:
    Engine::Task<> Equip(::Buff buff) override { return Set(buff, true); }
    Engine::Task<> Unequip(::Buff buff) override { return Set(buff, false); }
    // Fixed answer: the amounts that the tests check come from the buff models, not from this
    // system.
    std::int32_t GetAmountOfBuff(::Buff) const override { return 0; }
    std::shared_ptr<const Content::Model::Mocks::BuffContentModel> GetContent(::Buff) const override { return {}; }
    void Load(std::shared_ptr<Model::IPlayerModel> model) override { player = std::move(model); }
    void Consume() override {}
    // Set dereferences this, so it must be filled before the first request; Begin does so.
    std::shared_ptr<Model::IPlayerModel> player;
    // While set, a request is still traced but returns a failed task and leaves the model's flag
    // alone.
    std::exception_ptr failure;

private:
    // Works without waiting: the flag has changed by the time the task is returned, so a test can
    // read the element's state right after a click.
    Engine::Task<> Set(::Buff buff, bool equipped) {
        windowScript().trace.push_back(std::string(equipped ? "Equip(" : "Unequip(") + ::Buff_Name(buff) + ")");
        if (failure) return Engine::Task<>::FromException(failure);
        player->SetBuffEquipped(buff, equipped);
        return {};
    }
};

class RecordingTooltipSystem : public Systems::System, public virtual Systems::ITooltipSystem {
public:
    void ShowTooltip(const std::string& id) override { windowScript().trace.push_back("ShowTooltip(" + id + ")"); }
    void HideTooltip() override {}
    std::string GetTitle(const std::string&) const override { return {}; }
    std::string GetDescription(const std::string&) const override { return {}; }
    std::string GetIconId(const std::string&) const override { return {}; }
};

// The hunt text holds its placeholder twice, so replacing just the first one would be noticed.
constexpr const char* kTexts = R"({
    "prey.boar.title":"Boar", "prey.stag.title":"Stag", "prey.fox.title":"Fox", "prey.heron.title":"Heron",
    "COMMON":"Common", "RARE":"Rare", "hunt_target":"Hunt {:target}! {:target}?"})";

class MainscreenTest : public UiTest {
protected:
    // The buffs' icons are in the asset registry, as they are in the game.
    void SetUp() override {
        UiTest::SetUp();
        // The window script outlives a single test, so it is reset here and again in TearDown to
        // keep one test's entries out of the next.
        windowScript() = WindowScript{};
        for (const char* icon : {"radar", "precision", "threat", "clone", "luck"})
            Engine::Assets::RegisterAsset(icon, Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8),
                                                                       Engine::Rect(0, 0, 8, 8)));
    }
    void TearDown() override {
        // The context, and with it the lockit system, is released before the lockit assets, whose
        // destructor clears the lockit manager's instance.
        context.reset();
        UiTest::TearDown();
        lockitAssets.reset();
        windowScript() = WindowScript{};
    }

    // The order matters: texts on disk first, then the context, the loaded content, Init and at
    // last the player. A failed ASSERT leaves only this method, not the calling test, which then
    // runs on with a half-built context.
    void Begin(std::shared_ptr<Model::PlayerModel> model, const std::string& texts = kTexts) {
        player = std::move(model);
        lockitAssets = std::make_unique<LockitAssets>("Production", texts);
        // The fake system and the player system share one model, so a flag set by a request is
        // seen by the elements.
        buffs->player = player;
        context->addSignals = [](TestContext& c) { c.Signals().Add<Systems::ContentLoadedSignal>(); };
        context->addSystems = [this](TestContext& c) {
            c.Add<Systems::IAudioFacade>(std::make_shared<RecordingAudioFacade>());
            c.Add<Systems::IContentSystem>(content);
            c.Add<Systems::ILockitSystem>(std::make_shared<Systems::LockitSystem>());
            c.Add<Systems::IPlayerSystem>(players);
            c.Add<Systems::IBuffSystem>(buffs);
            c.Add<Systems::ITooltipSystem>(std::make_shared<RecordingTooltipSystem>());
        };
        context->Create(nullptr);
        auto loading = content->LoadLocal(PlayerTest::PackedText());
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
        loading.Result();
        auto init = context->Init();
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted(); }));
        init.Result();
        players->Load(player);
        // Stands in for the shop: a tap that opens it only adds its category to the list.
        context->Signals().Get<Code::OpenShopSignal>()->AddListener(
            [this](const ShopCategory& category) { shops.push_back(category); });
    }

    // A player with content but without lures or currency, for tests that add exactly what they
    // need before Begin.
    static std::shared_ptr<Model::PlayerModel> Fresh() {
        auto model = std::make_shared<Model::PlayerModel>();
        model->SetContent(PlayerTest::PackedContent());
        return model;
    }

    Ref<Views::StateSwitch::TarskStateSwitch> Switch(const Ref<SceneObject>& parent, std::vector<std::string> states) {
        auto object = SceneObject::CreateUI("switch", parent->transform());
        // The object stays off until the states are filled in, so the switch does not come on with
        // an empty list.
        object->SetActive(false);
        auto stateSwitch = object->AddComponent<Views::StateSwitch::TarskStateSwitch>();
        stateSwitch->data.states = ZEV::Base::SerializableList<std::string>(std::move(states));
        stateSwitch->data.isNewVersion = true;
        object->SetActive(true);
        return stateSwitch;
    }
    Ref<Engine::TextLabel> Label(const Ref<SceneObject>& parent) {
        return SceneObject::CreateUI("label", parent->transform())->AddComponent<Engine::TextLabel>();
    }

    Ref<Views::BuffElementView> BuffElement(const Ref<SceneObject>& parent) {
        auto object = SceneObject::CreateUI("buff", parent->transform());
        auto view = object->AddComponent<Views::BuffElementView>();
        view->amountText = Label(object);
        view->icon = Panel("icon", object->transform())->GetComponent<Engine::Image>();
        // These names have to be the ones that BuffElementViewModel::GetState returns, or the
        // switch would have no matching state.
        view->state = Switch(object, {"outofstock", "active", "inactive"});
        view->button = Panel("button", object->transform())->AddComponent<Engine::Button>();
        view->tooltip = Panel("tooltip", object->transform())->AddComponent<Views::Tooltip>();
        return view;
    }
    // The number of elements caps how many buffs the bar can show. Setup is left to the caller.
    Ref<Views::MainscreenBuffView> BuffBar(int elements) {
        auto object = SceneObject::CreateUI("bar", canvas->transform());
        auto bar = object->AddComponent<Views::MainscreenBuffView>();
        for (int i = 0; i < elements; ++i) bar->powerups.push_back(BuffElement(object));
        return bar;
    }
    // Without a command the element gets a recording one that nobody reads, so a press has
    // somewhere to go.
    Ref<Views::MainscreenLureView> LureElement(const std::shared_ptr<Systems::ILureModel>& lure,
                                               std::shared_ptr<ZEV::Base::ICommand<>> command = {}) {
        auto object = SceneObject::CreateUI("lure", canvas->transform());
        auto view = object->AddComponent<Views::MainscreenLureView>();
        view->nameText = Label(object);
        view->rarityText = Label(object);
        view->levelText = Label(object);
        view->notificationText = Label(object);
        view->button = Button(true, object->transform());
        view->preyIcon = SceneObject::CreateUI("icon", object->transform())->AddComponent<Views::SmallZombieIconView>();
        view->preyIcon->icon = Panel("image", object->transform())->GetComponent<Engine::Image>();
        view->notificationStateSwitch = Switch(object, {"On", "Off"});
        view->upgradeStateSwitch = Switch(object, {"On", "Off"});
        view->progressFill = Panel("fill", object->transform())->GetComponent<Engine::Image>();
        // Comes last because Setup makes the bindings, and these need the widgets assigned above.
        view->Setup(std::make_shared<ViewModels::MainscreenLureViewModel>(
            context, lure, command ? command : std::make_shared<RecordingCommand>()));
        return view;
    }

    // A switch without a state gives a readable text, so a comparison fails with a message instead
    // of an exception.
    static std::string State(const Ref<Views::StateSwitch::TarskStateSwitch>& s) { return s->CurrentState().value_or("<none>"); }

    std::unique_ptr<LockitAssets> lockitAssets;
    std::shared_ptr<Systems::ContentSystem> content = std::make_shared<Systems::ContentSystem>();
    std::shared_ptr<Systems::PlayerSystem> players = std::make_shared<Systems::PlayerSystem>();
    std::shared_ptr<FakeBuffSystem> buffs = std::make_shared<FakeBuffSystem>();
    // The model given to Begin. It is not replaced when a test loads another player into the
    // player system.
    std::shared_ptr<Model::PlayerModel> player;
    std::shared_ptr<TestContext> context = std::make_shared<TestContext>();
    std::vector<ShopCategory> shops;
};

TEST_F(MainscreenTest, TheBuffStateRule) {
    // Zero alone means out of stock, whatever the flag says. A negative amount counts as stock: -2
    // gives "active" or "inactive" by the flag, just as 3 does.
    const struct {
        bool equipped;
        int amount;
        const char* state;
    } cases[] = {{true, 0, "outofstock"}, {false, 0, "outofstock"}, {true, 3, "active"},
                 {false, 3, "inactive"}, {true, -2, "active"},      {false, -2, "inactive"}};
    for (const auto& c : cases)
        EXPECT_EQ(ViewModels::BuffElementViewModel::GetState(c.equipped, c.amount), c.state)
            << c.equipped << " " << c.amount;
}

TEST_F(MainscreenTest, TheBuffElementFollowsTheModelAndATapTogglesOrOpensTheShop) {
    Begin(PlayerTest::LoadedPlayer());
    auto bar = BuffBar(5);
    bar->Setup(std::make_shared<ViewModels::MainscreenBuffViewModel>(context));
    // The first five buffs in the dictionary's order.
    std::vector<::Buff> shown;
    const auto& dictionary = player->Buffs()->Value();
    for (const auto& [id, buff] : dictionary) {
        if (shown.size() == bar->powerups.size()) break;
        shown.push_back(id);
    }
    ASSERT_GE(dictionary.size(), 5u);
    Ref<Views::BuffElementView> precision;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_TRUE(bar->powerups[i]->sceneObject()->activeSelf());
        // Finds the element by its buff's place in the dictionary rather than assuming a fixed
        // position.
        if (shown[i] == ::PRECISION) precision = bar->powerups[i];
    }
    ASSERT_TRUE(precision);
    auto model = player->Buffs()->Value().at(::PRECISION);
    EXPECT_EQ(precision->amountText->text(), "2");
    EXPECT_EQ(State(precision->state), "active");

    // Unequip, equip.
    precision->button->onClick().Invoke();
    EXPECT_EQ(State(precision->state), "inactive");
    precision->button->onClick().Invoke();
    EXPECT_EQ(State(precision->state), "active");
    // For each tap the sound comes before the request. Take also empties the trace, so the later
    // check sees only what follows.
    EXPECT_EQ(windowScript().Take(), (Trace{"sound.UiElementUnequip", "Unequip(PRECISION)", "sound.UiElementEquipped",
                                            "Equip(PRECISION)"}));
    // Running out unequips the buff; a backend record of 0 leaves it equipped, still "outofstock".
    model->ChangeAmount(0);
    EXPECT_EQ(precision->amountText->text(), "0");
    EXPECT_EQ(State(precision->state), "outofstock");
    EXPECT_FALSE(model->Equipped()->Value());
    // Stock is back, but running out had cleared the flag, so the element is "inactive" rather
    // than "active".
    model->ChangeAmount(2);
    EXPECT_EQ(State(precision->state), "inactive");
    model->SetEquipped(true);
    ::BuffInfo none;
    none.set_type(::PRECISION);
    none.set_amount(0);
    model->Update(none);
    EXPECT_EQ(State(precision->state), "outofstock");
    // With nothing in stock a tap opens the shop and leaves the flag as it was, with no request
    // sent.
    precision->button->onClick().Invoke();
    EXPECT_TRUE(model->Equipped()->Value());
    model->ChangeAmount(-3);
    EXPECT_EQ(precision->amountText->text(), "-3");
    EXPECT_EQ(State(precision->state), "active");
    // At -3 the element looks "active", yet a tap still opens the shop. With the tap at 0 that
    // makes two entries in the list, and neither left a sound or a request in the trace.
    precision->button->onClick().Invoke();
    EXPECT_EQ(shops, (std::vector<ShopCategory>{ShopCategory::POWER_UPS, ShopCategory::POWER_UPS}));
    EXPECT_TRUE(windowScript().Take().empty());
    model->ChangeAmount(4);
    EXPECT_EQ(State(precision->state), "active");
    model->SetEquipped(false);
    EXPECT_EQ(State(precision->state), "inactive");

    // A failed request is not reported by the element, which keeps showing the model.
    buffs->failure = std::make_exception_ptr(Engine::InvalidOperationException("offline"));
    // The fake returns the failure before touching the model, so the flag stays false and the
    // state does not move.
    precision->button->onClick().Invoke();
    EXPECT_EQ(State(precision->state), "inactive");
    // Nobody awaits the request, so its failure turns up here, exactly once.
    EXPECT_EQ(Engine::UnobservedFailures::Take().size(), 1u);
}

TEST_F(MainscreenTest, ALongPressOnTheCloneBuffAsksForCloneTooltip) {
    Begin(PlayerTest::LoadedPlayer());
    auto clone = std::make_shared<ViewModels::BuffElementViewModel>(context, player->Buffs()->Value().at(::CLONE));
    EXPECT_EQ(ViewModels::BuffElementViewModel::GetTooltipId(*clone->Model()), "clone_tooltip");
    auto element = BuffElement(canvas->sceneObject());
    element->Setup(clone);
    // Raises the event directly, so the test needs no held pointer and no waiting time.
    element->tooltip->onLongPress().Invoke();
    EXPECT_EQ(windowScript().Take(), (Trace{"ShowTooltip(clone_tooltip)"}));
}

// A player model given no content has no buff models at all (one with content has one per buff).
TEST_F(MainscreenTest, BuffBarsWithoutBuffsAndWithMoreBuffsThanElements) {
    Begin(std::make_shared<Model::PlayerModel>());
    ASSERT_TRUE(player->Buffs()->Value().empty());
    auto empty = BuffBar(3);
    empty->Setup(std::make_shared<ViewModels::MainscreenBuffViewModel>(context));
    // Elements without a buff to show are switched off, not left blank.
    for (const auto& element : empty->powerups) EXPECT_FALSE(element->sceneObject()->activeSelf());

    // Only the player system gets the new model; the fixture's player is still the empty one,
    // which is why the size below is read through the player system.
    players->Load(PlayerTest::LoadedPlayer());
    auto full = BuffBar(3);
    full->Setup(std::make_shared<ViewModels::MainscreenBuffViewModel>(context));
    ASSERT_GT(players->Player()->Buffs()->Value().size(), 3u);
    for (const auto& element : full->powerups) EXPECT_TRUE(element->sceneObject()->activeSelf());
}

TEST_F(MainscreenTest, ABarShorterThanTheBuffsShowsTheFirstOnes) {
    Begin(PlayerTest::LoadedPlayer());
    auto bar = BuffBar(2);
    auto model = std::make_shared<ViewModels::MainscreenBuffViewModel>(context);
    bar->Setup(model);
    // The view model lists more buffs than the bar has elements, so it is the bar that cuts the
    // list short.
    const auto& elements = model->BuffViewModels()->Value();
    ASSERT_GT(elements.size(), 2u);
    auto it = player->Buffs()->Value().begin();
    for (std::size_t i = 0; i < 2; ++i, ++it) {
        // Compares pointers: the element works on the player's own buff model, not on a copy.
        EXPECT_EQ(elements[i]->Model(), it->second);
        EXPECT_EQ(bar->powerups[i]->amountText->text(), Engine::ToString(it->second->Amount()->Value()));
    }
}

// Boar and stag (level 1, 2 lures, 100 SC) can be upgraded with 150 SC; fox costs 200 SC.
class LureElementTest : public MainscreenTest {
protected:
    // Everything is added before Begin, so the player is complete when it is loaded. Each upgrade
    // is held against the full 150 SC: boar and stag at 100 both count, though the balance would
    // not pay for the two together, and fox at 200 does not.
    void BeginWithThreeLures() {
        auto model = Fresh();
        model->AddLure("boar", 2);
        model->AddLure("stag", 2);
        model->AddLure("fox", 2);
        model->AddSoftCurrency(150);
        Begin(model);
    }
    std::shared_ptr<Systems::ILureModel> Lure(const std::string& id) { return player->GetLureModel(id); }
};

TEST_F(LureElementTest, TheBadgeCountsTheUpgradableLuresAndTheMarkerShowsThisOne) {
    BeginWithThreeLures();
    auto boar = LureElement(Lure("boar"));
    auto stag = LureElement(Lure("stag"));
    auto fox = LureElement(Lure("fox"));
    // The badge shows the same total on each element, even on the fox's, which cannot be upgraded
    // itself.
    for (const auto& element : {boar, stag, fox}) {
        EXPECT_EQ(State(element->notificationStateSwitch), "On");
        EXPECT_EQ(element->notificationText->text(), "2");
    }
    EXPECT_EQ(State(boar->upgradeStateSwitch), "On");
    EXPECT_EQ(State(stag->upgradeStateSwitch), "On");
    EXPECT_EQ(State(fox->upgradeStateSwitch), "Off");
    EXPECT_EQ(boar->nameText->text(), "Boar");
    EXPECT_EQ(boar->rarityText->text(), "Common");
    EXPECT_EQ(fox->rarityText->text(), "Rare");
    EXPECT_EQ(boar->levelText->text(), "1");
    EXPECT_FLOAT_EQ(boar->progressFill->fillAmount(), 1.0f);

    // Upgrading: level 2 needs 3 lures.
    Lure("boar")->ChangeLevel(2);
    // One lure of the three needed gives a fill of 1/3. Boar no longer counts, so the badge drops
    // from 2 to 1.
    Lure("boar")->ChangeAmount(1);
    EXPECT_EQ(boar->notificationText->text(), "1");
    EXPECT_EQ(State(boar->upgradeStateSwitch), "Off");
    EXPECT_FLOAT_EQ(boar->progressFill->fillAmount(), 1.0f / 3.0f);
    // The level label does not follow the change to level 2; it keeps the text from the element's
    // setup.
    EXPECT_EQ(boar->levelText->text(), "1");
    Lure("stag")->ChangeLevel(2);
    // Stag was the last upgradable lure, so the badge reaches 0 and its switch goes "Off" on all
    // three elements.
    Lure("stag")->ChangeAmount(0);
    for (const auto& element : {boar, stag, fox}) {
        EXPECT_EQ(State(element->notificationStateSwitch), "Off");
        EXPECT_EQ(element->notificationText->text(), "0");
    }
}

TEST_F(LureElementTest, ALureAddedLaterCountsOnlyForLaterElements) {
    BeginWithThreeLures();
    auto before = LureElement(Lure("boar"));
    // The heron arrives after the first element was built, whose set of watched lures is already
    // fixed; the second element picks it up.
    player->AddLure("heron", 2);
    auto after = LureElement(Lure("boar"));
    EXPECT_EQ(before->notificationText->text(), "2");
    EXPECT_EQ(after->notificationText->text(), "3");
    // Both follow the currency; only the later one counts the heron.
    players->AddSoftCurrency(100);
    EXPECT_EQ(before->notificationText->text(), "3");
    EXPECT_EQ(after->notificationText->text(), "4");
}

TEST_F(LureElementTest, ALureWhosePreyLeftTheContentAndNoLureDoNotFail) {
    BeginWithThreeLures();
    player->AddLure("gone", 3);
    auto lockit = context->Get<Systems::ILockitSystem>();
    // Asks the lockit system what it gives for an empty key, so the test does not depend on how
    // that looks.
    const std::string emptyKey = lockit->GetLockit(std::string());
    auto command = std::make_shared<RecordingCommand>();
    // The second entry is a null pointer, the case of no lure at all.
    for (const auto& lure : {Lure("gone"), std::shared_ptr<Systems::ILureModel>()}) {
        auto element = LureElement(lure, command);
        EXPECT_EQ(element->nameText->text(), emptyKey);
        EXPECT_EQ(element->rarityText->text(), emptyKey);
        EXPECT_FLOAT_EQ(element->progressFill->fillAmount(), 0.0f);
        EXPECT_EQ(State(element->upgradeStateSwitch), "Off");
        // The lure without prey is not counted, so boar and stag still make 2.
        EXPECT_EQ(element->notificationText->text(), "2");
        element->button->Press();
    }
    // Gives failures that surface late a chance to show before they are counted.
    Frames(2);
    EXPECT_EQ(command->fired.size(), 2u);
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

// Elements share one availability watcher per lure. Beside each element runs the badge built with
// watchers of its own (a can-upgrade watcher per lure counted by a list watcher, and one shown as the
// marker): through random balance, token and lure changes, elements switched off and on and elements
// made late (some switched on only later), each element's count and marker hear the same updates as its own badge, and the count is
// the number of lures whose availability, asked directly, is Available.
TEST_F(LureElementTest, SharedWatchersGiveTheBadgeAndMarkerOfWatchersOfItsOwn) {
    BeginWithThreeLures();
    // Added before any element is built, so every pair counts four lures.
    player->AddLure("heron", 1);
    using Extensions = Systems::LureModelExtensions;
    // One element under test beside its independent counterpart, with everything that each side
    // has reported. The watcher lists hold one entry per lure, plus a last one for the marker.
    struct Pair {
        std::shared_ptr<ViewModels::MainscreenLureViewModel> element;
        std::vector<std::shared_ptr<ZEV::MVVM::FieldWatcher<bool>>> own;
        std::shared_ptr<ZEV::MVVM::ListWatcher<bool, int>> ownCount;
        std::shared_ptr<ZEV::MVVM::ObservableValueWatcher<bool, std::string>> ownMarker;
        std::vector<int> counts, ownCounts;
        std::vector<std::string> markers, ownMarkers;
        // Both sides switch together. On the independent side the source watchers go first, then
        // the count and the marker that read from them.
        void Switch(bool on) {
            for (const auto& watcher : own) on ? watcher->On() : watcher->Off();
            on ? ownCount->On() : ownCount->Off();
            on ? ownMarker->On() : ownMarker->Off();
            on ? element->On() : element->Off();
        }
    };
    const std::vector<std::string> ids = {"boar", "stag", "fox", "heron"};
    std::vector<std::unique_ptr<Pair>> pairs;
    const auto add = [&](const std::string& id, bool on) {
        auto pair = std::make_unique<Pair>();
        pair->element = std::make_shared<ViewModels::MainscreenLureViewModel>(context, Lure(id),
                                                                            std::make_shared<RecordingCommand>());
        auto list = std::make_shared<ZEV::MVVM::ObservableItemList<bool>>();
        for (const auto& [lureId, lure] : player->Lures()->Value()) {
            pair->own.push_back(Extensions::CanUpgradeWatcher(lure, context));
            // Only the watchers from this loop enter the list. The one pushed afterwards feeds the
            // marker alone, so this element's lure is not counted twice.
            list->Add(pair->own.back());
        }
        pair->ownCount = std::make_shared<ZEV::MVVM::ListWatcher<bool, int>>(
            list, [](const ZEV::MVVM::ItemValues<bool, ZEV::MVVM::ObservableItemList<bool>>& values) {
                int count = 0;
                for (const bool& canUpgrade : values) count += canUpgrade ? 1 : 0;
                return count;
            });
        pair->own.push_back(Extensions::CanUpgradeWatcher(Lure(id), context));
        // The listeners keep the plain address, which stays valid when the owning pointer is moved
        // into the vector and when the vector grows. A reference to the local pointer would dangle
        // after this call.
        Pair* raw = pair.get();
        pair->element->UpgradeCount()->AddUpdateListener([raw](const int& n) { raw->counts.push_back(n); });
        pair->ownCount->AddUpdateListener([raw](const int& n) { raw->ownCounts.push_back(n); });
        pair->element->UpgradeStateSwitch()->AddUpdateListener(
            [raw](const std::string& state) { raw->markers.push_back(state); });
        pair->ownMarker = std::make_shared<ZEV::MVVM::ObservableValueWatcher<bool, std::string>>(
            [](const bool& can) { return std::string(can ? "On" : "Off"); }, pair->own.back(), true);
        pair->ownMarker->AddUpdateListener([raw](const std::string& state) { raw->ownMarkers.push_back(state); });
        // Happens after the listeners are attached, so the first update at the switch-on is
        // recorded on both sides too.
        if (on) pair->Switch(true);
        pairs.push_back(std::move(pair));
    };
    for (const auto& id : ids) add(id, true);

    // The fixed seed repeats the same sequence on each run of a build, so the step named in a
    // failure can be reached again.
    std::mt19937 random(86);
    for (int step = 0; step < 400; ++step) {
        const auto lure = Lure(ids[random() % ids.size()]);
        switch (random() % 8) {
        // Changes the balance by -150 to 150. Two of the eight cases lead here, so currency moves
        // more often than the rest.
        case 0: case 1: players->AddSoftCurrency(static_cast<int>(random() % 301) - 150); break;
        case 2: players->AddHardCurrency(static_cast<int>(random() % 21) - 10); break;
        case 3: players->AddPreyToken("pt_boar", static_cast<int>(random() % 9)); break;
        case 4: lure->ChangeAmount(static_cast<int>(random() % 6)); break;
        // Levels run from 0 to 4 and so include 0, below the level 1 that the lures start with.
        case 5: lure->ChangeLevel(static_cast<int>(random() % 5)); break;
        case 6: {
            auto& pair = *pairs[random() % pairs.size()];
            // The element's own state decides, and both sides of the pair are flipped to the same
            // new state.
            pair.Switch(!pair.element->IsOn());
            break;
        }
        // Some late elements stay off until a later step switches them on.
        case 7: if (pairs.size() < 8) add(ids[random() % ids.size()], random() % 2); break;
        }
        // Counted from the lures themselves without any watcher, as a check that does not rest on
        // the two sides merely agreeing.
        int direct = 0;
        for (const auto& id : ids)
            direct += Lure(id)->GetUpgradeAvailability(context) == Systems::LureUpgradeAvailability::Available;
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            const Pair& pair = *pairs[i];
            // Compares the whole history, not the latest value, so a missing, repeated or
            // reordered update fails even if both sides end on the same number. Pairs that are off
            // are compared too.
            ASSERT_EQ(pair.counts, pair.ownCounts) << "element " << i << ", step " << step;
            ASSERT_EQ(pair.markers, pair.ownMarkers) << "element " << i << ", step " << step;
            // An element that is off may hold an old count, so it is held against the model only
            // while it is on.
            if (pair.element->IsOn()) {
                ASSERT_EQ(pair.element->UpgradeCount()->Value(), direct) << "element " << i << ", step " << step;
                ASSERT_EQ(pair.element->NotificationAmount()->Value(), std::to_string(direct));
                ASSERT_EQ(pair.element->NotificationStateSwitch()->Value(), direct > 0 ? "On" : "Off");
            }
        }
    }
    // Guards against an empty success: if hardly any updates were heard, the equal histories above
    // would prove little.
    std::size_t heard = 0;
    for (const auto& pair : pairs) heard += pair->counts.size();
    EXPECT_GT(heard, 100u) << "the sequence changes the counts often";
}

TEST_F(MainscreenTest, TheHuntLabelFollowsTheEquippedLureAndBothButtonsFire) {
    auto model = Fresh();
    model->AddLure("boar", 1);
    model->AddLure("stag", 1);
    Begin(model);
    auto object = SceneObject::CreateUI("hunt", canvas->transform());
    auto hunt = object->AddComponent<Views::MainscreenHuntView>();
    hunt->button = Button(true, object->transform());
    hunt->buttonText = Label(object);
    auto huntCommand = std::make_shared<RecordingCommand>();
    hunt->Setup(std::make_shared<ViewModels::MainscreenHuntViewModel>(context, huntCommand));
    // No equipped lure: the placeholder goes.
    EXPECT_EQ(hunt->buttonText->text(), "Hunt ! ?");
    // The label follows without another Setup, and both placeholders receive the prey's title.
    player->ChangeLure("boar");
    EXPECT_EQ(hunt->buttonText->text(), "Hunt Boar! Boar?");
    player->ChangeLure("stag");
    EXPECT_EQ(hunt->buttonText->text(), "Hunt Stag! Stag?");
    hunt->button->Press();
    EXPECT_EQ(huntCommand->fired.size(), 1u);

    auto rankObject = SceneObject::CreateUI("rank", canvas->transform());
    auto rank = rankObject->AddComponent<Code::States::Mainscreen::MainscreenRankView>();
    rank->button = Button(true, rankObject->transform());
    auto rankCommand = std::make_shared<RecordingCommand>();
    // The rank view shares only the context with the hunt view. It has a command of its own, so
    // each press is counted separately.
    rank->Setup(std::make_shared<Code::States::Mainscreen::MainScreenRankViewModel>(context, rankCommand));
    rank->button->Press();
    EXPECT_EQ(rankCommand->fired.size(), 1u);
}

TEST_F(MainscreenTest, AHuntTextWithoutPlaceholderIsShownUnchanged) {
    auto model = Fresh();
    model->AddLure("boar", 1);
    Begin(model, R"({"prey.boar.title":"Boar", "hunt_target":"Go hunting"})");
    // The same object as the fixture's player, since Begin keeps the pointer it is given.
    model->ChangeLure("boar");
    auto vm = std::make_shared<ViewModels::MainscreenHuntViewModel>(context, std::make_shared<RecordingCommand>());
    // No view drives this model, so the test switches it on itself before reading the text.
    vm->On();
    EXPECT_EQ(vm->HuntText()->Value(), "Go hunting");
}

} // namespace
