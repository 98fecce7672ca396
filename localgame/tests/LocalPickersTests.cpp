// The local settings window and the two pickers over the local main screen, each opened by its
// command and driven through its window's controls.
#include <algorithm>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/app/Prefs.h"
#include "engine/ui/Slider.h"
#include "game/content/IContentSystem.h"
#include "game/context/ContextWrapper.h"
#include "game/context/ISettingsSystem.h"
#include "game/player/PlayerSettings.h"
#include "game/player/WeaponModel.h"
#include "game/ui/IWindowSystem.h"
#include "localgame/screens/DebugChangeWeaponView.h"
#include "localgame/screens/LocalSettingsView.h"
#include "localgame/screens/PreysGroupIndexSelectorView.h"
#include "localgame/tests/support/LocalGameFixture.h"
#include "minigame/flow/MinigameFlow.h"
#include "minigame/flow/MinigameModel.h"
#include "minigame/shooting/IShootingSystem.h"

namespace Tarsk::LocalGame::Testing {
namespace {

using Model::ControllerType;
using Model::HandMode;
using ViewModels::LocalSettingsViewModel;

// Drives the settings window and the wave and weapon pickers through their own buttons and slider,
// and checks that the systems behind them follow. The shared fixture fires a main screen command,
// waits for it and finds the opened view in the scene. The picker fixtures turn rows into lists of
// strings, so one comparison covers content, order and the chosen row. Choices are mostly read
// straight after a tap, while weapon loading and window changes get frames. Saving is tested
// apart, with a counting settings system slipped in through a wrapped context.
std::string StateOf(const Engine::Ref<Views::StateSwitch::TarskStateSwitch>& stateSwitch) {
    return stateSwitch->CurrentState().value_or("<none>");
}

// The rows a picker's layout made, in list order.
template <class TRow> std::vector<Engine::Ref<TRow>> RowsOf(const Engine::Ref<ZEV::Layouts::DynamicLayout>& layout) {
    // Sorted by position, so the tests do not depend on the order in which the layout happens to
    // list its elements.
    auto created = layout->CreatedElements();
    std::sort(created.begin(), created.end(), [](const auto& a, const auto& b) { return a.Position() < b.Position(); });
    std::vector<Engine::Ref<TRow>> rows;
    for (const auto& element : created) rows.push_back(element.RectTransform()->template GetComponent<TRow>());
    return rows;
}

class LocalPickersTest : public LocalGameTest {
protected:
    // Fires one of the main screen's window commands and returns the window it opened.
    template <class TView> Engine::Ref<TView> Open(const std::shared_ptr<ZEV::Base::ICommand<>>& command) {
        // The task is kept so that the window is looked up only after the command has finished.
        Engine::Task<> opening = command->Fire(ZEV::Base::Boxed{});
        EXPECT_TRUE(Engine::Testing::StepUntil([&] { return opening.IsCompleted(); }));
        opening.Result();
        Frames(2);
        // Looked up by type, not handed over by the command, so callers check the result before
        // using it.
        return Engine::Object::FindObjectOfType<TView>();
    }
    void Back() {
        Get<Systems::IWindowSystem>()->BackToPreviousWindow(ViewModels::WindowLayer::Default);
        Frames(2);
    }
    std::shared_ptr<Model::IPlayerSettingsModel> PlayerSettings() const {
        return Get<Systems::ISettingsSystem>()->PlayerSettings();
    }
};

// The slider is ten times the modifier's distance from 1, held to -5 to 5: 0.75 gives (0.75 - 1) *
// 10 = -2.5, and 1.8 would give 8 but shows 5. Both functions are static, so no game is booted.
TEST(LocalSettingsSensitivityTest, TheSliderAndTheStoredModifierMapOntoEachOther) {
    struct Case {
        float modifier;
        float slider;
    };
    // Modifiers outside 0.5 to 1.5 show the nearest end.
    for (const Case& c : std::vector<Case>{{0.5f, -5}, {1.5f, 5}, {1.0f, 0}, {0.3f, -5}, {1.8f, 5}, {0.75f, -2.5f}}) {
        SCOPED_TRACE(c.modifier);
        EXPECT_FLOAT_EQ(LocalSettingsViewModel::GetSensitivity(c.modifier), c.slider);
    }
    // The way back is 1 + slider / 10, with the slider as input although the modifier is listed
    // first: 2.5 gives 1.25. Positions past the ends are held too, so -9 gives 0.5 and 7 gives
    // 1.5.
    for (const Case& c : std::vector<Case>{{1.25f, 2.5f}, {0.5f, -5}, {1.5f, 5}, {1.0f, 0}, {0.5f, -9}, {1.5f, 7}}) {
        SCOPED_TRACE(c.slider);
        EXPECT_FLOAT_EQ(LocalSettingsViewModel::GetSensitivityModifier(c.slider), c.modifier);
    }
}

TEST_F(LocalPickersTest, TheSettingsButtonsToggleAndSliderWorkOnThePlayerSettingsAtOnce) {
    Boot();
    auto settings = PlayerSettings();
    // Set before the window opens, so that the slider check near the end can expect the middle
    // position, 0.
    settings->ChangeControllerSensitivity(1.0f);
    auto view = Open<Views::LocalSettingsView>(Mainscreen()->GoToSettingsWindowCommand());
    ASSERT_TRUE(view);
    auto vm = view->Model();

    // Each flag, and its button, is on while the settings hold the other value.
    struct Case {
        ControllerType controller;
        HandMode hand;
    };
    for (const Case& c : std::vector<Case>{{ControllerType::Touch, HandMode::Left},
                                           {ControllerType::Touch, HandMode::Right},
                                           {ControllerType::Joypad, HandMode::Left},
                                           {ControllerType::Joypad, HandMode::Right}}) {
        // Packs both values into one number for the failure text: tens for the controller, units
        // for the hand.
        SCOPED_TRACE(static_cast<int>(c.controller) * 10 + static_cast<int>(c.hand));
        // The change is made on the settings, not through the window, and no frame follows, so the
        // flags and buttons must react to the settings themselves.
        settings->ChangeControllerType(c.controller);
        settings->ChangeHandMode(c.hand);
        const bool touch = c.controller == ControllerType::Touch;
        const bool left = c.hand == HandMode::Left;
        // With Touch and Left held, for example, only the Joypad and Right buttons can be pressed.
        EXPECT_EQ(vm->TouchClickable()->Value(), !touch);
        EXPECT_EQ(vm->JoypadClickable()->Value(), touch);
        EXPECT_EQ(vm->LeftClickable()->Value(), !left);
        EXPECT_EQ(vm->RightClickable()->Value(), left);
        EXPECT_EQ(view->controllerTouchButton->interactable(), !touch);
        EXPECT_EQ(view->controllerJoypadButton->interactable(), touch);
        EXPECT_EQ(view->leftHandButton->interactable(), !left);
        EXPECT_EQ(view->rightHandButton->interactable(), left);
    }

    // Taps: an inactive button does nothing; an active one sets its value.
    settings->ChangeControllerType(ControllerType::Touch);
    view->controllerTouchButton->Press();
    EXPECT_EQ(settings->ControllerType()->Value(), ControllerType::Touch);
    view->controllerJoypadButton->Press();
    EXPECT_EQ(settings->ControllerType()->Value(), ControllerType::Joypad);
    EXPECT_TRUE(view->controllerTouchButton->interactable());
    EXPECT_FALSE(view->controllerJoypadButton->interactable());
    // The loop above ended on Right, so the left button is active here. Pressing it is what makes
    // the right button active for the next tap.
    view->leftHandButton->Press();
    EXPECT_EQ(settings->HandMode()->Value(), HandMode::Left);
    view->rightHandButton->Press();
    EXPECT_EQ(settings->HandMode()->Value(), HandMode::Right);

    // The toggles flip the settings system's flags; their switches show "On" while muted.
    auto system = Get<Systems::ISettingsSystem>();
    // The starting flags are read, not assumed, and the checks below are relative to them.
    const bool audio = system->GetIsAudioMuted();
    const bool music = system->GetIsMusicMuted();
    auto audioToggle = view->audioToggleButtonViewWrapper->View();
    auto musicToggle = view->musicToggleButtonViewWrapper->View();
    audioToggle->button->Press();
    EXPECT_EQ(system->GetIsAudioMuted(), !audio);
    // The two flags are independent: the audio button must leave music as it was.
    EXPECT_EQ(system->GetIsMusicMuted(), music);
    // The variable holds the flag from before the press. If audio was not muted it is muted now,
    // so the switch shows "On".
    EXPECT_EQ(StateOf(audioToggle->toggledStateSwitch), audio ? "Off" : "On");
    musicToggle->button->Press();
    EXPECT_EQ(system->GetIsMusicMuted(), !music);
    EXPECT_EQ(StateOf(musicToggle->toggledStateSwitch), music ? "Off" : "On");
    // A second press brings the flag back to its starting value.
    audioToggle->button->Press();
    EXPECT_EQ(system->GetIsAudioMuted(), audio);

    // The slider starts at the stored modifier's position; moving it stores the new modifier.
    auto slider = view->sensitivitySliderViewWrapper->View()->slider;
    // The stored modifier 1.0 sits at (1.0 - 1) * 10 = 0.
    EXPECT_FLOAT_EQ(slider->value(), 0);
    // Position 2.5 is stored as 1 + 2.5 / 10 = 1.25, and the view model keeps the position itself.
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(settings->ControllerSensitivityModifier()->Value(), 1.25f);
    EXPECT_FLOAT_EQ(vm->SensitivitySliderViewModel()->Value()->SliderValue->Value(), 2.5f);
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u) << FailuresText();
}

// The settings system as the window sees it, counting the saves.
class CountingSettings : public Systems::ISettingsSystem {
public:
    explicit CountingSettings(std::shared_ptr<Systems::ISettingsSystem> inner) : inner(std::move(inner)) {}
    std::shared_ptr<Model::IPlayerSettingsModel> PlayerSettings() const override { return inner->PlayerSettings(); }
    // Counts and still passes the call on, because the test also reads the stored preference that
    // the real save writes.
    void Save() override {
        ++saves;
        inner->Save();
    }
    void ToggleAudio() override { inner->ToggleAudio(); }
    void ToggleMusic() override { inner->ToggleMusic(); }
    bool GetIsAudioMuted() const override { return inner->GetIsAudioMuted(); }
    bool GetIsMusicMuted() const override { return inner->GetIsMusicMuted(); }
    int saves = 0;

private:
    std::shared_ptr<Systems::ISettingsSystem> inner;
};

// Swaps in the counting settings system for whoever is given this context, and leaves the other
// systems to the wrapped one.
class CountingContext : public ContextWrapper {
public:
    CountingContext(std::shared_ptr<IContext> context, std::shared_ptr<CountingSettings> settings)
        : ContextWrapper(std::move(context)), settings(std::move(settings)) {}
    // Declaring this overload hides the inherited ones of the same name, which is why the using
    // line below brings them back.
    std::shared_ptr<Systems::ISystem> Get(std::type_index type) const override {
        // Matches the interface type exactly. A request under another type goes to the wrapped
        // context and is not counted.
        if (type == std::type_index(typeid(Systems::ISettingsSystem))) return settings;
        return ContextWrapper::Get(type);
    }
    using IContext::Get;

private:
    std::shared_ptr<CountingSettings> settings;
};

TEST_F(LocalPickersTest, LeavingTheSettingsWindowSavesOnceWhetherOrNotAnythingChanged) {
    Boot();
    auto counting = std::make_shared<CountingSettings>(Get<Systems::ISettingsSystem>());
    auto windows = Get<Systems::IWindowSystem>();
    const std::string key = Model::PlayerSettings::PrefsKey;
    // The unchanged round has to run first. The changed round leaves Joypad in the shared
    // settings, and the unchanged one expects to find Touch stored.
    for (const bool change : {false, true}) {
        SCOPED_TRACE(change ? "changed" : "unchanged");
        counting->saves = 0;
        // Removed in each round, so that finding the key later proves this round's save wrote it.
        Engine::Prefs::DeleteKey(key);
        // The view model is built by hand, not through the main screen's command, because that is
        // how the counting context gets in.
        auto vm = std::make_shared<LocalSettingsViewModel>(std::make_shared<CountingContext>(context, counting));
        Engine::Task<Engine::Ref<Views::LocalSettingsView>> adding = windows->AddWindow<Views::LocalSettingsView>(vm);
        ASSERT_TRUE(Engine::Testing::StepUntil([&] { return adding.IsCompleted(); }));
        auto view = adding.Result();
        Frames(2);
        if (change) view->controllerJoypadButton->Press();
        EXPECT_EQ(counting->saves, 0) << "nothing is written while the window is open";
        EXPECT_FALSE(Engine::Prefs::HasKey(key));

        view->backButton->View()->Press();
        // Waits for both halves of the change: the main screen is there and the settings window is
        // gone.
        ASSERT_TRUE(FramesUntil([&] { return Mainscreen() && !Engine::Object::FindObjectOfType<Views::LocalSettingsView>(); }));
        Frames(2);
        EXPECT_EQ(counting->saves, 1);
        ASSERT_TRUE(Engine::Prefs::HasKey(key));
        // The stored text is parsed back, so the check covers what was written and not only that a
        // save took place.
        EXPECT_EQ(Model::PlayerSettings::FromStoredText(Engine::Prefs::GetString(key)).controllerType,
                  change ? ControllerType::Joypad : ControllerType::Touch);
    }
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u) << FailuresText();
}

// Reads the rows as two lists, the shown numbers and the on or off states.
class WavePickerTest : public LocalPickersTest {
protected:
    using Row = Views::PreysGroupIndexElementView;
    static std::vector<std::string> Texts(const std::vector<Engine::Ref<Row>>& rows) {
        std::vector<std::string> texts;
        for (const auto& row : rows) texts.push_back(row->valueText->text());
        return texts;
    }
    static std::vector<std::string> States(const std::vector<Engine::Ref<Row>>& rows) {
        std::vector<std::string> states;
        for (const auto& row : rows) states.push_back(StateOf(row->isChosenStateSwitch));
        return states;
    }
    using Strings = std::vector<std::string>;
};

TEST_F(WavePickerTest, OneRowPerWaveTheStoredOneOnAndATapPersistsTheWaveOfTheNextHunt) {
    Boot();
    ASSERT_EQ(local->waves.size(), 3u);
    // Stored before the window opens, so the picker has to read it while building its rows.
    Get<Systems::PlayTestSystem>()->ModifyGroupIndex(2);
    // Kept to show later that the way back leads to the same main screen object and not to a new
    // one.
    auto screen = Mainscreen();
    auto view = Open<Views::PreysGroupIndexSelectorView>(screen->GoToZombieAlbumCommand());
    ASSERT_TRUE(view);
    auto rows = RowsOf<Row>(view->layout);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Texts(rows), (Strings{"0", "1", "2"}));
    EXPECT_EQ(States(rows), (Strings{"off", "off", "on"}));

    // The rows follow at once, without a frame; the choice is stored.
    rows[1]->button->Press();
    EXPECT_EQ(States(rows), (Strings{"off", "on", "off"}));
    EXPECT_EQ(Get<Systems::PlayTestSystem>()->PreysGroupIndex()->Value(), 1);
    // The fallback -1 is no wave index, so a preference that was never written cannot pass for a
    // choice.
    EXPECT_EQ(Engine::Prefs::GetInt(Systems::PlayTestSystem::PreferenceKey, -1), 1);

    // The ok button goes back to the main screen, and the next hunt plays wave 1.
    view->okButton->Press();
    ASSERT_TRUE(FramesUntil([&] { return !Engine::Object::FindObjectOfType<Views::PreysGroupIndexSelectorView>(); }));
    EXPECT_EQ(Mainscreen(), screen);
    Engine::Task<std::shared_ptr<Project::Code::MiniGame::MinigameFlow>> launch = Launcher()->Launch();
    auto hunt = launch.Result()->Model;
    Strings ids;
    // A prey without an id becomes an empty string and shows up as a mismatch in the comparison.
    for (const auto& prey : hunt->Preys()) ids.push_back(prey->Id().value_or(""));
    EXPECT_EQ(ids, local->waves[1].preys);
    hunt->Destroy();
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u) << FailuresText();
}

TEST_F(WavePickerTest, AStoredIndexBeyondTheWavesLeavesEveryRowOffUntilATap) {
    Boot();
    // The index is stored as given, although the three waves end at 2. The picker must open all
    // the same, with no row to switch on.
    Get<Systems::PlayTestSystem>()->ModifyGroupIndex(5);
    auto view = Open<Views::PreysGroupIndexSelectorView>(Mainscreen()->GoToZombieAlbumCommand());
    ASSERT_TRUE(view);
    auto rows = RowsOf<Row>(view->layout);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(States(rows), (Strings{"off", "off", "off"}));
    // The first tap replaces the stored 5 with a valid index, in the rows and in the preference.
    rows[0]->button->Press();
    EXPECT_EQ(States(rows), (Strings{"on", "off", "off"}));
    EXPECT_EQ(Engine::Prefs::GetInt(Systems::PlayTestSystem::PreferenceKey, -1), 0);
}

class WeaponPickerTest : public LocalPickersTest {
protected:
    using Row = Views::DebugWeaponElementView;
    using Strings = std::vector<std::string>;
    static Strings Ids(const std::vector<Engine::Ref<Row>>& rows) {
        Strings ids;
        for (const auto& row : rows) ids.push_back(row->idText->text());
        return ids;
    }
    static Strings States(const std::vector<Engine::Ref<Row>>& rows) {
        Strings states;
        for (const auto& row : rows) states.push_back(StateOf(row->isChosenStateSwitch));
        return states;
    }
    // Asks the player model and not the rows, so the tests can compare what is equipped with what
    // is shown.
    std::string Equipped() const { return Player()->EquippedWeapon()->Value()->Id().value_or(""); }
};

TEST_F(WeaponPickerTest, RowsFollowTheContentOrderAndATapEquipsLoadsAndMovesOn) {
    // The settings' weapon list reversed: the content, and the rows, follow it.
    configureLocal = [](LocalGameSettings& s) { std::reverse(s.weapons->content.begin(), s.weapons->content.end()); };
    Boot();
    Strings contentOrder;
    // The expected order is read from the content itself, and the rows must match it entry by
    // entry.
    for (const auto& [id, weapon] : Get<Systems::IContentSystem>()->Content()->weapons) contentOrder.push_back(id);
    ASSERT_EQ(contentOrder.size(), 2u);
    // Shows that the reversal reached the content: with two weapons, last place now means first
    // place in the fixture's list.
    EXPECT_EQ(contentOrder.back(), "standard_weapon");
    auto view = Open<Views::DebugChangeWeaponView>(Mainscreen()->GoToChangeWeaponWindowCommand());
    ASSERT_TRUE(view);
    auto rows = RowsOf<Row>(view->layout);
    EXPECT_EQ(Ids(rows), contentOrder);
    EXPECT_EQ(Equipped(), contentOrder.front()) << "the loading flow equips the content's first weapon";
    EXPECT_EQ(States(rows), (Strings{"on", "off"}));

    auto shooting = Get<Systems::IShootingSystem>();
    ASSERT_TRUE(shooting);
    rows[1]->button->Press();
    EXPECT_EQ(Equipped(), contentOrder[1]);
    EXPECT_EQ(States(rows), (Strings{"off", "on"}));
    // Compared before a frame runs: the shooting system must already hold the very model the
    // player has equipped.
    EXPECT_EQ(shooting->Model(), Player()->EquippedWeapon()->Value()) << "the shooting system's Change started";
    // The loading gets a few frames, so the controller is checked only after them.
    Frames(5);
    EXPECT_TRUE(shooting->Controller()) << "and loaded the weapon";

    // Tapping the equipped row again equips it again.
    rows[1]->button->Press();
    // A row is a choice and not a toggle: tapping the chosen one must not switch it off.
    EXPECT_EQ(Equipped(), contentOrder[1]);
    EXPECT_EQ(States(rows), (Strings{"off", "on"}));
    rows[0]->button->Press();
    EXPECT_EQ(States(rows), (Strings{"on", "off"}));
    Frames(5);
    // Going back to the first weapon must reach the shooting system too, not only the rows.
    EXPECT_EQ(shooting->Model()->Id(), std::optional<std::string>(contentOrder[0]));
    EXPECT_EQ(Engine::UnobservedFailures::Count(), 0u) << FailuresText();
}

TEST_F(WeaponPickerTest, ASingleWeaponGivesOneRowOn) {
    // Keeps only the first weapon of the list, which is then also the one the loading flow equips.
    configureLocal = [](LocalGameSettings& s) { s.weapons->content.resize(1); };
    Boot();
    auto view = Open<Views::DebugChangeWeaponView>(Mainscreen()->GoToChangeWeaponWindowCommand());
    ASSERT_TRUE(view);
    auto rows = RowsOf<Row>(view->layout);
    ASSERT_EQ(rows.size(), 1u);
    // The only row has to show the id of the equipped weapon, so the picker opens with its one
    // choice already on.
    EXPECT_EQ(Ids(rows), (Strings{Equipped()}));
    EXPECT_EQ(States(rows), (Strings{"on"}));
}

} // namespace
} // namespace Tarsk::LocalGame::Testing
