/*
 * Holds the base fixture for input tests and the text forms of the values they record. Bound makes
 * actions whose callbacks append to one shared trace in the order the notifications arrive, and
 * Take hands that trace over. SetUp provides the device before an action is bound to it, and
 * TearDown lets them go in reverse.
 */
#pragma once
// The virtual device added fresh for each test, and actions bound to its controls that write what they
// are told into one trace ("look.performed(10,-4)").
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputSystem.h"
#include "engine/testing/EngineTest.h"
#include "game/input/KTVRVirtualDevice.h"

namespace Tarsk::Testing {

inline std::string Show(const Engine::Vector2& v) {
    std::ostringstream out;
    out << "(" << v.x << "," << v.y << ")";
    return out.str();
}
inline std::string Show(float value) {
    std::ostringstream out;
    out << "(" << value << ")";
    return out.str();
}

class VirtualDeviceTest : public Engine::Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Utils::KTVRVirtualDevice::Initialize();
        device = Engine::InputSystem::AddDevice<Utils::KTVRVirtualDevice>();
    }

    // An enabled action on "<KTVRVirtualDevice>/control" whose notifications go to the trace.
    Engine::InputAction& Bound(const std::string& control, Engine::InputActionType type) {
        auto action = std::make_unique<Engine::InputAction>(control, type,
                                                            std::string("<KTVRVirtualDevice>/") + control);
        // The action lives on the heap, so this reference stays valid as the vector grows, up to
        // TearDown.
        Engine::InputAction& a = *action;
        // Copies the control name because the callbacks outlive this call. A context without a
        // control is read as a float.
        auto record = [this, control](const char* phase, const Engine::InputAction::CallbackContext& c) {
            std::string entry = control + "." + phase;
            entry += c.control && c.control->kind() == Engine::InputControlKind::Vector2
                         ? Show(c.ReadValue<Engine::Vector2>())
                         : Show(c.ReadValue<float>());
            trace.push_back(entry);
        };
        a.started.Add([record](Engine::InputAction::CallbackContext c) { record("started", c); });
        a.performed.Add([record](Engine::InputAction::CallbackContext c) { record("performed", c); });
        a.canceled.Add([record](Engine::InputAction::CallbackContext c) { record("canceled", c); });
        a.Enable();
        actions.push_back(std::move(action));
        return a;
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // The swap empties the trace, so the next call returns just what came since.
        out.swap(trace);
        return out;
    }
    void TearDown() override {
        // The actions hold callbacks into this fixture and are bound to the device, so they go
        // before it.
        actions.clear();
        device.reset();
        EngineTest::TearDown();
    }

    std::shared_ptr<Utils::KTVRVirtualDevice> device;
    std::vector<std::unique_ptr<Engine::InputAction>> actions;
    std::vector<std::string> trace;
};

} // namespace Tarsk::Testing
