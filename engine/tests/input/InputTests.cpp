/*
 * Checks the path of input from queued events to devices, actions, legacy queries and UI controls.
 * A test device with two buttons and a vector has its state written by events, which wait in a
 * queue until the input update of a frame applies them; actions bound to its controls then report
 * their phases. Pointer tests add a canvas and an event system and inject presses there. Most
 * checks therefore follow one order: queue or inject, run a frame, read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Screen.h"
#include "engine/assets/Scenes.h"
#include "engine/input/Input.h"
#include "engine/input/InputAction.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Pointer.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/JoystickAccess.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/OnScreenJoystick.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/GraphicRaycaster.h"

using namespace Engine;

namespace inputtest {

// Shared by the device callbacks and the tests. It is a global, so the fixture empties it before
// each test.
std::vector<std::string> calls;

// Keeps pointers to its three controls and logs its life cycle callbacks, so that tests can check
// both their order and how often they run.
class TestDevice : public InputDevice {
public:
    // Describes a 12-byte state record. Both buttons live in byte 0, fire as bit 0 and aim as bit
    // 1, and the vector is two floats in bytes 4 to 11. The byte checks further down depend on
    // these offsets.
    static InputStateLayout StateLayout() {
        using K = InputControlKind;
        return {FourCC('T', 'E', 'S', 'T'),
                12,
                {{"fire", "Fire", K::Button, 0, 0}, {"aim", "Aim", K::Button, 0, 1}, {"look", "Look", K::Vector2, 4, 0}}};
    }
    ButtonControl* fire = nullptr;
    ButtonControl* aim = nullptr;
    Vector2Control* look = nullptr;
    // The names must match those in StateLayout, since GetChildControl throws ArgumentException
    // for a name the layout lacks.
    void FinishSetup() override {
        calls.push_back("FinishSetup");
        fire = &GetChildControl<ButtonControl>("fire");
        aim = &GetChildControl<ButtonControl>("aim");
        look = &GetChildControl<Vector2Control>("look");
    }
    void OnAdded() override { calls.push_back("OnAdded"); }
    void MakeCurrent() override { calls.push_back("MakeCurrent"); }
    void OnRemoved() override { calls.push_back("OnRemoved"); }
};

class InputTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        calls.clear();
        // Ties the interface string to this device type. AddDevice throws when no registered
        // layout matches a description, so this has to come before AddTestDevice.
        InputSystem::RegisterLayout<TestDevice>("TestDevice", DeviceMatcher().WithInterface("KTVRTest"));
    }
    std::shared_ptr<TestDevice> AddTestDevice() {
        // The cast is unchecked. It holds because the interface given here is the one registered
        // for TestDevice in SetUp.
        return std::static_pointer_cast<TestDevice>(InputSystem::AddDevice(DeviceDescription{"KTVRTest", "pad"}));
    }
    // Records the action's notifications as "<action> <event>".
    void Record(InputAction& action, std::vector<std::string>& out) {
        // The handlers keep a reference to the vector, so it must still exist whenever the action
        // notifies.
        action.started.Add([&out](const InputAction::CallbackContext& c) { out.push_back(c.action->name() + " started"); });
        action.performed.Add([&out](const InputAction::CallbackContext& c) { out.push_back(c.action->name() + " performed"); });
        action.canceled.Add([&out](const InputAction::CallbackContext& c) { out.push_back(c.action->name() + " canceled"); });
    }
};

TEST_F(InputTest, ADescriptionPicksTheLayoutByInterfaceAndTheDeviceLifeCycleRunsInOrder) {
    auto device = AddTestDevice();
    EXPECT_EQ(device->layout(), "TestDevice");
    EXPECT_TRUE(device->added());
    EXPECT_EQ(device->allControls().size(), 3u);
    EXPECT_EQ(device->look->path(), "/TestDevice/look");
    EXPECT_EQ(device->aim->displayName(), "Aim");
    EXPECT_EQ(&device->look->device(), device.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"FinishSetup", "OnAdded", "MakeCurrent"}));
    EXPECT_EQ(InputSystem::GetDevice<TestDevice>(), device);
    try {
        device->GetChildControl<ButtonControl>("jump");
        // Reached only if the lookup did not throw, which would otherwise pass unnoticed.
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_NE(std::string(e.what()).find("'jump'"), std::string::npos);
    }
    // No layout was registered for this interface, and AddDevice throws instead of returning null.
    EXPECT_THROW(InputSystem::AddDevice(DeviceDescription{"Other", ""}), ArgumentException);

    calls.clear();
    InputSystem::QueueControlEvent(*device->fire, 1);
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"MakeCurrent"})) << "an event makes its device current";
    // Queued but not yet applied when the device goes away: the removal has to come before the
    // next frame for this to test a dropped event.
    InputSystem::QueueControlEvent(*device->aim, 1);
    calls.clear();
    InputSystem::RemoveDevice(*device);
    EXPECT_EQ(calls, (std::vector<std::string>{"OnRemoved"}));
    EXPECT_FALSE(device->added());
    Frames(1);
    // The test's own shared pointer keeps the removed device readable; its state simply stayed at
    // 0.
    EXPECT_EQ(device->aim->ReadValue(), 0) << "events of a removed device are dropped";
    EXPECT_EQ(InputSystem::GetDevice<TestDevice>(), nullptr);
}

TEST_F(InputTest, AStateRecordIsLittleEndianWithFourCcFirstCharacterLowest) {
    // 'K' is 0x4b and fills the lowest byte, 'R' is 0x52 and fills the highest, so the characters
    // read in order when the number is stored little-endian.
    EXPECT_EQ(FourCC('K', 'T', 'V', 'R'), 0x5256544bu);
    auto device = AddTestDevice();
    EXPECT_EQ(device->stateLayout().format, FourCC('T', 'E', 'S', 'T'));
    // The snapshot is an event holding a copy of the device's state. WriteInto changes that copy,
    // and the device itself stays as it was until the event is queued and a frame runs.
    auto snapshot = InputEventBuffer::Snapshot(*device);
    device->look->WriteInto(snapshot.eventRef(), Vector2(1.5f, -2));
    device->aim->WriteInto(snapshot.eventRef(), 1);
    const auto& bytes = snapshot.event().data;
    ASSERT_EQ(bytes.size(), 12u);
    // As a float 1.5 is 0x3fc00000 and -2 is 0xc0000000; stored lowest byte first they give 00 00
    // c0 3f and 00 00 00 c0.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 4, bytes.end()),
              (std::vector<std::uint8_t>{0x00, 0x00, 0xc0, 0x3f, 0x00, 0x00, 0x00, 0xc0}));
    // Aim is bit 1, hence 2, and fire's bit 0 is still clear.
    EXPECT_EQ(bytes[0], 0x02);
    InputSystem::QueueEvent(snapshot.eventRef());
    EXPECT_EQ(device->look->ReadValue(), Vector2()) << "applied in the next update";
    Frames(1);
    EXPECT_EQ(device->look->ReadValue(), Vector2(1.5f, -2));
    EXPECT_TRUE(device->aim->isPressed());
}

TEST_F(InputTest, ActionPhasesFollowTheirControls) {
    auto device = AddTestDevice();
    // A binding path names the device layout in angle brackets, then the control.
    InputAction fire("fire", InputActionType::Button, "<TestDevice>/fire");
    InputAction look("look", InputActionType::Value, "<TestDevice>/look");
    std::vector<std::string> heard;
    Record(fire, heard);
    Record(look, heard);
    fire.Enable();
    look.Enable();
    EXPECT_EQ(fire.phase(), InputActionPhase::Waiting);
    // One step of the script: what is written before the frame, then the notifications and phases
    // expected after it.
    struct Row {
        const char* what;
        std::function<void()> write; // none: a frame without events
        std::vector<std::string> heard;
        InputActionPhase firePhase, lookPhase;
        bool fireTriggered;
    };
    using P = InputActionPhase;
    // The rows build on each other, so their order matters: "press again" writes 1 over a button
    // already at 1 and must stay silent. A held button keeps the phase Performed, yet triggered is
    // true just in the frame of the press. The value action performs again on a changed vector,
    // such as (1.5, -2) to (1, 1), and cancels when it returns to zero.
    const std::vector<Row> rows = {
        {"press", [&] { InputSystem::QueueControlEvent(*device->fire, 1); }, {"fire started", "fire performed"},
         P::Performed, P::Waiting, true},
        {"next frame", {}, {}, P::Performed, P::Waiting, false},
        {"press again", [&] { InputSystem::QueueControlEvent(*device->fire, 1); }, {}, P::Performed, P::Waiting, false},
        {"release", [&] { InputSystem::QueueControlEvent(*device->fire, 0); }, {"fire canceled"}, P::Waiting,
         P::Waiting, false},
        {"look", [&] { InputSystem::QueueControlEvent(*device->look, Vector2(1.5f, -2)); },
         {"look started", "look performed"}, P::Waiting, P::Performed, false},
        {"same look", [&] { InputSystem::QueueControlEvent(*device->look, Vector2(1.5f, -2)); }, {}, P::Waiting,
         P::Performed, false},
        {"look on", [&] { InputSystem::QueueControlEvent(*device->look, Vector2(1, 1)); }, {"look performed"},
         P::Waiting, P::Performed, false},
        {"look back", [&] { InputSystem::QueueControlEvent(*device->look, Vector2(0, 0)); }, {"look canceled"},
         P::Waiting, P::Waiting, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        heard.clear();
        // An empty std::function tests false, which gives the "next frame" row a frame without
        // events.
        if (row.write) row.write();
        Frames(1);
        EXPECT_EQ(heard, row.heard);
        EXPECT_EQ(fire.phase(), row.firePhase);
        EXPECT_EQ(look.phase(), row.lookPhase);
        EXPECT_EQ(fire.triggered(), row.fireTriggered);
    }
    // The loop left the vector at zero, so this is a fresh change for the action to read.
    InputSystem::QueueControlEvent(*device->look, Vector2(0.25f, 0.5f));
    Frames(1);
    EXPECT_EQ(look.ReadValue<Vector2>(), Vector2(0.25f, 0.5f));
}

TEST_F(InputTest, DisablingCancelsAndBindingsFollowDevices) {
    InputAction fire("fire", InputActionType::Button, "<TestDevice>/fire");
    std::vector<std::string> heard;
    Record(fire, heard);
    fire.Enable();
    // Enabling with no device present is allowed: it logs a warning and leaves the action without
    // controls.
    EXPECT_TRUE(log.Contains(LogType::Warning, "InputAction 'fire': binding '<TestDevice>/fire' matches no control"));
    auto device = AddTestDevice();
    // The action was enabled before the device existed, so adding a device has to resolve its
    // bindings again.
    EXPECT_EQ(fire.controls().size(), 1u) << "a device added later is bound";
    InputSystem::QueueControlEvent(*device->fire, 1);
    Frames(1);
    EXPECT_EQ(fire.phase(), InputActionPhase::Performed);
    heard.clear();
    // Disabling a performed action sends the cancel at once, without a frame in between.
    fire.Disable();
    EXPECT_EQ(heard, (std::vector<std::string>{"fire canceled"}));
    EXPECT_EQ(fire.phase(), InputActionPhase::Disabled);
    // Releases the button and presses it again, a change an enabled action would report. The one
    // entry counted below is the earlier cancel.
    InputSystem::QueueControlEvent(*device->fire, 0);
    Frames(1);
    InputSystem::QueueControlEvent(*device->fire, 1);
    Frames(1);
    EXPECT_EQ(heard.size(), 1u) << "a disabled action hears nothing";
    // A bare control name has no device part and is refused.
    EXPECT_THROW(fire.AddBinding("fire"), ArgumentException);
}

TEST_F(InputTest, ControlEventsWriteOnlyTheirControl) {
    auto device = AddTestDevice();
    InputSystem::QueueControlEvent(*device->fire, 1);
    Frames(1);
    // Fire shares byte 0 with aim, so an event that wrote the whole byte, or the whole record,
    // from stale data would clear it.
    InputSystem::QueueControlEvent(*device->look, Vector2(3, 4));
    InputSystem::QueueControlEvent(*device->aim, 1);
    Frames(1);
    EXPECT_TRUE(device->fire->isPressed()) << "the vector and the other bit leave it";
    EXPECT_TRUE(device->aim->isPressed());
    auto snapshot = InputEventBuffer::Snapshot(*device);
    // A snapshot event replaces the full state, unlike a control event. The vector survives
    // because the snapshot was taken after it had been set.
    device->fire->WriteInto(snapshot.eventRef(), 0);
    InputSystem::QueueEvent(snapshot.eventRef());
    Frames(1);
    EXPECT_FALSE(device->fire->isPressed());
    EXPECT_EQ(device->look->ReadValue(), Vector2(3, 4)) << "the snapshot carried the vector as it was";
}

// Queues from its Update, or from a pointer press.
class Sender : public UIBehaviour, public IPointerDownHandler {
public:
    // Set by the test before a frame runs; both ways of sending dereference it.
    ButtonControl* control = nullptr;
    bool sendInUpdate = false;
    void OnPointerDown(PointerEventData&) override { InputSystem::QueueControlEvent(*control, 1); }

protected:
    void Update() override {
        // The comma puts both actions under the if, so the flag is cleared after one event and
        // later frames send nothing.
        if (sendInUpdate) InputSystem::QueueControlEvent(*control, 1), sendInUpdate = false;
    }
};

class PointerInputTest : public InputTest {
protected:
    void SetUp() override {
        InputTest::SetUp();
        // Fixes the screen centre at (400, 300), the point where Control places its objects and
        // where the tests press.
        Screen::SetResolution(800, 600);
        auto canvasObject = SceneObject::CreateUI("canvas");
        canvasObject->AddComponent<Canvas>();
        canvasObject->AddComponent<GraphicRaycaster>();
        canvasTransform = canvasObject->transform();
        events = SceneObject::Create("events")->AddComponent<EventSystem>();
    }
    // Centred on the screen (400, 300).
    Ref<SceneObject> Control(const char* name, Vector2 size) {
        auto o = SceneObject::CreateUI(name, canvasTransform);
        o->rectTransform()->SetSizeDelta(size);
        o->AddComponent<Image>();
        return o;
    }
    Ref<Transform> canvasTransform;
    Ref<EventSystem> events;
};

TEST_F(PointerInputTest, AnEventQueuedInAFrameIsSeenInTheNext) {
    auto device = AddTestDevice();
    auto sender = Control("sender", {100, 100})->AddComponent<Sender>();
    // Update runs after the frame's input update, so its event misses that one and is applied at
    // the start of the next frame.
    sender->control = device->fire;
    sender->sendInUpdate = true;
    Frames(1);
    EXPECT_FALSE(device->fire->isPressed());
    Frames(1);
    EXPECT_TRUE(device->fire->isPressed());

    sender->control = device->aim;
    // The press hits the sender at the centre, whose handler queues the aim event while the UI is
    // being processed.
    events->InjectPointerDown(Vector2(400, 300));
    Frames(1);
    EXPECT_FALSE(device->aim->isPressed()) << "queued by the UI after the input update";
    Frames(1);
    EXPECT_TRUE(device->aim->isPressed());
}

TEST_F(PointerInputTest, OnePointerInjectionFeedsTheUiThePointerDevicesAndTheLegacyQueries) {
    // Centred on (400, 300) with size 200 by 100, the button covers x from 300 to 500 and y from
    // 250 to 350.
    auto button = Control("button", {200, 100})->AddComponent<Button>();
    int clicks = 0;
    button->onClick().Add([&] { ++clicks; });
    events->InjectPointerDown(Vector2(100, 50));
    events->InjectPointerUp(Vector2(100, 50)); // a miss: outside the button
    Frames(1);
    // Down and up go into separate frames so that the held state and each one-frame edge can be
    // checked on its own.
    events->InjectPointerDown(Vector2(400, 300));
    Frames(1);
    ASSERT_NE(Pointer::current(), nullptr);
    EXPECT_EQ(Pointer::current()->position().ReadValue(), Vector2(400, 300));
    EXPECT_TRUE(Pointer::current()->press().isPressed());
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), Vector3(400, 300, 0));
    events->InjectPointerUp(Vector2(400, 300));
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Pointer::current()->press().isPressed());
    // The press and release on the button make one click; the earlier pair at (100, 50) added
    // none.
    EXPECT_EQ(clicks, 1);
    Frames(1);
    EXPECT_FALSE(Input::GetMouseButtonUp(0));

    // The last argument is the pointer's id, which comes back as the touch's fingerId. Two ids
    // down together make two touches.
    events->InjectPointerDown(Vector2(10, 10), 0);
    events->InjectPointerDown(Vector2(20, 20), 1);
    Frames(1);
    ASSERT_EQ(Input::touchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
    EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
    events->InjectPointerMove(Vector2(30, 25), 1);
    Frames(1);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Moved);
    // The delta is the move since the last frame: (30, 25) minus (20, 20).
    EXPECT_EQ(Input::GetTouch(1).deltaPosition, Vector2(10, 5));
    const auto& touches = Touchscreen::current()->touches();
    EXPECT_EQ(touches[1].touchId->ReadValue(), 1);
    EXPECT_EQ(touches[1].position->ReadValue(), Vector2(30, 25));
    EXPECT_TRUE(touches[1].press->isPressed());
    // GetTouch throws for an index outside the list, while GetTouchPosition answers an unknown
    // number with nullopt.
    EXPECT_THROW(Input::GetTouch(2), ArgumentOutOfRangeException);
    EXPECT_EQ(Input::GetTouchPosition(1), Vector2(30, 25));
    EXPECT_EQ(Input::GetTouchPosition(0), Vector2(10, 10));
    EXPECT_EQ(Input::GetTouchPosition(7), std::nullopt);
    // The ended touch stays for one more frame at the position of its release, so code polling
    // once per frame can still see where it finished.
    events->InjectPointerUp(Vector2(40, 40), 1);
    Frames(1);
    EXPECT_EQ(Input::GetTouchPosition(1), Vector2(40, 40)) << "in the frame it ended";
    Frames(1);
    EXPECT_EQ(Input::GetTouchPosition(1), std::nullopt);
}

TEST_F(InputTest, LegacyKeysHoldForAFrameAndAxesAreHeldValues) {
    // Injected keys wait for the input update just as queued events do.
    Input::InjectKeyDown(KeyCode::A);
    EXPECT_FALSE(Input::GetKey(KeyCode::A)) << "applied at the next input update";
    Frames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    // With nothing new injected, the down edge is gone after one frame while the key remains held.
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKey(KeyCode::A));
    Input::InjectKeyUp(KeyCode::A);
    Frames(1);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::A));

    // Unlike keys, an axis takes its value at once, with no frame needed, and keeps it.
    Input::SetAxis("Horizontal", 0.5f);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    // This axis is known without being set and reads 0; an unknown name throws instead of reading
    // as 0.
    EXPECT_EQ(Input::GetAxis("Mouse Y"), 0.0f);
    try {
        Input::GetAxis("Jump");
        ADD_FAILURE();
    } catch (const ArgumentException& e) {
        EXPECT_STREQ(e.what(), "Input axis Jump is not set up");
    }
}

TEST_F(PointerInputTest, TheJoystickReadsThePointerOffsetOverItsHalfSize) {
    auto stick = Control("stick", {200, 200})->AddComponent<OnScreenJoystick>();
    // The stick's half size is 100, so moving from the centre to x = 450 is an offset of 50 and
    // gives 0.5.
    events->InjectPointerDown(Vector2(400, 300));
    events->InjectPointerMove(Vector2(450, 300));
    Frames(1);
    EXPECT_NEAR(stick->direction().x, 0.5f, 1e-5);
    EXPECT_NEAR(stick->direction().y, 0, 1e-5);
    // An offset of 300 would give 3; the direction is limited to length 1. Letting go then returns
    // it to zero.
    events->InjectPointerMove(Vector2(700, 300));
    Frames(1);
    EXPECT_NEAR(stick->direction().magnitude(), 1, 1e-5);
    events->InjectPointerUp(Vector2(700, 300));
    Frames(1);
    EXPECT_EQ(stick->direction(), Vector2());

    // A length of 0.1 lies inside the dead zone and reads as zero. One of 0.5 passes unchanged; it
    // is not rescaled to the range left above 0.2.
    stick->SetDeadZone(0.2f);
    Testing::JoystickAccess::SetDirection(*stick, Vector2(0.1f, 0));
    EXPECT_EQ(stick->direction(), Vector2());
    Testing::JoystickAccess::SetDirection(*stick, Vector2(0, -0.5f));
    EXPECT_EQ(stick->direction(), Vector2(0, -0.5f));
}

TEST_F(InputTest, AnActionAssetMakesItsActionsFromItsMaps) {
    auto device = AddTestDevice();
    auto asset = Object::Create<InputActionAsset>();
    // Fills the asset in place from JSON: a map holds named actions, each with a type and its
    // binding paths.
    Fields::FromJsonOverwrite(
        R"({"maps": [{"name": "Hunt", "actions": [{"name": "Look", "type": "Value", "bindings": ["<TestDevice>/look"]},
                                                  {"name": "Shoot", "type": "Button", "bindings": ["<TestDevice>/fire"]}]}]})",
        *asset);
    // "Hunt/Shoot" gives map and action. The bare action name finds the same object, and a name
    // that is not there gives null, not an exception.
    InputActionReference reference{asset, "Hunt/Shoot"};
    ASSERT_NE(reference.action(), nullptr);
    EXPECT_EQ(reference.action(), asset->FindAction("Shoot"));
    EXPECT_EQ(asset->FindAction("Hunt/Nothing"), nullptr);
    // Enabling the asset enables its actions, which have to be on before the event arrives to be
    // triggered by it.
    asset->Enable();
    InputSystem::QueueControlEvent(*device->fire, 1);
    Frames(1);
    EXPECT_TRUE(reference.action()->triggered());
    EXPECT_EQ(asset->FindAction("Look")->type(), InputActionType::Value);
}

} // namespace inputtest
