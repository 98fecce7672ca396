/*
 * Opens the input switch window and checks that player settings and content values reach its two
 * look controls. A change in the settings model passes through the view model and the view to the
 * controller, which shows one control, places the joystick and sets the sensitivities. Such
 * changes are checked without running a frame; the drag test alone goes on through pointer events
 * and the virtual device to an action's value.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/content/ContentSystem.h"
#include "game/context/ISettingsSystem.h"
#include "game/input/InputSwitchView.h"
#include "game/player/PlayerSettingsModel.h"
#include "game/tests/ui/WindowTestSupport.h"

using namespace Engine;
using Tarsk::Input::OnJoystickLook;
using Tarsk::Input::OnScreenLook;
using Tarsk::Model::ControllerType;
using Tarsk::Model::HandMode;
using Tarsk::ViewModels::InputSwitchViewModel;
using Tarsk::Views::InputSwitchView;

namespace {

// Gives the view model a real settings model, so its change notifications work as usual, while
// saving and audio do nothing.
class Settings : public Tarsk::Systems::System, public virtual Tarsk::Systems::ISettingsSystem {
public:
    std::shared_ptr<Tarsk::Model::PlayerSettingsModel> model =
        std::make_shared<Tarsk::Model::PlayerSettingsModel>(Tarsk::Model::PlayerSettings());
    std::shared_ptr<Tarsk::Model::IPlayerSettingsModel> PlayerSettings() const override { return model; }
    void Save() override {}
    void ToggleAudio() override {}
    void ToggleMusic() override {}
    bool GetIsAudioMuted() const override { return false; }
    bool GetIsMusicMuted() const override { return false; }
};

class InputSwitchWindowTest : public Tarsk::Testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        // Has to be registered before the window is opened, which finds the template by this name.
        Engine::Assets::RegisterTemplate("ui/inputswitch", [] {
            auto root = SceneObject::CreateUI("InputSwitch");
            auto view = root->AddComponent<InputSwitchView>();
            auto controller = root->AddComponent<InputSwitchController>();
            view->inputSwitchController = controller;
            auto drag = SceneObject::CreateUI("drag", root->transform());
            // The size and the Image give the drag test's press at the centre something to land
            // on.
            drag->rectTransform()->SetSizeDelta({200, 200});
            drag->AddComponent<Image>();
            controller->touchController = drag->AddComponent<OnScreenLook>();
            auto stick = SceneObject::CreateUI("stick", root->transform());
            // The horizontal values, 0.5 and 50, must be overwritten when the hand is applied. The
            // vertical ones, 0.2, 0.3, 0.4 and 30, must survive, and they differ so that a mix-up
            // would show.
            stick->rectTransform()->SetAnchorMin({0.5f, 0.2f});
            stick->rectTransform()->SetAnchorMax({0.5f, 0.3f});
            stick->rectTransform()->SetPivot({0.5f, 0.4f});
            stick->rectTransform()->SetAnchoredPosition({50, 30});
            stick->AddComponent<Image>();
            stick->AddComponent<OnScreenJoystick>();
            controller->joystickController = stick->AddComponent<OnJoystickLook>();
            return root;
        });
        Start(
            [this](Tarsk::Systems::WindowSystem::Conductors& conductors) {
                auto conductor = Conductor(defaultLayer);
                conductor->windows = [](Tarsk::Testing::ScriptedConductor& c) {
                    c.RegisterWindow<InputSwitchView>("ui/inputswitch");
                };
                conductors.insert({Tarsk::ViewModels::WindowLayer::Default, conductor});
                conductors.insert({Tarsk::ViewModels::WindowLayer::Critical, Conductor(criticalLayer)});
            },
            [this](Tarsk::Testing::TestContext& c) {
                c.Add<Tarsk::Systems::ISettingsSystem>(settings);
                c.Add<Tarsk::Systems::IContentSystem>(content);
            });
        // The content is in place before the view model is created, so both base sensitivities are
        // there to read. IsCompleted alone doesn't mean success, hence the call to Result().
        Task<> loading = content->LoadLocal(
            R"({"settings": {"baseTouchSensitivity": 0.25, "baseJoystickSensitivity": 40}})");
        ASSERT_TRUE(Testing::StepUntil([&] { return loading.IsCompleted(); }));
        loading.Result();
        viewModel = std::make_shared<InputSwitchViewModel>(context);
        window = Add<InputSwitchView>(viewModel);
        // A failed ASSERT in SetUp skips the test body, so no test goes on with a null window.
        ASSERT_TRUE(window);
        controller = window->inputSwitchController;
        drag = controller->touchController;
        stick = controller->joystickController;
    }

    std::shared_ptr<Settings> settings = std::make_shared<Settings>();
    std::shared_ptr<Tarsk::Systems::ContentSystem> content = std::make_shared<Tarsk::Systems::ContentSystem>();
    std::shared_ptr<InputSwitchViewModel> viewModel;
    Ref<InputSwitchView> window;
    Ref<InputSwitchController> controller;
    Ref<OnScreenLook> drag;
    Ref<OnJoystickLook> stick;
};

// The value 7 is neither of the two types used here and goes straight to the controller, past the
// model; the joystick chosen before it stays.
TEST_F(InputSwitchWindowTest, TheControllerTypeShowsOneLookControlAndSwitchesAtOnce) {
    EXPECT_TRUE(drag->sceneObject()->activeSelf()) << "touch by default";
    EXPECT_FALSE(stick->sceneObject()->activeSelf());
    settings->model->ChangeControllerType(ControllerType::Joypad);
    EXPECT_FALSE(drag->sceneObject()->activeSelf());
    EXPECT_TRUE(stick->sceneObject()->activeSelf());
    controller->SetControllerType(static_cast<ControllerType>(7));
    EXPECT_TRUE(stick->sceneObject()->activeSelf()) << "another value changes nothing";
    settings->model->ChangeControllerType(ControllerType::Touch);
    EXPECT_TRUE(drag->sceneObject()->activeSelf());
    EXPECT_FALSE(stick->sceneObject()->activeSelf());
}

// Anchors and pivot take the edge as their x, 0 for left and 1 for right, and the offset of 50
// becomes 0, while the vertical values stay. The joystick is hidden here, as touch is the default,
// and still gets placed.
TEST_F(InputSwitchWindowTest, TheHandPlacesTheJoystickAtTheOppositeEdge) {
    auto rect = stick->rectTransform();
    EXPECT_EQ(rect->anchorMin(), Vector2(0, 0.2f)) << "the right hand, the default: left edge";
    EXPECT_EQ(rect->anchorMax(), Vector2(0, 0.3f));
    EXPECT_EQ(rect->pivot(), Vector2(0, 0.4f));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 30));
    settings->model->ChangeHandMode(HandMode::Left);
    EXPECT_EQ(rect->anchorMin(), Vector2(1, 0.2f));
    EXPECT_EQ(rect->anchorMax(), Vector2(1, 0.3f));
    EXPECT_EQ(rect->pivot(), Vector2(1, 0.4f));
    EXPECT_EQ(rect->anchoredPosition(), Vector2(0, 30));
}

// The content sets a base for each control and the player one modifier for both; the controls keep
// the two in separate fields.
TEST_F(InputSwitchWindowTest, SensitivitiesReachTheirControls) {
    EXPECT_EQ(drag->baseTouchSensitivity, 0.25f);
    EXPECT_EQ(stick->baseJoystickSensitivity, 40);
    EXPECT_EQ(drag->sensitivity, 1);
    settings->model->ChangeControllerSensitivity(1.5f);
    EXPECT_EQ(drag->sensitivity, 1.5f);
    EXPECT_EQ(stick->sensitivity, 1.5f) << "the hidden control too";
    EXPECT_EQ(viewModel->InputSwitcherArguments()->Value(),
              (Tarsk::ViewModels::BaseSensitivities{0.25f, 40}));
}

// A window without a CanvasGroup passes too, as it has none that could switch off its raycasts.
TEST_F(InputSwitchWindowTest, TheWindowKeepsItsInputEnabled) {
    window->SetInputEnabled(false);
    auto group = window->GetComponent<CanvasGroup>();
    EXPECT_TRUE(!group || group->blocksRaycasts());
}

// The move of (10, -4) gives 10 * 0.25 * 1.5 = 3.75 and -4 * 0.25 * 1.5 = -1.5. Floats hold both
// exactly, so EXPECT_EQ needs no tolerance.
TEST_F(InputSwitchWindowTest, ADragWritesItsMovementTimesTheContentBaseAndThePlayersModifier) {
    Tarsk::Utils::KTVRVirtualDevice::Initialize();
    auto device = InputSystem::AddDevice<Tarsk::Utils::KTVRVirtualDevice>();
    InputAction look("look", InputActionType::Value, "<KTVRVirtualDevice>/look");
    look.Enable();
    settings->model->ChangeControllerSensitivity(1.5f);
    // With a larger threshold the event system could hold the small move back as not yet a drag.
    events->SetPixelDragThreshold(0);

    events->InjectPointerDown(centre);
    Frames(1);
    events->InjectPointerMove(centre + Vector2(10, -4));
    Frames(2);
    EXPECT_EQ(look.ReadValue<Vector2>(), Vector2(10 * 0.25f * 1.5f, -4 * 0.25f * 1.5f));
    events->InjectPointerUp(centre + Vector2(10, -4));
    Frames(1);
    look.Disable();
}

} // namespace
