/*
 * Drives a hunt window opened through the real window system and checks its set-up, its reactions
 * to model events, and what is left once it closes. The fixture registers two window templates,
 * wraps the base hunt in a model that also carries a crosshair and player settings, and starts the
 * window system on the first Open. Events then go in through the model, the barrier, the settings
 * or the screen, and results are read from the window's own fields. Waves and hand mode have to be
 * set before Open, and Rebuild comes first when one test opens several hunts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/assets/Assets.h"
#include "engine/ui/Canvas.h"
#include "game/player/PlayerSettingsModel.h"
#include "game/ui/TarskWindowViewModel.h"
#include "game/ui/WindowSystem.h"
#include "minigame/flow/BaseTarskConductor.h"
#include "minigame/flow/MinigameWindow.h"
#include "minigame/flow/MinigameWindowContent.h"
#include "minigame/flow/PlayerRoot.h"
#include "minigame/tests/support/HuntFixture.h"
#include "minigame/tests/support/ViewFixture.h"
#include "ui/connector/BaseWindow.h"

namespace Tarsk::Minigame::Testing {
namespace {

using Engine::Ref;
using Engine::SceneObject;
using Engine::Vector2;
using Model::AimInfo;
using Model::HandMode;
using Project::Code::States::MinigameWindow;
using Systems::MinigamePhase;

// Another window of the same layer, to leave the hunt window for.
using OtherModel = ViewModels::TarskWindowViewModel<>;
class OtherWindow : public ZEV::LibraryConnector::BaseWindow<std::shared_ptr<OtherModel>> {
public:
    using Base = ZEV::LibraryConnector::BaseWindow<std::shared_ptr<OtherModel>>;
    ENGINE_DERIVED_FIELDS(OtherWindow, Base)
};

// Adds the second window to those the base conductor knows, so that a test can leave the hunt
// window by an ordinary window change.
class HuntConductor : public BaseTarskConductor {
public:
    using BaseTarskConductor::BaseTarskConductor;

protected:
    void RegisterWindows() override {
        // The base call has to stay: Open asks for MinigameWindow, which this class does not
        // register itself.
        BaseTarskConductor::RegisterWindows();
        RegisterWindow<OtherWindow>("ui/other");
    }
};

// Steps the application at 60 frames a second until the task completes or the frames run out. The
// default 120 frames allow two simulated seconds. A task that is already complete costs no frame,
// and a timeout returns false rather than failing, so callers must check the result.
template <class Task> bool Pump(const Task& task, int frames = 120) {
    for (int i = 0; i < frames && !task.IsCompleted(); ++i) Engine::Application::Step(1.0f / 60);
    return task.IsCompleted();
}

// The hunt window opened through the window system on the authored template, with a crosshair of
// two state switches and the player's settings.
class MinigameWindowTest : public HuntTest {
protected:
    // Lives for the whole test. Rebuild leaves it alone, so a hand mode set on it carries over to
    // the next window.
    std::shared_ptr<Model::PlayerSettingsModel> player = std::make_shared<Model::PlayerSettingsModel>(Model::PlayerSettings{});
    Ref<SceneObject> crosshair;
    Ref<StateSwitch> crosshairSwitch;
    // Stays null until ModelPtr builds it, then is shared by the window and the test until Rebuild
    // or TearDown drops it.
    std::shared_ptr<Model::MinigameModel> model;
    Ref<SceneObject> layer;
    std::shared_ptr<Systems::WindowSystem> windows;

    void SetUp() override {
        HuntTest::SetUp();
        // Screen and safe area start out equal, so the layout begins without any inset. The safe
        // area test computes its expected sizes from this 1920 by 1080.
        Engine::Screen::SetResolution(1920, 1080);
        Engine::Screen::SetSafeArea(Engine::Rect(0, 0, 1920, 1080));
        auto canvas = SceneObject::CreateUI("Canvas")->AddComponent<Engine::Canvas>();
        layer = SceneObject::CreateUI("Default", canvas->transform());
        // Anchors at opposite corners with a zero size delta stretch the layer over the whole
        // canvas.
        layer->rectTransform()->SetAnchorMin(Vector2(0, 0));
        layer->rectTransform()->SetAnchorMax(Vector2(1, 1));
        layer->rectTransform()->SetSizeDelta(Vector2(0, 0));
        // The authored template, with values set-up must replace: a visible vignette, moved buttons.
        Engine::Assets::RegisterTemplate(Project::Code::States::MinigameWindowAddress(), [] {
            auto root = Project::Code::States::BuildMinigameWindowTemplate();
            auto window = root->GetComponent<MinigameWindow>();
            // Each value differs from what the tests expect after set-up: alpha 0.8 must become 0,
            // the button's (12, 14) must become (0, 0), and the panel's (40, 30) must become (0,
            // 30), which keeps the vertical part.
            window->vignette->SetColor(Engine::Color(0.35f, 0, 0, 0.8f));
            window->shootButton->SetAnchoredPosition(Vector2(12, 14));
            window->radarPanel->SetAnchoredPosition(Vector2(40, 30));
            return root;
        });
        Engine::Assets::RegisterTemplate("ui/other", [] {
            auto object = SceneObject::CreateUI("Other");
            object->AddComponent<OtherWindow>();
            return object;
        });

        crosshair = SceneObject::CreateUI("Crosshair");
        // An offset away from zero, so that the check for position zero shows the window really
        // moved the crosshair.
        crosshair->rectTransform()->SetAnchoredPosition(Vector2(55, 40));
        auto inner = SceneObject::CreateUI("Inner", crosshair->transform());
        // The second switch hangs below the first. A window that picked up the nested one would
        // fail the comparison with crosshairSwitch.
        crosshairSwitch = MakeSwitch({"noTarget", "overTarget", "overWeakpoint"}, inner->transform());
        MakeSwitch({"noTarget", "overTarget", "overWeakpoint"}, crosshairSwitch->transform());
    }
    void TearDown() override {
        // The window system goes first, then the model its window used, and only then the base
        // fixture whose hunt and context both were built on.
        windows.reset();
        model.reset();
        HuntTest::TearDown();
    }

    // The fixture's hunt as the launcher makes it for the window: with a crosshair and the player's
    // settings. Built on first use.
    Model::MinigameModel& WindowModel() { return *ModelPtr(); }
    std::shared_ptr<Model::MinigameModel> ModelPtr() {
        // Returns the same instance on each call, which lets tests publish events on the very
        // model the window was opened with.
        if (model) return model;
        // The new model reuses the parts of the fixture's hunt instead of making its own, so a
        // change made through the fixture's barrier, for example, reaches the window too.
        const Model::MinigameModel& base = Hunt();
        Model::MinigameModel::Args args;
        args.playerModel = base.PlayerModel();
        args.playerSettingsModel = player;
        args.crosshairInstance = crosshair;
        args.currentWeaponController = base.CurrentWeaponController();
        args.settings = base.Settings();
        args.waves = base.Waves();
        args.barrierModel = base.BarrierModel();
        args.preyBlackboard = base.PreyBlackboard();
        args.safeArena = base.SafeArena();
        args.pool = base.PoolSystem();
        args.context = context;
        model = Model::MinigameModel::Create(std::move(args));
        return model;
    }
    // Forgets the window system, the model and the fixture's hunt, so the next Open builds all
    // three again. Call it before Wave and Open when a loop needs a new hunt per case.
    void Rebuild() {
        windows.reset();
        model.reset();
        DropHunt();
    }

    void StartWindows() {
        ModelPtr();
        // The notch is resumed and updated once by hand before any window opens. The safe area
        // test relies on the same OnUpdate call to carry a new screen area to the layout.
        notch->Resume();
        notch->OnUpdate();
        Systems::WindowSystem::Conductors conductors;
        conductors.insert({ViewModels::WindowLayer::Default, std::make_shared<HuntConductor>(context, layer->transform())});
        windows = std::make_shared<Systems::WindowSystem>(conductors);
    }

    Ref<MinigameWindow> Open() {
        // The window system is created once and kept, so opening again after Leave goes through
        // the same system and the same model.
        if (!windows) StartWindows();
        auto opening = windows->ChangeWindow<MinigameWindow>(ModelPtr());
        // A non-fatal check, because gtest's ASSERT macros cannot be used in a function that
        // returns a value. After a timeout the result is an empty Ref, which is why callers assert
        // on the window before using it.
        EXPECT_TRUE(Pump(opening));
        return opening.IsCompleted() ? opening.Result() : Ref<MinigameWindow>{};
    }
    void Leave() {
        auto leaving = windows->ChangeWindow<OtherWindow>(std::make_shared<OtherModel>(context));
        ASSERT_TRUE(Pump(leaving));
        // Two more frames run before the caller checks that the old window and its call-out are
        // gone.
        Frames(2);
    }

    // A wave of two prey, dead or alive as given.
    void Wave(bool firstDead, bool secondDead) {
        auto list = std::make_shared<std::vector<std::shared_ptr<Model::PreyModel>>>();
        for (bool dead : {firstDead, secondDead}) {
            // The list's size before the push gives the first argument, so the two prey get 1 and
            // 2. A dead prey is one created with 0 instead of 100.
            auto model = std::make_shared<Model::PreyModel>(static_cast<int>(list->size()) + 1, PreyContent("p"),
                                                            dead ? 0.0f : 100.0f, 10, 1, true, nullptr);
            list->push_back(model);
        }
        // Replaces the earlier waves with a single one. The hunt has to be built after this, so
        // tests call it before the first WindowModel or Open.
        waves = {list};
    }
};

TEST_F(MinigameWindowTest, SetUpTakesTheCrosshairHidesTheGaugeClearsTheVignetteAndPlacesTheButtons) {
    auto window = Open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->Model(), ModelPtr());

    // The model's crosshair under CrosshairParent, at anchored position zero; its first switch kept.
    EXPECT_EQ(window->crosshair, crosshair);
    EXPECT_EQ(crosshair->transform()->parent(), window->CrosshairParent->transform());
    EXPECT_EQ(crosshair->rectTransform()->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(window->crosshairStateSwitch, crosshairSwitch);

    EXPECT_FALSE(window->barrierToggle->IsVisible());
    EXPECT_EQ(window->barrierInfoElement->hpText->text(), "1000 / 1000");
    // At once, not at the next tween step.
    EXPECT_FLOAT_EQ(window->vignette->color().a, 0);
    // The player's settings record is right-handed by default.
    EXPECT_EQ(window->shootButton->anchorMin(), Vector2(1, 0));
    EXPECT_TRUE(window->shootButtonAnimation->IsPlaying());
    EXPECT_TRUE(window->radarPanelAnimation->IsPlaying());
}

TEST_F(MinigameWindowTest, TheCrosshairFollowsEachAimingRecord) {
    auto window = Open();
    ASSERT_TRUE(window);
    struct Case {
        const char* what;
        AimInfo info;
        const char* state;
    };
    // With the first flag false, the last flag alone decides: true gives overTarget and false
    // gives noTarget, whatever the middle one says. The last two rows set the middle flag against
    // the last to prove it.
    const Case cases[] = {
        {"weak point on the ray", {{}, true, true, true}, "overWeakpoint"},
        {"prey body", {{}, false, true, true}, "overTarget"},
        {"nothing of a prey", {{}, false, false, false}, "noTarget"},
        {"prey hit, weak points too far from the view line", {{}, false, false, true}, "overTarget"},
        {"weak point close, ray on nothing", {{}, false, true, false}, "noTarget"},
    };
    for (const auto& c : cases) {
        // No frame is stepped between the event and the check, so the switch has to change while
        // the event is being raised.
        WindowModel().PublishNewAimInfoEvent(c.info);
        EXPECT_EQ(StateOf(crosshairSwitch), c.state) << c.what;
    }
}

TEST_F(MinigameWindowTest, ThePlayingPhasesCaptionTheShootButton) {
    auto window = Open();
    ASSERT_TRUE(window);
    for (MinigamePhase phase : {MinigamePhase::Preparation, MinigamePhase::Stealth, MinigamePhase::Rush}) {
        // Cleared on each round; otherwise the caption left by the previous phase would satisfy
        // the check.
        window->aimOrShootText->SetText("");
        WindowModel().SetState(phase);
        EXPECT_EQ(window->aimOrShootText->text(), "SHOOT") << static_cast<int>(phase);
    }
    EXPECT_FALSE(window->callOut);
    EXPECT_FALSE(window->hudFadeOutAnim->IsPlaying());
}

TEST_F(MinigameWindowTest, TheEndShowsTheAllPreyDownOrTheEscapeCallOut) {
    struct Case {
        bool firstDead, secondDead;
        const char* callOut;
    };
    // One survivor is enough for the escape call-out; only a wave with both prey dead gives the
    // other one.
    for (const Case c : {Case{true, true, "AllPreyDownCallOut(Clone)"}, Case{true, false, "EscapedCallOut(Clone)"},
                         Case{false, false, "EscapedCallOut(Clone)"}}) {
        Rebuild();
        Wave(c.firstDead, c.secondDead);
        auto window = Open();
        ASSERT_TRUE(window);
        WindowModel().SetState(MinigamePhase::End);
        ASSERT_TRUE(window->callOut) << c.callOut;
        EXPECT_EQ(window->callOut->name(), c.callOut);
        EXPECT_TRUE(window->callOut->activeSelf());
        EXPECT_EQ(window->callOut->transform()->parent(), window->transform());
        EXPECT_TRUE(window->hudFadeOutAnim->IsPlaying());
    }
}

TEST_F(MinigameWindowTest, CutsceneDoesNothingAndTheExitDestroysTheCallOutAndStopsListening) {
    Wave(true, true);
    auto& hunt = WindowModel();
    // The cast reaches the observable's update event, whose listener count is needed below. It
    // yields null if the value has another type, so it is asserted before use.
    auto safeArea = std::dynamic_pointer_cast<ZEV::MVVM::BaseObservableValue<Engine::Rect>>(hunt.SafeArena());
    ASSERT_TRUE(safeArea);
    // Counted after the model exists but before the window opens. Listeners the hunt has of its
    // own are thus part of the baseline, and only the differences matter.
    const std::vector<std::size_t> before = {hunt.update.Count(), hunt.OnCurrentPreyAimingDataUpdated.Count(),
                                             barrier->damaged.Count(), safeArea->update.Count()};
    auto window = Open();
    ASSERT_TRUE(window);
    const std::vector<std::size_t> open = {hunt.update.Count(), hunt.OnCurrentPreyAimingDataUpdated.Count(),
                                           barrier->damaged.Count(), safeArea->update.Count()};
    // The window listens to each (the barrier gauge to the barrier's damage as well).
    EXPECT_EQ(open, (std::vector<std::size_t>{before[0] + 1, before[1] + 1, before[2] + 2, before[3] + 1}));

    // Emptied so that a caption written by the cutscene phase would show.
    window->aimOrShootText->SetText("");
    hunt.SetState(MinigamePhase::Cutscene);
    EXPECT_EQ(window->aimOrShootText->text(), "");
    EXPECT_FALSE(window->callOut);
    EXPECT_FALSE(window->hudFadeOutAnim->IsPlaying());

    hunt.SetState(MinigamePhase::End);
    // A separate reference is kept because the window holding the field is destroyed by Leave. The
    // reference itself tests false once its object is gone.
    Ref<SceneObject> callOut = window->callOut;
    ASSERT_TRUE(callOut);

    Leave();
    EXPECT_FALSE(callOut);
    EXPECT_FALSE(window);
    const std::vector<std::size_t> after = {hunt.update.Count(), hunt.OnCurrentPreyAimingDataUpdated.Count(),
                                            barrier->damaged.Count(), safeArea->update.Count()};
    EXPECT_EQ(after, before);
    // The hunt goes on raising its events without the window.
    hunt.PublishNewAimInfoEvent({{}, true, true, true});
    hunt.SetState(MinigamePhase::End);
    barrier->SetHp(500);
}

TEST_F(MinigameWindowTest, TheBarrierGaugeShowsAtTheFirstDropAndStaysShown) {
    auto window = Open();
    ASSERT_TRUE(window);
    // Setting the full value again is no drop, so the gauge must still be hidden after a few
    // frames.
    barrier->SetHp(1000);
    Frames(3);
    EXPECT_FALSE(window->barrierToggle->IsVisible());
    barrier->SetHp(900);
    EXPECT_TRUE(window->barrierToggle->IsVisible());
    // A rise from 900 to 950 must not hide the gauge again, neither at once nor within 30 frames.
    barrier->SetHp(950);
    Frames(30);
    EXPECT_TRUE(window->barrierToggle->IsVisible());
    barrier->SetHp(0);
    EXPECT_TRUE(window->barrierToggle->IsVisible());
    EXPECT_EQ(window->barrierInfoElement->hpText->text(), "0 / 1000");
}

TEST_F(MinigameWindowTest, HandModesPlaceTheShootButtonAndTheRadarPanelOpposite) {
    struct Case {
        HandMode mode;
        Vector2 shootCorner;
        float radarX;
    };
    // The two controls take opposite sides: in right-handed mode the button sits at x = 1 and the
    // panel at x = 0, and left-handed mode swaps them.
    for (const Case c : {Case{HandMode::Right, Vector2(1, 0), 0}, Case{HandMode::Left, Vector2(0, 0), 1}}) {
        Rebuild();
        // Has to come before Open, since the window takes the hand mode during its set-up.
        player->ChangeHandMode(c.mode);
        auto window = Open();
        ASSERT_TRUE(window);
        const auto& shoot = window->shootButton;
        const auto& radar = window->radarPanel;
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(shoot->anchorMin(), c.shootCorner);
        EXPECT_EQ(shoot->anchorMax(), c.shootCorner);
        EXPECT_EQ(shoot->pivot(), c.shootCorner);
        EXPECT_EQ(shoot->anchoredPosition(), Vector2(0, 0));
        // The radar panel keeps its vertical values.
        EXPECT_EQ(radar->anchorMin(), Vector2(c.radarX, 0.55f));
        EXPECT_EQ(radar->anchorMax(), Vector2(c.radarX, 0.55f));
        EXPECT_EQ(radar->pivot(), Vector2(c.radarX, 0.5f));
        EXPECT_EQ(radar->anchoredPosition(), Vector2(0, 30));
    }
}

TEST_F(MinigameWindowTest, AHandModeChangeWaitsForTheNextHuntAndASafeAreaChangeRefits) {
    player->ChangeHandMode(HandMode::Right);
    auto window = Open();
    ASSERT_TRUE(window);
    // Changed while the window is open, so the button must stay in the right corner even after
    // several frames.
    player->ChangeHandMode(HandMode::Left);
    Frames(3);
    EXPECT_EQ(window->shootButton->anchorMin(), Vector2(1, 0));

    // The safe area shrinks at the top and on the left: the layout re-fits at once.
    const Ref<Engine::RectTransform> hud = window->notch->sceneObject()->rectTransform();
    EXPECT_EQ(hud->sizeDelta(), Vector2(0, 0));
    Engine::Screen::SetSafeArea(Engine::Rect(80, 0, 1840, 1000));
    notch->OnUpdate();
    const Vector2 size = hud->parent()->AsRectTransform()->rect().size();
    // Only 0.9 of the lost size is applied, scaled from screen to parent units. With a parent of
    // 1920 by 1080, both deltas come to 0.9 * -80 = -72.
    EXPECT_FLOAT_EQ(hud->sizeDelta().x, size.x / 1920 * 0.9f * (1840 - 1920));
    EXPECT_FLOAT_EQ(hud->sizeDelta().y, size.y / 1080 * 0.9f * (1000 - 1080));
    // The area was cut at the left and the top, so the pivot at the bottom right keeps the uncut
    // edges in place.
    EXPECT_EQ(hud->pivot(), Vector2(1, 0));

    // The next hunt's window reads the mode anew.
    Leave();
    auto next = Open();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->shootButton->anchorMin(), Vector2(0, 0));
}

TEST_F(MinigameWindowTest, VignetteFadesOverTheGivenTimeAndANewFadeReplacesTheRunningOne) {
    auto window = Open();
    ASSERT_TRUE(window);
    // A duration of zero applies the alpha at once, without a frame.
    window->SetVignette(0.5f, 0);
    EXPECT_FLOAT_EQ(window->vignette->color().a, 0.5f);
    window->SetVignette(1, 0.5f);
    // Fifteen frames land inside the half-second fade, so the alpha has to be strictly between 0.5
    // and 1.
    Frames(15);
    const float halfway = window->vignette->color().a;
    EXPECT_GT(halfway, 0.5f);
    EXPECT_LT(halfway, 1);
    window->SetVignette(0, 0);
    // Had the earlier fade towards 1 survived, it would lift the alpha again during these frames.
    Frames(30);
    EXPECT_FLOAT_EQ(window->vignette->color().a, 0);
    window->SetVignette(0.25f, 0.5f);
    Frames(40);
    EXPECT_FLOAT_EQ(window->vignette->color().a, 0.25f);
}

TEST_F(MinigameWindowTest, PlayerRootDoesNothing) {
    auto object = SceneObject::Create("Player");
    // A position other than the origin, so that a reset by the component would be noticed.
    object->transform()->SetPosition(Engine::Vector3(1, 2, 3));
    auto root = object->AddComponent<PlayerRoot>();
    Frames(3);
    EXPECT_TRUE(root);
    EXPECT_EQ(object->transform()->position(), Engine::Vector3(1, 2, 3));
    EXPECT_EQ(object->transform()->childCount(), 0);
}

} // namespace
} // namespace Tarsk::Minigame::Testing
