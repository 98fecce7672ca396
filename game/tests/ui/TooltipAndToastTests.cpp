/*
 * Tests tooltips and experience toasts on top of a window system with a Default and a Critical
 * layer. Window templates are registered in SetUp, then Begin loads texts and content, starts the
 * systems and attaches listeners that log every toast shown and count those hidden. Tooltip tests
 * check which window opens and which texts it gets. Toast tests dispatch gains and step game time
 * in small frames to check order and timing, including what happens when no toast window answers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Debug.h"
#include "engine/time/Time.h"
#include "game/content/ContentLoadedSignal.h"
#include "game/content/ContentSystem.h"
#include "game/context/LockitSystem.h"
#include "game/player/PlayerModel.h"
#include "game/tests/player/PlayerTestSupport.h"
#include "game/tests/ui/LockitAssets.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "game/ui/ToastSystem.h"
#include "game/ui/ToastView.h"
#include "game/ui/TooltipSystem.h"
#include "game/ui/TooltipView.h"

using namespace Tarsk;
using namespace Tarsk::Testing;
using Engine::Ref;
using Engine::SceneObject;
using ViewModels::WindowLayer;

namespace {

// There is no title text for stars, in line with its record having no titleId, so the default
// title must appear. The toast text uses {xp} twice, which shows that both places are filled in.
constexpr const char* kTexts = R"json({
    "tooltip.lures.title":"Lures", "tooltip.lures.description":"About lures",
    "tooltip.stars.description":"About stars",
    "tooltip.duels.title":"Duels", "tooltip.duels.description":"About duels",
    "default_tooltip_title":"Hint", "default_tooltip_description":"Nothing more",
    "toast_xp_gained":"+{xp} XP ({xp})"})json";

// The packed content's tooltip records: tooltip_lures (icon "icon_lure"), tooltip_stars (no titleId,
// icon "icon_star") and tooltip_duels (icon ""), with the two icons' sprites; the toast window on
// Critical.
class OverlayTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // The time scale is global state, so it is set here and again in TearDown. Otherwise a
        // test that ends while time is halted would stall the ones after it.
        Engine::Time::SetTimeScale(1.0f);
        // A template is a function that builds a fresh object for each window opened. The paths
        // must match those given to RegisterWindow in Begin.
        Engine::Assets::RegisterTemplate("ui/tooltip", [this] { return TooltipWindow<Views::TooltipView>(); });
        Engine::Assets::RegisterTemplate("ui/tooltip_icon",
                                         [this] { return TooltipWindow<Views::TooltipAndIconView>(); });
        Engine::Assets::RegisterTemplate("ui/toast", [this] { return ToastWindow(); });
        for (const char* icon : {"icon_lure", "icon_star"}) {
            icons[icon] = Engine::Sprite::Create(Engine::Object::Create<Engine::Texture2D>(8, 8),
                                                 Engine::Rect(0, 0, 8, 8));
            Engine::Assets::RegisterAsset(icon, icons[icon]);
        }
    }
    void TearDown() override {
        Engine::Time::SetTimeScale(1.0f);
        // The context goes before the base fixture is torn down, and the lockit assets go last
        // because the systems may read from them until then.
        context.reset();
        WindowTest::TearDown();
        lockitAssets.reset();
    }

    // Must be called first in each test, since tooltips stays null until then. The order matters:
    // texts exist before the lockit system, content is loaded before the context is initialised,
    // and the listeners are attached after that. A failed ASSERT in here ends only Begin, and the
    // test body carries on.
    void Begin(const std::string& texts = kTexts, const std::string& model = PlayerTest::PackedText()) {
        lockitAssets = std::make_unique<LockitAssets>("Production", texts);
        auto lockit = std::make_shared<Systems::LockitSystem>();
        context->addSignals = [](TestContext& c) { c.Signals().Add<Systems::ContentLoadedSignal>(); };
        Start(
            [this](Systems::WindowSystem::Conductors& given) {
                // Both layers can open the same four window types, so a window landing on the
                // wrong layer would open without complaint. The tests therefore look it up under a
                // particular layer.
                for (auto [layer, parent] : {std::pair{WindowLayer::Default, defaultLayer},
                                             std::pair{WindowLayer::Critical, criticalLayer}}) {
                    auto conductor = Conductor(parent);
                    conductor->windows = [](ScriptedConductor& c) {
                        c.RegisterWindow<BareWindow>("ui/bare");
                        c.RegisterWindow<Views::TooltipView>("ui/tooltip");
                        c.RegisterWindow<Views::TooltipAndIconView>("ui/tooltip_icon");
                        c.RegisterWindow<Views::ToastView>("ui/toast");
                    };
                    given.insert({layer, conductor});
                }
            },
            [this, lockit](TestContext& c) {
                c.Add<Systems::IContentSystem>(content);
                c.Add<Systems::ILockitSystem>(lockit);
                c.Add<Systems::ITooltipSystem>(tooltips = std::make_shared<Systems::TooltipSystem>(windows, content, lockit));
                c.Add<Systems::ToastSystem>(toasts);
            });
        auto loading = content->LoadLocal(model);
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return loading.IsCompleted(); }));
        loading.Result();
        auto init = context->Init();
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return init.IsCompleted(); }));
        init.Result();
        context->Signals().Get<Systems::ShowToastSignal>()->AddListener(
            [this](const std::string& text, const float& duration) {
                // Stamps each show with the clock for scaled time, so the gaps between toasts can
                // be compared with waits that stop when the time scale is zero.
                shows.push_back({text, duration, Engine::ClockNow(Engine::DelayType::DeltaTime)});
            });
        context->Signals().Get<Systems::ToastHiddenSignal>()->AddListener([this] { ++hidden; });
    }

    // Builds either tooltip window. Both have title, description and button, but just one has an
    // icon, so that member sits behind if constexpr and is not compiled for the other type.
    template <class TWindow> Ref<SceneObject> TooltipWindow() {
        auto object = SceneObject::CreateUI("Tooltip");
        auto window = object->AddComponent<TWindow>();
        window->title = SceneObject::CreateUI("title", object->transform())->AddComponent<Engine::TextLabel>();
        window->description =
            SceneObject::CreateUI("description", object->transform())->AddComponent<Engine::TextLabel>();
        window->button = Button(true, object->transform());
        if constexpr (std::is_same_v<TWindow, Views::TooltipAndIconView>)
            window->icon = Panel("icon", object->transform())->template GetComponent<Engine::Image>();
        return object;
    }

    Ref<SceneObject> ToastWindow() {
        auto object = SceneObject::CreateUI("Toast");
        // The view and its switch are wired while the object is inactive, so that activation finds
        // visibilityStateSwitch set.
        object->SetActive(false);
        auto window = object->AddComponent<Views::ToastView>();
        window->text = SceneObject::CreateUI("text", object->transform())->AddComponent<Engine::TextLabel>();
        auto visibility = object->AddComponent<Views::StateSwitch::TarskStateSwitch>();
        visibility->data.states = ZEV::Base::SerializableList<std::string>({"off", "on"});
        visibility->data.isNewVersion = true;
        window->visibilityStateSwitch = visibility;
        object->SetActive(true);
        return object;
    }

    // The toast window opens on the critical layer.
    Ref<Views::ToastView> OpenToast() {
        // Tests that want toasts to finish normally call this before the first gain. Without a
        // window nothing reports a toast as hidden.
        auto toast = Add<Views::ToastView>(std::make_shared<ViewModels::ToastViewModel>(context));
        EXPECT_EQ(criticalLayer->GetComponentInChildren<Views::ToastView>(true), toast);
        return toast;
    }

    // Gives a null reference when the layer holds no such window, which the tests use to check
    // that one is absent or has closed.
    template <class T> Ref<T> OnDefault() { return defaultLayer->GetComponentInChildren<T>(true); }

    void Gain(int xp) { context->Signals().Get<Model::XpGainedSignal>()->Dispatch(xp); }

    // Runs frames of 0.1 s for the given seconds of game time.
    static void Run(float seconds) { Frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    // One toast as announced by the show signal: its text, the duration sent along and the game
    // time at which it came.
    struct Shown {
        std::string text;
        float duration;
        double at;
    };

    std::unique_ptr<LockitAssets> lockitAssets;
    std::shared_ptr<Systems::ContentSystem> content = std::make_shared<Systems::ContentSystem>();
    std::shared_ptr<Systems::TooltipSystem> tooltips;
    // Exists from construction, unlike tooltips, but joins the context only in Begin.
    std::shared_ptr<Systems::ToastSystem> toasts = std::make_shared<Systems::ToastSystem>();
    std::vector<Shown> shows;
    int hidden = 0;
    std::map<std::string, Ref<Engine::Sprite>> icons;
};

TEST_F(OverlayTest, TooltipRecordsChooseTheWindowAndTheTexts) {
    Begin();
    // The rows cover each choice: a full record, one without a titleId, one with an empty icon id,
    // and an unknown id. An icon id selects the window with the icon and an empty one the plain
    // window. The unknown id opens the plain window with both default texts.
    const struct {
        const char* id;
        bool withIcon;
        const char* title;
        const char* description;
        const char* icon;
    } cases[] = {
        {"tooltip_lures", true, "Lures", "About lures", "icon_lure"},
        {"tooltip_stars", true, "Hint", "About stars", "icon_star"},
        {"tooltip_duels", false, "Duels", "About duels", ""},
        {"no_such_tooltip", false, "Hint", "Nothing more", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        tooltips->ShowTooltip(c.id);
        Frames(3);
        Ref<Engine::TextLabel> title, description;
        if (c.withIcon) {
            auto window = OnDefault<Views::TooltipAndIconView>();
            ASSERT_TRUE(window);
            // The other window type must be absent as well, so opening both would fail.
            EXPECT_FALSE(OnDefault<Views::TooltipView>());
            title = window->title;
            description = window->description;
            EXPECT_EQ(window->icon->sprite(), icons.at(c.icon));
        } else {
            auto window = OnDefault<Views::TooltipView>();
            ASSERT_TRUE(window);
            EXPECT_FALSE(OnDefault<Views::TooltipAndIconView>());
            title = window->title;
            description = window->description;
        }
        EXPECT_EQ(title->text(), c.title);
        EXPECT_EQ(description->text(), c.description);
        EXPECT_EQ(tooltips->GetIconId(c.id), c.icon);
        // The window's button closes it.
        if (c.withIcon)
            OnDefault<Views::TooltipAndIconView>()->button->Press();
        else
            OnDefault<Views::TooltipView>()->button->Press();
        // The window has to be gone before the next row, because the lookups would otherwise find
        // the old one.
        Frames(3);
        EXPECT_FALSE(OnDefault<Views::TooltipView>());
        EXPECT_FALSE(OnDefault<Views::TooltipAndIconView>());
    }
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

// A present but empty key is looked up as it is; only a missing one takes the default.
TEST_F(OverlayTest, AnEmptyTitleOrDescriptionKeyIsNotTheDefault) {
    std::string model = PlayerTest::PackedText();
    const std::string table = R"("tooltips":{)";
    const std::size_t at = model.find(table);
    ASSERT_NE(at, std::string::npos);
    // The new record goes directly behind the opening brace of the table and ends in a comma,
    // which keeps the JSON valid as long as the table already has an entry.
    model.insert(at + table.size(), R"("tooltip_blank":{"id":"tooltip_blank","titleId":"","descriptionId":""},)");
    Begin(kTexts, model);
    const std::string emptyKey = context->Get<Systems::ILockitSystem>()->GetLockit(std::string());
    // If the lookup of an empty key gave the default title, the checks below could not tell the
    // two cases apart.
    ASSERT_NE(emptyKey, "Hint");
    EXPECT_EQ(tooltips->GetTitle("tooltip_blank"), emptyKey);
    EXPECT_EQ(tooltips->GetDescription("tooltip_blank"), emptyKey);
}

TEST_F(OverlayTest, HideTooltipGoesBackOneWindowOnDefaultWhateverIsOnTop) {
    Begin();
    Add<BareWindow>(Model("A"));
    Frames(2);
    tooltips->ShowTooltip("tooltip_duels");
    Frames(3);
    ASSERT_TRUE(OnDefault<Views::TooltipView>());
    // The stack on Default is now A, the tooltip, then B. HideTooltip takes no id and closes
    // whatever is on top, so the first call removes B and only the second removes the tooltip.
    auto b = windows->OverlayWindow<BareWindow>(Model("B"));
    ASSERT_TRUE(Engine::Testing::StepUntil([&] { return b.IsCompleted(); }));
    Frames(2);
    auto bWindow = b.Result();
    windowScript().Take();
    tooltips->HideTooltip();
    Frames(3);
    // The reference turns false once the window it points to has been destroyed.
    EXPECT_FALSE(bWindow);
    EXPECT_TRUE(OnDefault<Views::TooltipView>());
    tooltips->HideTooltip();
    Frames(3);
    EXPECT_FALSE(OnDefault<Views::TooltipView>());
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

TEST_F(OverlayTest, GainsInOneFrameShowOneToastEveryThreeSecondsInOrder) {
    Begin();
    auto toast = OpenToast();
    Frames(2);
    Gain(5);
    // Nothing was shown: the gain's toast starts within the call.
    ASSERT_EQ(shows.size(), 1u);
    // These two arrive while the first toast is running, so they wait in the queue and are not
    // merged or dropped.
    Gain(-7);
    Gain(12);
    EXPECT_EQ(shows.size(), 1u);
    // Three toasts of 3 s each need about 9 s, so 10 s also covers the hiding of the last one.
    Run(10.0f);
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(shows[0].text, "+5 XP (5)");
    // The plus sign belongs to the text and the number brings its own sign, hence "+-7".
    EXPECT_EQ(shows[1].text, "+-7 XP (-7)");
    EXPECT_EQ(shows[2].text, "+12 XP (12)");
    for (const auto& shown : shows) EXPECT_FLOAT_EQ(shown.duration, 2.0f);
    // A wait ends on a frame boundary and a frame lasts 0.1 s, so a gap may be one frame off. The
    // gap is 3 s although the announced duration is 2 s.
    EXPECT_NEAR(shows[1].at - shows[0].at, 3.0, 0.11);
    EXPECT_NEAR(shows[2].at - shows[1].at, 3.0, 0.11);
    EXPECT_EQ(hidden, 3);
    EXPECT_EQ(toast->text->text(), "+12 XP (12)");
}

TEST_F(OverlayTest, AToastIsOnFor2500MsAndOffFor500MsAndTimeScaleZeroHaltsIt) {
    Begin();
    auto toast = OpenToast();
    Frames(2);
    Gain(1);
    auto state = [&] { return toast->visibilityStateSwitch->CurrentState().value_or("<none>"); };
    EXPECT_EQ(state(), "on");
    Run(2.4f);
    EXPECT_EQ(state(), "on");
    // At scale zero the 20 s of frames add no game time, so the toast stays where it was, at 2.4
    // s.
    Engine::Time::SetTimeScale(0.0f);
    Run(20.0f);
    EXPECT_EQ(state(), "on");
    EXPECT_EQ(hidden, 0);
    Engine::Time::SetTimeScale(1.0f);
    // Game time reaches 2.6 s, past the 2.5 s on phase. The next run ends at 2.9 s, still inside
    // the off phase, and the last at 3.2 s, after the hidden signal due at 3.0 s.
    Run(0.2f);
    EXPECT_EQ(state(), "off");
    Run(0.3f);
    EXPECT_EQ(hidden, 0);
    Run(0.3f);
    EXPECT_EQ(hidden, 1);
}

TEST_F(OverlayTest, AMissingToastTextGivesTheLockitSystemsMissingText) {
    // These texts lack both the toast key and the tooltip defaults. The expected text is taken
    // from the lockit system itself, so the test does not depend on how a missing text is worded.
    Begin(R"({"other":"x"})");
    OpenToast();
    Frames(2);
    Gain(3);
    ASSERT_EQ(shows.size(), 1u);
    auto lockit = context->Get<Systems::ILockitSystem>();
    EXPECT_EQ(shows[0].text, lockit->GetLockit(std::string("toast_xp_gained")));
}

TEST_F(OverlayTest, WithoutHiddenSignalTheQueueGoesOnEveryFourSecondsWithAWarning) {
    Begin();
    // No toast window at all.
    Gain(1);
    Gain(2);
    Gain(3);
    ASSERT_EQ(shows.size(), 1u);
    // The queue gives up waiting for the hidden signal after 4 s. At 3.9 s nothing has moved, and
    // at 4.1 s the second toast is out along with the first warning.
    Run(3.9f);
    EXPECT_EQ(shows.size(), 1u);
    Run(0.2f);
    ASSERT_EQ(shows.size(), 2u);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 1u);
    Run(4.0f);
    ASSERT_EQ(shows.size(), 3u);
    EXPECT_EQ(shows[2].text, "+3 XP (3)");
    // The third toast has no successor, yet its wait also runs out and warns. That makes three
    // warnings and leaves the queue idle.
    Run(4.1f);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 3u);
    EXPECT_EQ(hidden, 0);

    // A window destroyed in mid-toast: its waits end cancelled and it sends nothing.
    auto toast = OpenToast();
    Frames(2);
    // The queue is idle, so this gain shows at once and the next one waits.
    Gain(4);
    Gain(5);
    ASSERT_EQ(shows.size(), 4u);
    Run(1.0f);
    SceneObject::Destroy(toast->sceneObject());
    Frames(1);
    // Destroying the window does not shorten the wait. About 3.8 s after the show the queue still
    // holds, and 0.3 s later it passes the 4 s limit, shows the fifth toast and logs the fourth
    // warning.
    Run(2.8f);
    EXPECT_EQ(shows.size(), 4u);
    Run(0.3f);
    ASSERT_EQ(shows.size(), 5u);
    EXPECT_EQ(shows[4].text, "+5 XP (5)");
    EXPECT_EQ(hidden, 0);
    EXPECT_EQ(log.Messages(Engine::LogType::Warning).size(), 4u);
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u);
}

} // namespace
