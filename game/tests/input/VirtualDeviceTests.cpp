/*
 * Drives an input device whose state is a small byte record, together with the on-screen
 * components that write to it. A test queues a control event or calls a component's pointer
 * handler, steps frames so that the queue is processed, and then reads the device's controls or
 * the trace of action callbacks. The components reach the device through the static current
 * device, so removing or replacing that one changes whether their writes arrive. The record's byte
 * layout is also checked by an outside interpreter, which keeps that check independent of the C++
 * struct.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/input/InputEvent.h"
#include "engine/log/LogManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/JoystickAccess.h"
#include "engine/ui/events/PointerEventData.h"
#include "game/input/OnScreenControls.h"
#include "game/tests/AllocationCounterUse.h"
#include "game/tests/input/InputTestSupport.h"

using namespace Engine;
using Tarsk::Input::OnJoystickLook;
using Tarsk::Input::OnScreenEvacuate;
using Tarsk::Input::OnScreenLook;
using Tarsk::Input::OnScreenShoot;
using Tarsk::Testing::Show;
using Tarsk::Utils::KTVRVirtualDevice;
using Tarsk::Utils::KTVRVirtualDeviceState;
using Trace = std::vector<std::string>;

namespace {

// Runs the system interpreter's struct module over the record; empty when it does not answer.
std::string DecodeWithPython(const std::vector<std::uint8_t>& bytes) {
    std::string hex;
    // Two hex digits and the terminating zero that snprintf writes.
    char digits[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", b);
        hex += digits;
    }
    // "<HHff" reads little-endian without padding: two 16-bit unsigned integers and two 32-bit
    // floats, 2 + 2 + 4 + 4 = 12 bytes. For another length unpack raises, stdout stays empty and
    // the caller's text comparison fails.
    std::string command = "PATH=$(getconf PATH) python3 -c \"import struct,sys; "
                          "print(*struct.unpack('<HHff', bytes.fromhex(sys.argv[1])))\" ";
    command += hex;
    command += " 2>/dev/null";
    std::string output;
    if (std::FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        std::size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, n);
        pclose(pipe);
    }
    return output;
}

// A zero status means that the shell ran and that python3 started and left normally, so a missing
// interpreter gives false.
bool HavePython() { return std::system("PATH=$(getconf PATH) python3 -c pass >/dev/null 2>&1") == 0; }

class DeviceTest : public Tarsk::Testing::VirtualDeviceTest {};

TEST_F(DeviceTest, TheStateRecordDecodesAsTheLittleEndianContract) {
    if (!HavePython()) {
        // Only the exact value "true" turns a missing interpreter into a failure; with CI unset or
        // set to "1" the test is skipped.
        if (const char* ci = std::getenv("CI"); ci && std::string(ci) == "true") FAIL() << "python3 is needed in CI";
        GTEST_SKIP() << "needs python3 (package python3)";
    }
    // All three events are queued before one frame, so the record must combine them: the second
    // button may not erase the first, nor the vector the buttons.
    InputSystem::QueueControlEvent(*device->Shoot(), 1);
    InputSystem::QueueControlEvent(*device->Evacuate(), 1);
    InputSystem::QueueControlEvent(*device->Look(), Vector2(1.5f, -2));
    Frames(1);

    KTVRVirtualDeviceState expected;
    expected.buttons = KTVRVirtualDeviceState::ShootBit | KTVRVirtualDeviceState::EvacuateBit;
    expected.look = Vector2(1.5f, -2);
    auto record = expected.ToBytes();
    ASSERT_EQ(device->state(), std::vector<std::uint8_t>(record.begin(), record.end()))
        << "the device holds the record as the struct writes it";
    // The first number is the button word, bit 0 for Shoot plus bit 1 for Evacuate, 1 + 2 = 3. The
    // 0 is the 16-bit field that follows it, which puts the look vector at byte 4.
    EXPECT_EQ(DecodeWithPython(device->state()), "3 0 1.5 -2.0\n");
    EXPECT_EQ(device->stateLayout().format, FourCC('K', 'T', 'V', 'R'));
}

TEST_F(DeviceTest, TheLayoutIsFoundByInterfaceAndTheControlsBySetUp) {
    KTVRVirtualDevice::Initialize(); // a second call changes nothing
    auto byInterface = InputSystem::AddDevice(DeviceDescription{"KTVR", ""});
    auto* made = dynamic_cast<KTVRVirtualDevice*>(byInterface.get());
    // The cast gives null if another device type was chosen for the interface, so the test has to
    // stop here before it uses the pointer.
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->layout(), "KTVRVirtualDevice");
    ASSERT_NE(made->Look(), nullptr);
    EXPECT_EQ(made->Look()->name(), "look");
    EXPECT_EQ(made->Shoot()->displayName(), "Shoot Button");
    EXPECT_EQ(made->Evacuate()->displayName(), "Evacuate Button");
    EXPECT_EQ((made->Shoot()->byteOffset()), 0);
    EXPECT_EQ((made->Evacuate()->bit()), 1);
    EXPECT_EQ((made->Look()->byteOffset()), 4);
    InputSystem::RemoveDevice(*made);
}

TEST_F(DeviceTest, CurrentFollowsMakeCurrentAndOnlyItsOwnRemovalClearsIt) {
    EXPECT_EQ(KTVRVirtualDevice::current(), device.get()) << "an added device is made current";
    auto second = InputSystem::AddDevice<KTVRVirtualDevice>();
    EXPECT_EQ(KTVRVirtualDevice::current(), second.get());
    device->MakeCurrent();
    EXPECT_EQ(KTVRVirtualDevice::current(), device.get());

    // The fixture's device is current again at this point, so removing the second one must leave
    // the pointer alone; removing the current one below clears it.
    InputSystem::RemoveDevice(*second);
    EXPECT_EQ(KTVRVirtualDevice::current(), device.get()) << "removing another device keeps it";
    InputSystem::RemoveDevice(*device);
    EXPECT_EQ(KTVRVirtualDevice::current(), nullptr);
}

TEST_F(DeviceTest, AResetDropsTheCurrentDevice) {
    Application::ResetForTests();
    EXPECT_EQ(KTVRVirtualDevice::current(), nullptr);
}

class OnScreenControlTest : public Tarsk::Testing::VirtualDeviceTest {
protected:
    // Builds a pointer event that differs from a default one just in its movement, the value the
    // look component reads.
    PointerEventData Drag(Vector2 delta) {
        PointerEventData data;
        data.SetDelta(delta);
        return data;
    }
    PointerEventData pointer;
};

TEST_F(OnScreenControlTest, ShootStartsAFreshPressOnEveryTouch) {
    Bound("shoot", InputActionType::Button);
    auto shoot = SceneObject::Create("shoot")->AddComponent<OnScreenShoot>();

    shoot->OnPointerDown(pointer);
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"shoot.started(1)", "shoot.performed(1)"})) << "one event while up";

    // A second touch without a release between. A press on a button already held would change
    // nothing and start no action, so the component has to send a release first; both are
    // processed in the same frame.
    shoot->OnPointerDown(pointer);
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"shoot.canceled(0)", "shoot.started(1)", "shoot.performed(1)"}))
        << "while held a release, then a press";

    shoot->OnPointerUp(pointer);
    Frames(1);
    EXPECT_EQ(Take(), Trace{"shoot.canceled(0)"});
}

TEST_F(OnScreenControlTest, EvacuatePressesOnDownAndReleasesOnUpAndDrop) {
    Bound("evacuate", InputActionType::Button);
    auto evacuate = SceneObject::Create("evacuate")->AddComponent<OnScreenEvacuate>();
    evacuate->OnPointerDown(pointer);
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"evacuate.started(1)", "evacuate.performed(1)"}));
    evacuate->OnPointerUp(pointer);
    Frames(1);
    EXPECT_EQ(Take(), Trace{"evacuate.canceled(0)"});
    evacuate->OnPointerDown(pointer);
    Frames(1);
    // Take also empties the trace, so the check after the drop sees the release alone and not this
    // press.
    Take();
    evacuate->OnDrop(pointer);
    Frames(1);
    EXPECT_EQ(Take(), Trace{"evacuate.canceled(0)"});
}

TEST_F(OnScreenControlTest, AButtonEventKeepsTheOtherControls) {
    // The look vector and the Evacuate bit are set directly first. Shoot and Evacuate share one
    // word of the record, so a component that wrote a whole record from zero would clear both of
    // these values.
    InputSystem::QueueControlEvent(*device->Look(), Vector2(5, 6));
    InputSystem::QueueControlEvent(*device->Evacuate(), 1);
    Frames(1);
    auto shoot = SceneObject::Create("shoot")->AddComponent<OnScreenShoot>();
    auto evacuate = SceneObject::Create("evacuate")->AddComponent<OnScreenEvacuate>();

    shoot->OnPointerDown(pointer);
    Frames(1);
    EXPECT_TRUE(device->Shoot()->isPressed());
    EXPECT_TRUE(device->Evacuate()->isPressed());
    EXPECT_EQ(Show(device->Look()->ReadValue()), "(5,6)");

    evacuate->OnPointerUp(pointer);
    Frames(1);
    EXPECT_TRUE(device->Shoot()->isPressed());
    EXPECT_FALSE(device->Evacuate()->isPressed());
    EXPECT_EQ(Show(device->Look()->ReadValue()), "(5,6)");
}

TEST_F(OnScreenControlTest, ADragWritesItsMovementTimesBothSensitivities) {
    Bound("look", InputActionType::Value);
    auto look = SceneObject::Create("look")->AddComponent<OnScreenLook>();
    PointerEventData drag = Drag({10, -4});

    look->OnDrag(drag);
    Frames(1);
    EXPECT_EQ(Take(), (Trace{"look.started(10,-4)", "look.performed(10,-4)"})) << "the defaults are 1";

    look->SetBaseSens(0.2f);
    look->Setup(1.5f);
    look->OnDrag(drag);
    Frames(1);
    // Kept as floats and multiplied in sequence like the component's values: 10 * 0.2 * 1.5 = 3
    // and -4 * 0.2 * 1.5 = -1.2.
    const float base = 0.2f, sensitivity = 1.5f;
    const Vector2 expected(10 * base * sensitivity, -4 * base * sensitivity);
    EXPECT_EQ(device->Look()->ReadValue(), expected);
    // There is no new "started" entry: the look value has not returned to zero since the first
    // drag, so the action is still in progress.
    EXPECT_EQ(Take(), Trace{"look.performed" + Show(expected)});

    Frames(3);
    EXPECT_TRUE(Take().empty()) << "nothing writes zero when the drag stops";
    EXPECT_EQ(device->Look()->ReadValue(), expected);
}

TEST_F(OnScreenControlTest, TheJoystickWritesItsCurveTimesBothSensitivitiesEveryFrame) {
    auto object = SceneObject::CreateUI("stick");
    auto joystick = object->AddComponent<OnScreenJoystick>();
    auto look = object->AddComponent<OnJoystickLook>();
    // A straight line from (-1, -1) to (1, 1) returns its input, so the curve drops out of the
    // expected value. The direction 0.5 then gives 17.5, which makes the product of the
    // component's two default sensitivities 35.
    look->inputProcessor = AnimationCurve::Linear(-1, -1, 1, 1);
    Testing::JoystickAccess::SetDirection(*joystick, {0.5f, 0});
    Bound("look", InputActionType::Value);

    // Two frames are needed: the joystick's write is queued in the first and processed in the
    // second.
    Frames(2);
    EXPECT_EQ(device->Look()->ReadValue(), Vector2(17.5f, 0));
    // A change in value notifies the action, so a rest at 0 after a push shows the writes go on.
    Take();
    Testing::JoystickAccess::SetDirection(*joystick, {0, 0});
    Frames(2);
    EXPECT_EQ(Take(), Trace{"look.canceled(0,0)"});
    // A value from elsewhere is put on the control while the stick rests. If the joystick wrote
    // only when its direction changed, (3, 3) would remain.
    InputSystem::QueueControlEvent(*device->Look(), Vector2(3, 3));
    Frames(2);
    EXPECT_EQ(device->Look()->ReadValue(), Vector2(0, 0)) << "the resting joystick writes (0, 0) each frame";
}

TEST_F(OnScreenControlTest, WithoutACurrentDeviceNothingIsQueuedAndEachComponentWarnsOnce) {
    std::vector<std::string> warnings;
    int appender = LogManager::AddAppender([&](const Logger& logger, LogLevel level, const std::string& message) {
        if (level == LogLevel::Warn) warnings.push_back(logger.name() + ": " + message);
    });
    InputSystem::RemoveDevice(*device);
    auto other = InputSystem::AddDevice<KTVRVirtualDevice>();
    // Adding the device made it current. Calling the removal hook directly clears that pointer
    // while the device stays in the input system, so a stray write would still show up on it.
    other->OnRemoved(); // a device that is there but not current: the controls must not reach it
    ASSERT_EQ(KTVRVirtualDevice::current(), nullptr);

    auto shoot = SceneObject::Create("shoot")->AddComponent<OnScreenShoot>();
    auto look = SceneObject::Create("look")->AddComponent<OnScreenLook>();
    auto stick = SceneObject::CreateUI("stick");
    stick->AddComponent<OnScreenJoystick>();
    stick->AddComponent<OnJoystickLook>();
    PointerEventData drag = Drag({1, 1});
    shoot->OnPointerDown(pointer);
    shoot->OnPointerUp(pointer);
    look->OnDrag(drag);
    look->OnDrag(drag);
    Frames(3);
    // The appender refers to the local vector, so it is detached while that vector still lives.
    LogManager::RemoveAppender(appender);

    EXPECT_FALSE(other->Shoot()->isPressed());
    EXPECT_EQ(other->Look()->ReadValue(), Vector2(0, 0));
    // Two shoot calls, two drags and three joystick frames give three warnings, in the order in
    // which the components first ran without a device.
    ASSERT_EQ(warnings.size(), 3u) << "one per component";
    // rfind with start position 0 can match only at the beginning, so this tests for a prefix.
    EXPECT_EQ(warnings[0].rfind("OnScreenShoot: ", 0), 0u);
    EXPECT_EQ(warnings[1].rfind("OnScreenLook: ", 0), 0u);
    EXPECT_EQ(warnings[2].rfind("OnJoystickLook: ", 0), 0u);
}

TEST_F(OnScreenControlTest, AWarmFrameWithTheJoystickWritingAllocatesNothing) {
    auto object = SceneObject::CreateUI("stick");
    auto joystick = object->AddComponent<OnScreenJoystick>();
    object->AddComponent<OnJoystickLook>();
    InputAction look("look", InputActionType::Value, "<KTVRVirtualDevice>/look");
    int performed = 0;
    look.performed.Add([&](InputAction::CallbackContext c) { performed += c.ReadValue<Vector2>().x != 0; });
    look.Enable();
    float x = 0.1f;
    Testing::JoystickAccess::SetDirection(*joystick, {x, 0});
    // Frames run before counting, so that storage which is filled once and then reused does not
    // count as an allocation of a steady frame.
    Frames(5);

    performed = 0;
    std::size_t allocations = 0;
    for (int i = 0; i < 5; ++i) {
        x += 0.1f; // a new value each frame, so the action performs every frame
        Testing::JoystickAccess::SetDirection(*joystick, {x, 0});
        // Made after SetDirection and read right after Step, so the count covers the frame itself
        // and not the test's own work.
        Tarsk::Testing::AllocationCounter counter;
        Application::Step(1.0f / 60);
        allocations += counter.Count();
    }
    EXPECT_EQ(allocations, 0u);
    // The first measured frame processes the 0.1 left from the warm-up, which is no change. The
    // next four process 0.2, 0.3, 0.4 and 0.5, and 0.6 is still queued when the loop ends.
    EXPECT_EQ(performed, 4) << "each frame processes the previous frame's write";
}

} // namespace
