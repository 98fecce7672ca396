// The metagame's settings window over the hunt's settings system.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/app/Prefs.h"
#include "game/context/GameSettings.h"
#include "game/context/ILockitSystem.h"
#include "game/debug/ICustomerSupport.h"
#include "game/tests/ui/WindowTestSupport.h"
#include "metagame/screens/settings/SettingsView.h"
#include "minigame/location/SettingsSystem.h"

namespace Tarsk::Testing {
namespace {

using Model::ControllerType;
using Model::HandMode;
using ViewModels::SettingsViewModel;
using ZEV::Rendering::Quality::QualityLevel;

// Text source with one adjustable entry. Every other key comes back in brackets, and a missing id
// as "[]".
class VersionLockit : public Systems::System, public virtual Systems::ILockitSystem {
public:
    // A test changes this before it creates a view model, and the view model puts the build number
    // in place of the marker.
    std::string version = "v{:version}";
    std::string Language() const override { return "en"; }
    std::string GetLockit(const std::optional<std::string>& id) const override {
        return id == std::optional<std::string>("version") ? version : "[" + id.value_or("") + "]";
    }
    std::string ProcessText(const std::optional<std::string>& text) const override { return text.value_or(""); }
    Engine::Task<> Load(std::string, std::string) override { return {}; }
};

// Support double that counts requests and opens nothing. It does not raise the finished event
// itself.
class CountingSupport : public Systems::System, public virtual Systems::ICustomerSupport {
public:
    int opened = 0;
    Engine::Event<>& OnFinished() override { return finished; }
    void SubmitFeedback() override { ++opened; }

private:
    Engine::Event<> finished;
};

// Counts the saves.
class CountingSettings : public Systems::SettingsSystem {
public:
    using SettingsSystem::SettingsSystem;
    int saves = 0;
    // Counts and then runs the real save, so a test can check both how often the settings were
    // written and what reached the preferences.
    void Save() override {
        ++saves;
        SettingsSystem::Save();
    }
};

// Fixture that runs the real settings system behind the window, with doubles for texts and
// support. The system is kept by its counting type, so that tests can read the count while the
// context knows it by its interface.
class SettingsScreenTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        game = Engine::Object::Create<Project::Settings::GameSettings>();
        // The number that replaces the version marker: "v{:version}" becomes "v412".
        game->build.appBundleId = 412;
        settings = std::make_shared<CountingSettings>(game);
        Views::SettingsView::RegisterTemplate();
        Start(
            [this](Systems::WindowSystem::Conductors& given) {
                auto conductor = std::make_shared<ScriptedConductor>(defaultLayer->transform());
                conductor->windows = [](ScriptedConductor& c) {
                    c.RegisterWindow<BareWindow>("ui/bare");
                    c.RegisterWindow<Views::SettingsView>(Views::SettingsView::Address());
                };
                given.insert({ViewModels::WindowLayer::Default, conductor});
            },
            [this](TestContext& c) {
                c.Add<Systems::ISettingsSystem>(settings);
                c.Add<Systems::ILockitSystem>(lockit);
                c.Add<Systems::ICustomerSupport>(support);
            });
        Engine::Task<> init = context->Init();
        Frame();
        // A plain window is on the layer before the settings open, so every test adds the settings
        // over another window and leaving them does not empty the layer.
        Add<BareWindow>(Model("profile"));
        Frame();
    }

    void Frame(int count = 1) {
        for (int i = 0; i < count; ++i) Engine::Application::Step(0.01f);
    }
    // Adds the window over the one already there and steps a frame, so that the bindings can be
    // checked at once. Anything the window should show from the start must be set on the player
    // settings before this call.
    Engine::Ref<Views::SettingsView> Open() {
        auto adding = windows->AddWindow<Views::SettingsView>(std::make_shared<SettingsViewModel>(context));
        EXPECT_TRUE(adding.IsCompletedSuccessfully());
        Frame();
        return adding.Result();
    }
    std::shared_ptr<Model::IPlayerSettingsModel> Player() const { return settings->PlayerSettings(); }

    Engine::Ref<Project::Settings::GameSettings> game;
    std::shared_ptr<CountingSettings> settings;
    std::shared_ptr<VersionLockit> lockit = std::make_shared<VersionLockit>();
    std::shared_ptr<CountingSupport> support = std::make_shared<CountingSupport>();
};

TEST_F(SettingsScreenTest, EachButtonIsActiveExactlyWhileItsValueIsNotChosen) {
    auto view = Open();
    ASSERT_TRUE(view);
    auto vm = view->Model();
    // Ties together the three things that must agree: the button on the view, the flag of the view
    // model and the value in the player settings.
    struct Choice {
        const char* name;
        Engine::Ref<Views::TarskButton> button;
        std::shared_ptr<ZEV::MVVM::IObservableValue<bool>> flag;
        std::function<bool()> chosen;
    };
    // The lambdas in the table capture this pointer by reference and read the settings when
    // called, so it has to outlive the table.
    auto player = Player();
    const std::vector<Choice> buttons{
        {"touch", view->controllerTouchButton, vm->TouchClickable(), [&] { return player->ControllerType()->Value() == ControllerType::Touch; }},
        {"joypad", view->controllerJoypadButton, vm->JoypadClickable(), [&] { return player->ControllerType()->Value() == ControllerType::Joypad; }},
        {"left", view->leftHandButton, vm->LeftClickable(), [&] { return player->HandMode()->Value() == HandMode::Left; }},
        {"right", view->rightHandButton, vm->RightClickable(), [&] { return player->HandMode()->Value() == HandMode::Right; }},
        {"low", view->lowQualityButton, vm->LowQualityClickable(), [&] { return player->QualityLevel()->Value() == QualityLevel::Low; }},
        {"medium", view->mediumQualityButton, vm->MediumQualityClickable(), [&] { return player->QualityLevel()->Value() == QualityLevel::Medium; }},
        {"ultra", view->ultraQualityButton, vm->UltraQualityClickable(), [&] { return player->QualityLevel()->Value() == QualityLevel::Ultra; }},
    };
    // Joypad is chosen first so that touch, the first row, can be pressed. The loop then presses
    // touch and joypad in turn, which explains the Joypad expected at the end.
    player->ChangeControllerType(ControllerType::Joypad);
    EXPECT_FALSE(vm->JoypadClickable()->Value());
    EXPECT_TRUE(vm->TouchClickable()->Value());
    for (const auto& pressed : buttons) {
        // The button of the current value is not interactable and is skipped, but the checks still
        // run for it.
        if (pressed.button->interactable()) pressed.button->Press();
        // All seven buttons are checked after each step, not only the pressed group. A press on a
        // quality button that disturbed the hand or controller buttons would show here.
        for (const auto& b : buttons) {
            EXPECT_EQ(b.flag->Value(), !b.chosen()) << pressed.name << " then " << b.name;
            EXPECT_EQ(b.button->interactable(), !b.chosen()) << pressed.name << " then " << b.name;
        }
    }
    EXPECT_EQ(player->ControllerType()->Value(), ControllerType::Joypad) << "touch, then joypad pressed";
    EXPECT_EQ(player->HandMode()->Value(), HandMode::Right);
}

TEST_F(SettingsScreenTest, TheQualityButtonsSendTheirLevelsWithTheSelectionCue) {
    auto view = Open();
    // Empties the trace, so that the later comparison sees nothing but the three presses.
    windowScript().Take();
    std::vector<int> sent;
    for (const auto& button : {view->lowQualityButton, view->mediumQualityButton, view->ultraQualityButton}) {
        button->Press();
        sent.push_back(static_cast<int>(Player()->QualityLevel()->Value()));
    }
    // Low is 20, medium 10 and ultra 1: the number falls as the quality rises. Pinning the numbers
    // catches a change in the order or values of the enumeration.
    EXPECT_EQ(sent, (std::vector<int>{20, 10, 1}));
    EXPECT_EQ(windowScript().Take(),
              (Trace{"sound.UiElementSelected", "sound.UiElementSelected", "sound.UiElementSelected"}));
}

TEST_F(SettingsScreenTest, TheSliderMapsTheModifierBothWays) {
    struct Case {
        float modifier;
        float slider;
    };
    // The slider is ten times the distance of the modifier from 1: (1.25 - 1) * 10 = 2.5.
    // Modifiers beyond 0.5 and 1.5 stop at the ends, so 0.2 gives -5 and 2 gives 5.
    for (const Case& c : std::vector<Case>{{0.5f, -5}, {1, 0}, {1.25f, 2.5f}, {1.5f, 5}, {0.2f, -5}, {2, 5}})
        EXPECT_FLOAT_EQ(SettingsViewModel::GetSensitivity(c.modifier), c.slider) << c.modifier;
    // The way back is 1 + slider / 10, so -2.5 gives 0.75. A slider value past its end is limited
    // too: -9 gives 0.5 and not 0.1. The rows keep the modifier first, although it is the result
    // here.
    for (const Case& c : std::vector<Case>{{0.75f, -2.5f}, {0.5f, -9}, {1.5f, 9}, {1, 0}})
        EXPECT_FLOAT_EQ(SettingsViewModel::GetSensitivityModifier(c.slider), c.modifier) << c.slider;

    // Set before the window opens, to show that the slider starts from the player's value and not
    // from the middle.
    Player()->ChangeControllerSensitivity(1.25f);
    auto view = Open();
    auto slider = view->Model()->SensitivitySliderViewModel()->Value();
    EXPECT_FLOAT_EQ(slider->SliderValue->Value(), 2.5f);
    // One call has to move both sides: the slider's own value and the modifier in the player
    // settings.
    view->Model()->OnSliderChanged(-2.5f);
    EXPECT_FLOAT_EQ(slider->SliderValue->Value(), -2.5f);
    EXPECT_FLOAT_EQ(Player()->ControllerSensitivityModifier()->Value(), 0.75f);
}

TEST_F(SettingsScreenTest, TheVersionTextGetsTheBuildNumberInEveryPlace) {
    // The three texts cover no marker, one marker and two. A replacement that stopped after the
    // first would leave the last one as "412/{:version}".
    for (auto [text, shown] : {std::pair{"Version 3", "Version 3"}, std::pair{"v{:version}", "v412"},
                               std::pair{"{:version}/{:version}", "412/412"}}) {
        lockit->version = text;
        SettingsViewModel vm(context);
        EXPECT_EQ(vm.BuildVersion()->Value(), shown) << text;
    }
    // The lockit still holds the last text of the loop, so the window shows the doubled form.
    auto view = Open();
    EXPECT_EQ(view->versionText->text(), "412/412");
}

TEST_F(SettingsScreenTest, MutingShowsTheTogglesOnAndContactOpensSupport) {
    auto view = Open();
    auto audio = view->audioToggleButtonViewWrapper->View();
    auto music = view->musicToggleButtonViewWrapper->View();
    // On means muted, so an unmuted player starts with Off. The empty fallback turns a switch
    // without a state into a failed comparison.
    EXPECT_EQ(audio->toggledStateSwitch->CurrentState().value_or(""), "Off");
    audio->button->Press();
    EXPECT_TRUE(Player()->IsAudioMuted()->Value());
    EXPECT_EQ(audio->toggledStateSwitch->CurrentState().value_or(""), "On");
    // Muting the audio must leave the music toggle alone, as each has its own setting.
    EXPECT_EQ(music->toggledStateSwitch->CurrentState().value_or(""), "Off");
    music->button->Press();
    EXPECT_EQ(music->toggledStateSwitch->CurrentState().value_or(""), "On");
    view->contactUsButton->Press();
    EXPECT_EQ(support->opened, 1);
}

TEST_F(SettingsScreenTest, LeavingSavesThePlayerSettingsOnceAfterTheExit) {
    auto view = Open();
    view->controllerJoypadButton->Press();
    view->Model()->OnSliderChanged(5);
    // Several frames pass after two changes, so a save delayed to a later frame would be caught as
    // well.
    Frame(3);
    EXPECT_EQ(settings->saves, 0) << "nothing is written while the window is open";
    EXPECT_FALSE(Engine::Prefs::HasKey("ktvr.player.settings"));
    // Both the wrapper and the view inside it are checked before the press, because the next line
    // goes through both.
    ASSERT_TRUE(view->backButton && view->backButton->View());
    view->backButton->View()->Press();
    // The save belongs to the exit, so the frames let the window leave before the count is read.
    // Two changed settings still make one save.
    Frame(5);
    EXPECT_FALSE(Engine::Object::FindObjectOfType<Views::SettingsView>());
    EXPECT_EQ(settings->saves, 1);
    const std::string stored = Engine::Prefs::GetString("ktvr.player.settings");
    // Joypad is stored as 1, and the slider's end position 5 as the modifier 1 + 5 / 10 = 1.5.
    EXPECT_NE(stored.find("\"controllerType\":1"), std::string::npos) << stored;
    EXPECT_NE(stored.find("\"controllerSensitivityModifier\":1.5"), std::string::npos) << stored;
}

} // namespace
} // namespace Tarsk::Testing
